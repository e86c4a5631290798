#!/usr/bin/env bash
# What a picture's alpha holds where its colours cannot tell: a black model, and no model at all.
#   picture-black-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

# A model whose colour map is black shows against the transparent background as a black
# shape: its RGB is black, its alpha is not.
folder=$(pillar_folder)
printf '\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x02\x00\x18\x00' >"$folder/pillar.tga"
head -c 12 /dev/zero >>"$folder/pillar.tga"
[ "$(run_in "$folder" -o black.png)" = 0 ] || fail "status"
expect_picture "$folder/black.png" 250
read -r r g b <<<"$("$convert" "$folder/black.png" -alpha off -format '%[fx:maxima.r] %[fx:maxima.g] %[fx:maxima.b]' info:)"
check "$r + $g + $b == 0" "the pillar is black ($r $g $b)"
# Without triangles the picture is wholly transparent, and still written.
# and said to be empty.
printf 'Meshes: 0\nMaterials: 0\n' >"$folder/empty.txt"
[ "$(run_in "$folder" -o empty.png empty.txt)" = 0 ] || fail "no triangles: status"
grep -qx 'Model file has no triangles: empty.txt' "$work/out" || fail "no triangles line"
[ "$(cat "$work/err")" = "Picture is empty: empty.png (nothing of the model is in view)" ] ||
    fail "no triangles: $(cat "$work/err")"
read -r width height channels mean corner centre <<<"$(picture_facts "$folder/empty.png")"
check "$mean == 0" "no triangles: alpha mean $mean"
echo "PASS: $case_name"
