#!/usr/bin/env bash
# A folder stands for the model files directly in it, whatever their names, in natural name
# order: the binary id, or a first layout line (after comments and blank lines, CR LF or LF)
# of "Frames:" or "Meshes:". Colour maps, notes, empty files, subfolders and FIFOs are passed
# over without a word.
#   picture-folder-models.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

models=$work/models
mkdir -p "$models/sub" "$work/notes" "$work/one"
"$make_model" pillar "$models"
"$make_model" bar "$models"
"$make_model" floor "$models"
"$make_model" binary pillar "$models"
mv "$models/enterprise.txt" "$models/part10.txt"
mv "$models/bar.txt" "$models/part2"
mv "$models/pillar.ms3d" "$models/Part3.bin"
{ printf '// exported\r\n\r\n \t\v\f\r\n  // by hand\r\n'; sed 's/$/\r/' "$models/part10.txt"; } >"$models/part1.model"
for n in 9 10 100; do printf '\n  Meshes: 0\n' >"$models/e$n.txt"; done
echo "Frames in this folder: see part10" >"$models/notes.txt"
printf '// no layout\n\n' >"$models/comments.txt"
: >"$models/empty.txt"
cp "$models/part10.txt" "$models/sub/part0.txt"
mkfifo "$models/pipe.txt"
cp "$models/notes.txt" "$models/pillar.tga" "$work/notes/"
mkdir "$work/pictures" "$work/none" "$work/named"
[ "$(run_in "$work" -o pictures/ models)" = 0 ] || fail "the folder: status"
# The models without triangles, and the floor seen side-on, draw nothing.
diff <(printf 'Picture is empty: pictures/%s.png (nothing of the model is in view)\n' e9 e10 e100 floor) \
    "$work/err" || fail "the folder: standard error"
expected="Part3 e9 e10 e100 floor part1 part2 part10 pillar-twin"
[ "$(ls "$work/pictures" | sort | xargs)" = "$(printf '%s.png\n' $expected | sort | xargs)" ] ||
    fail "the folder's pictures: $(ls "$work/pictures" | xargs)"
# In natural order: e9 before e10 before e100, as their lines say.
diff <(printf 'Model file has no triangles: models/e%s.txt\n' 9 10 100) \
    <(grep '^Model file has no triangles' "$work/out") || fail "not in natural order"
for name in $expected; do
    file=$(cd "$models" && { ls -d "$name".* "$name" 2>/dev/null || true; } | head -n 1)
    [ "$(run_in "$models" -o "$work/$name.png" "$file")" = 0 ] || fail "$file: status"
    cmp -s "$work/$name.png" "$work/pictures/$name.png" || fail "$name: not the picture of $file"
done
# A folder of one model is one model; a folder of none says so and adds nothing.
cp "$models/part10.txt" "$models/pillar.tga" "$work/one/"
[ "$(run_in "$work" -o one.png one)" = 0 ] || fail "a folder of one: status"
cmp -s "$work/one.png" "$work/part10.png" || fail "a folder of one: not its model's picture"
[ "$(run_in "$work" -o none/ notes one)" = 0 ] || fail "a folder of none: status"
grep -qx 'No model files in folder: notes' "$work/out" || fail "a folder of none: $(cat "$work/out")"
[ "$(ls "$work/none" | xargs)" = part10.png ] || fail "a folder of none: $(ls "$work/none" | xargs)"
[ "$(run_in "$work" -o none/ notes)" = 1 ] || fail "only a folder of none: status"
[ "$(cat "$work/out")" = "No model files in folder: notes" ] || fail "only a folder of none: $(cat "$work/out")"
# A file named is taken whatever its name, and said to be no model when it is none.
[ "$(run_in "$work" -o named/ notes/notes.txt models/part2)" = 1 ] || fail "notes named: status"
grep -qx "Not a model file: notes/notes.txt" "$work/out" || fail "notes named: $(cat "$work/out")"
[ "$(ls "$work/named" | xargs)" = part2.png ] || fail "notes named: $(ls "$work/named" | xargs)"
echo "PASS: $case_name"
