#!/usr/bin/env bash
# The pillar looks the same as it spins; seen from the side it covers far more of the window
# than seen from above, or from farther away.
#   drags.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

start_viewer "$(pillar_folder)"
capture side
drag 1 60 150
capture above
check "$(coverage above) < 0.6 * $(coverage side)" "a left drag down tips the pillar over"
drag 1 60 -30
capture back
drag 3 200 100
capture far
check "$(coverage far) < 0.5 * $(coverage back)" "a right drag up moves the pillar away"
press Escape
expect_exit 0
echo "PASS: $case_name"
