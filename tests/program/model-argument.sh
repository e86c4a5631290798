#!/usr/bin/env bash
# A model in another folder, named by a relative path: its colour map is found beside it.
#   model-argument.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
mv "$folder/enterprise.txt" "$folder/ship.txt"
mkdir "$work/elsewhere"
start_viewer "$work/elsewhere" "Brontavel - ship.txt" ../model/ship.txt
capture framed
read -r r g b <<<"$(mean_colour framed)"
check "$r > 2 * $b && $g > 2 * $b && $r > 0.01 && $g > 0.01" "textured: red and green ($r $g $b)"
press Escape
expect_exit 0
diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "console lines differ"
echo "PASS: $case_name"
