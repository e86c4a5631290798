#!/usr/bin/env bash
# A colour map of no bytes says so, and its material shows the checkerboard, as any refused map's
# does: the picture is the one of a map that is no image at all.
#   empty-colour-map.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder=$(pillar_folder)
: >"$folder/pillar.tga"
for model in "" enterprise.txt; do
    [ "$(run_in "$folder" -o empty.png $model)" = 0 ] || fail "${model:-built-in}: status"
    grep -qxF "Empty image file - pillar.tga" "$work/out" || fail "${model:-built-in}: $(cat "$work/out")"
    printf 'not an image' >"$folder/pillar.tga"
    [ "$(run_in "$folder" -o other.png $model)" = 0 ] || fail "${model:-built-in}: not an image: status"
    grep -qxF "Unsupported image type - pillar.tga" "$work/out" || fail "${model:-built-in}: not an image"
    cmp -s "$folder/empty.png" "$folder/other.png" || fail "${model:-built-in}: not the checkerboard"
    : >"$folder/pillar.tga"
done
echo "PASS: $case_name"
