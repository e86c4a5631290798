#!/usr/bin/env bash
# The sample as a user first starts it: a 250 x 250 window that draws, Escape to quit with status
# 0, and the console a user reads (a pair of lines per mesh read, a blank line per material, a
# line per mesh freed).
#   console.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

start_viewer "$(sample_folder)"
[ "$(size_of_window)" = 250x250 ] || fail "window size $(size_of_window)"
capture_drawn frame 0.05
press Escape
expect_exit 0
diff <(sample_console) "$work/out" || fail "console lines differ"
echo "PASS: $case_name"
