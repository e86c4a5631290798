#!/usr/bin/env bash
# glTF files opened as models, with no display: a .glb and a .gltf the viewer wrote draw the
# picture of the model they were written from, say their --info line, and are found in a folder
# beside notes that are not models; a damaged one fails as a damaged model does.
#   gltf-models.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

m=$work/m
mkdir -p "$m" "$work/folder" "$work/pictures"
"$make_model" pillar "$m"
for file in p.glb p.gltf; do
    [ "$(run_in "$m" -q -o "$work/folder/$file" enterprise.txt)" = 0 ] || fail "$file: not written"
done
[ "$(run_in "$m" --no-maps -o "$work/source.png" enterprise.txt)" = 0 ] || fail "the source's picture"
for file in p.glb p.gltf; do
    [ "$(run_in "$work/folder" --no-maps -o "$work/$file.png" "$file")" = 0 ] || fail "$file: picture status"
    expect_picture "$work/$file.png" 250
    differing=$("$compare" -metric AE -fuzz 5% "$work/source.png" "$work/$file.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$file: $differing pixels differ from the source's picture"
    [ "$(run_in "$work/folder" --info "$file")" = 0 ] || fail "$file: --info status"
    diff <(echo "$file: glTF, 1 mesh, 256 triangles, 1 material, 0 joints, still") \
        "$work/out" || fail "$file: --info line"
done
# In a folder, beside what is no model: JSON not named .gltf, a note, a cut file.
cp "$work/folder/p.gltf" "$work/folder/notes.json"
echo "glTF files here" >"$work/folder/readme.txt"
[ "$(run_in "$work" -q --no-maps -o pictures/ folder)" = 0 ] || fail "the folder: status $(cat "$work/err")"
[ "$(ls "$work/pictures" | xargs)" = "p-2.png p.png" ] || fail "the folder's pictures: $(ls "$work/pictures" | xargs)"
head -c 100 "$work/folder/p.glb" >"$work/cut.glb"
[ "$(run_in "$work" -q -o "$work/cut.png" cut.glb)" = 1 ] || fail "a cut file: status"
grep -q "^cut.glb: glTF file cannot be read (" "$work/err" || grep -q "glTF file cannot be read (" "$work/err" ||
    fail "a cut file: $(cat "$work/err")"
echo "PASS: $case_name"
