#!/usr/bin/env bash
# The pillar made 1,000 units tall and moved far from the origin, named by an absolute path:
# shown whole, upright and tipped over.
#   framed-large-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
awk 'NF == 7 && $2 ~ /\./ { $2 = $2 * 83.3 + 5000; $3 = $3 * 83.3 - 3000; $4 = $4 * 83.3 + 2000 }
    { print }' "$folder/enterprise.txt" >"$folder/big.txt"
start_viewer "$work" "Brontavel - big.txt" "$folder/big.txt"
capture_drawn upright 0.05
expect_whole upright big
# Seen from above it is a disc a quarter of its height across, still inside the window.
drag 1 60 150
capture tipped
expect_whole tipped
press Escape
expect_exit 0
echo "PASS: $case_name"
