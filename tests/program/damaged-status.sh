#!/usr/bin/env bash
# A named model that ends early, or has no triangles to draw, still gets its picture, clip,
# pictures or glTF file of what was read, and the run exits 1, as --info does; the built-in model
# cut short draws as before and exits 0, as does a whole model.
#   damaged-status.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder=$(pillar_folder)
"$make_model" binary bar "$folder" >/dev/null
head -c 2000 "$folder/enterprise.txt" >"$folder/cut.txt"
head -c 2000 "$folder/bar.ms3d" >"$folder/cut.ms3d"
printf 'Meshes: 0\nMaterials: 0\nBones: 0\n' >"$folder/none.txt"
while read -r status output model line; do
    rm -rf "${folder:?}/$output"
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o "$output" $model)" = "$status" ] || fail "$model into $output: status"
    [ -s "$folder/${output/\#\#/01}" ] || [ -d "$folder/$output" ] || fail "$model into $output: nothing written"
    [ "$line" = - ] || grep -qxF "Model file $line: ${model:-enterprise.txt}" "$work/out" ||
        fail "$model into $output: no line '$line'"
done <<'CASES'
1 p.png cut.txt ends early
1 c.webp cut.txt ends early
1 p-##.png cut.txt ends early
1 p.png cut.ms3d ends early
1 m.glb cut.txt ends early
1 m.glb cut.ms3d ends early
1 c.webp cut.ms3d ends early
1 p.png none.txt has no triangles
0 p.png enterprise.txt -
0 p.png bar.ms3d -
CASES
# --info fails as the picture does, its lines and its model's line as before.
while read -r status models; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" --info $models)" = "$status" ] || fail "--info $models: status"
    for model in $models; do
        grep -q "^$model: " "$work/out" || fail "--info $models: no line for $model"
    done
done <<'CASES'
1 cut.txt
1 cut.ms3d
1 none.txt
0 enterprise.txt
0 bar.ms3d
1 enterprise.txt cut.ms3d bar.ms3d
CASES
grep -qxF "cut.ms3d: Model file ends early: cut.ms3d" "$work/err" || fail "--info: $(cat "$work/err")"
# Among several, the damaged one fails the run and the others are drawn all the same.
[ "$(run_in "$folder" -o pictures/ cut.txt enterprise.txt)" = 1 ] || fail "batch: status"
[ "$(ls "$folder/pictures" | xargs)" = "cut.png enterprise.png" ] || fail "batch: $(ls "$folder/pictures" | xargs)"
[ "$(run_in "$folder" -o clips/ --clip cut.ms3d bar.ms3d)" = 1 ] || fail "clips: status"
[ "$(ls "$folder/clips" | xargs)" = "bar.webp cut.webp" ] || fail "clips: $(ls "$folder/clips" | xargs)"
# The built-in model cut short is drawn as far as it goes, as it always was.
mv "$folder/cut.txt" "$folder/enterprise.txt"
[ "$(run_in "$folder" -o built-in.png)" = 0 ] || fail "built-in: status"
grep -qxF "Model file ends early: enterprise.txt" "$work/out" || fail "built-in: no early end"
[ -s "$folder/built-in.png" ] || fail "built-in: no picture"
[ "$(run_in "$folder" --info)" = 0 ] || fail "built-in --info: status"
echo "PASS: $case_name"
