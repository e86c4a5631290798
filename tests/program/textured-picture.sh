#!/usr/bin/env bash
# Under emission 1 the lit colour saturates to white, so the frame shows the map's own red
# and green; untextured, the pillar is white.
#   textured-picture.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

start_viewer "$(pillar_folder)"
capture textured
read -r r g b <<<"$(mean_colour textured)"
check "$r > 2 * $b && $g > 2 * $b && $r > 0.01 && $g > 0.01" "textured: red and green ($r $g $b)"
expect_pixel textured 125 85 230 30 30
expect_pixel textured 125 165 30 200 40
press 1
capture plain
read -r r g b <<<"$(mean_colour plain)"
check "$b > 0.03 && $r < 1.3 * $b && $g < 1.3 * $b" "untextured: white ($r $g $b)"
press 1
capture again
read -r r g b <<<"$(mean_colour again)"
check "$r > 2 * $b && $g > 2 * $b" "textured again ($r $g $b)"
press Escape
expect_exit 0
echo "PASS: $case_name"
