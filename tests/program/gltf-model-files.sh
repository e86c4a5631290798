#!/usr/bin/env bash
# A glTF file written back as text and binary model files: the images it holds inside itself go
# beside the output as they stand, the materials name them, and the written files draw the glTF
# file's own picture byte for byte; a map that cannot be written there leaves nothing behind.
#   gltf-model-files.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

s=$work/s
mkdir -p "$s" "$work/written"
cp "$assets"/enterprise.txt "$assets"/*.tga "$s/"
[ "$(run_in "$s" -q -o "$work/ship.glb" enterprise.txt)" = 0 ] || fail "the glTF file: $(cat "$work/err")"
[ "$(run_in "$work" -q -o glb.png ship.glb)" = 0 ] || fail "the glTF file's picture"
for file in written/ship.txt written/ship.ms3d; do
    [ "$(run_in "$work" -q -o "$file" ship.glb)" = 0 ] || fail "$file: status $(cat "$work/err")"
    [ "$(run_in "$work" -q -o written.png "$file")" = 0 ] || fail "$file: picture status"
    cmp -s "$work/glb.png" "$work/written.png" || fail "$file: its picture is not the glTF file's"
done
[ "$(ls "$work/written" | xargs)" = "ship-image0.png ship-image1.png ship.ms3d ship.txt" ] ||
    fail "the files beside the output: $(ls "$work/written" | xargs)"
[ "$(head -c 8 "$work/written/ship-image0.png" | od -An -tx1 | xargs)" = "89 50 4e 47 0d 0a 1a 0a" ] ||
    fail "the map written is not the PNG inside the glTF file"
grep -q '^"ship-image1.png"$' "$work/written/ship.txt" || fail "the text file does not name its map"

# A map that cannot be written beside the output: its line, status 1, and nothing left there.
mkdir -p "$work/full"
mkdir "$work/full/busy-image0.png"
[ "$(run_in "$work" -q -o full/busy.txt ship.glb)" = 1 ] || fail "an unwritable map: status"
grep -q "^Cannot write colour map: full/busy-image0.png: " "$work/err" ||
    fail "an unwritable map: $(cat "$work/err")"
[ "$(ls -A "$work/full" | xargs)" = "busy-image0.png" ] || fail "left behind: $(ls -A "$work/full" | xargs)"
echo "PASS: $case_name"
