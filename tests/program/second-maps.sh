#!/usr/bin/env bash
# A material's second map as a user meets it: --info counts an alpha map and a layer that are
# missing among the colour maps, a picture says each in one line and is still made, and
# --no-maps looks for neither.
#   second-maps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder="$work/maps"
mkdir -p "$folder"
# A 1 x 1 grey TGA, the colour map both materials share.
printf '\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\30\0\200\200\200' >"$folder/skin.tga"
triangle() {
    printf '"%s" 0 %s\n3\n0 0 0 0 0 0 -1\n0 1 0 0 1 0 -1\n0 0 1 0 0 1 -1\n1\n0 0 1\n1\n0 0 1 2 0 0 0 1\n' "$1" "$2"
}
material() {
    printf '"%s"\n0.2 0.2 0.2 1\n0.8 0.8 0.8 1\n0 0 0 1\n0 0 0 1\n0\n1\n"skin.tga"\n"%s"\n' "$1" "$2"
}
{
    printf 'Frames: 30\nFrame: 1\n\nMeshes: 2\n'
    triangle a 0
    triangle b 1
    printf '\nMaterials: 2\n'
    material cut "gone trans.bmp"
    material shine "gone add.tga"
    printf '\nBones: 0\n'
} >"$folder/model.txt"

[ "$(run_in "$folder" --info model.txt)" = 0 ] || fail "--info: status"
[ "$(cat "$work/out")" = "model.txt: text, 2 meshes, 2 triangles, 2 materials, 0 joints, still; 2 colour maps missing" ] ||
    fail "--info: $(cat "$work/out")"
printf 'File not found - gone trans.bmp\nFile not found - gone add.tga\n' | diff - "$work/err" ||
    fail "--info: standard error"

[ "$(run_in "$folder" -o picture.png model.txt)" = 0 ] || fail "picture: status"
[ -s "$folder/picture.png" ] || fail "no picture"
[ "$(grep -c 'File not found - gone' "$work/out")" = 2 ] || fail "picture: one line a map"
grep -qx 'File not found - gone trans.bmp' "$work/out" || fail "picture: the alpha map's line"
grep -qx 'File not found - gone add.tga' "$work/out" || fail "picture: the layer's line"

[ "$(run_in "$folder" --no-maps -o plain.png model.txt)" = 0 ] || fail "--no-maps: status"
! grep -q 'gone' "$work/out" "$work/err" || fail "--no-maps looked for a second map"
echo "PASS: $case_name"
