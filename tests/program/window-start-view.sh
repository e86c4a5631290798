#!/usr/bin/env bash
# The pillar looks the same as it spins, so the window started turned shows the picture's view
# whatever the spin has added since its first frame: but for a few pixels of its facets, and
# far from the unturned view.
#   window-start-view.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
[ "$(run_in "$folder" -o "$work/turned-picture.png" --yaw 30 --pitch 20 enterprise.txt)" = 0 ] || fail "picture: status"
[ "$(run_in "$folder" -o "$work/plain-picture.png" enterprise.txt)" = 0 ] || fail "plain picture: status"
start_viewer "$folder" "Brontavel - enterprise.txt" --yaw 30 --pitch 20 enterprise.txt
capture_drawn turned 0.05
press Escape
expect_exit 0
near=$(differing "$work/turned.png" "$work/turned-picture.png")
far=$(differing "$work/turned.png" "$work/plain-picture.png")
echo "the window beside the picture: $near pixels differ; beside the unturned one: $far"
check "$near < 100 && $far > 1000" "the window's view is not the picture's"
echo "PASS: $case_name"
