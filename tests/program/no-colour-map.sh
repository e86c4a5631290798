#!/usr/bin/env bash
# A material naming no colour map ("") is drawn in its own colour, white here, exactly as with
# texturing off, and nothing is reported.
#   no-colour-map.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
sed -i 's/"pillar.tga"/""/' "$folder/enterprise.txt"
start_viewer "$folder"
capture_drawn plain 0.05
press 1
capture untextured
read -r r g b <<<"$(mean_colour plain)"
check "$b > 0.03 && $r < 1.1 * $b && $g < 1.1 * $b" "plain: white ($r $g $b)"
read -r r2 g2 b2 <<<"$(mean_colour untextured)"
check "($r - $r2)^2 + ($g - $g2)^2 + ($b - $b2)^2 < 0.0004" \
    "plain ($r $g $b) is the untextured picture ($r2 $g2 $b2)"
press Escape
expect_exit 0
diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "console lines differ"
echo "PASS: $case_name"
