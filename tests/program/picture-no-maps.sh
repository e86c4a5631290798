#!/usr/bin/env bash
# --no-maps: the textured pillar draws as its twin whose material names no map, byte for byte,
# with its map beside it or not, and no map is missed; without the option it is textured.
#   picture-no-maps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(pillar_folder)
sed 's/"pillar.tga"/""/' "$folder/enterprise.txt" >"$folder/twin.txt"
"$make_model" binary pillar "$folder" >/dev/null
[ "$(run_in "$folder" -o twin.png twin.txt)" = 0 ] || fail "twin: status"
[ "$(run_in "$folder" -o textured.png enterprise.txt)" = 0 ] || fail "textured: status"
cmp -s "$folder/textured.png" "$folder/twin.png" && fail "the pillar is not textured"
for round in "beside it" "hidden"; do
    for model in enterprise.txt pillar.ms3d; do
        [ "$(run_in "$folder" -o plain.png --no-maps "$model")" = 0 ] || fail "$model, $round: status"
        diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" ||
            fail "$model, map $round: console lines differ"
        cmp -s "$folder/plain.png" "$folder/twin.png" || fail "$model, map $round: not the twin's picture"
    done
    rm -f "$folder/pillar.tga"
done
echo "PASS: $case_name"
