#!/usr/bin/env bash
# The bat flaps its wings: its joints read cleanly and its pictures at two frames differ.
# The models with no joints look the same at any frame.
#   picture-real-animated-models.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

[ -d "$fixtures/ms3d" ] || { echo "SKIP: no $fixtures/ms3d in this clone"; exit 77; }
for model in "$fixtures"/ms3d/*/; do
    name=$(basename "$model")
    cp -r "$model" "$work/$name" && chmod -R u+w "$work/$name"
    file=$(basename "$(find "$work/$name" -maxdepth 1 -name '*.txt' | head -n 1)")
    [ "$(run_in "$work/$name" -o first.png "$file")" = 0 ] || fail "$name: status"
    grep -q '^Joint \|vertices follow joints' "$work/out" && fail "$name: $(grep Joint "$work/out")"
    [ "$(run_in "$work/$name" -o later.png --frame 9 "$file")" = 0 ] || fail "$name --frame 9: status"
    if grep -q '^Bones: [1-9]' "$work/$name/$file"; then
        cmp -s "$work/$name/first.png" "$work/$name/later.png" && fail "$name: frame 9 is frame 1"
    else
        cmp -s "$work/$name/first.png" "$work/$name/later.png" || fail "$name: frame 9 differs"
    fi
    echo "$name: $(grep -c '^Bones: [1-9]' "$work/$name/$file") joint sections, pictures as expected"
done
echo "PASS: $case_name"
