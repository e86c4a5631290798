#!/usr/bin/env bash
# The window's own keys: f fills the screen and w gives back the 250 x 250 window; F, W and a key
# without a use change nothing.
#   window.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

start_viewer "$(pillar_folder)"
press f
[ "$(size_of_window)" = 640x480 ] || fail "f: window size $(size_of_window)"
press w
[ "$(size_of_window)" = 250x250 ] || fail "w: window size $(size_of_window)"
press F W q
[ "$(size_of_window)" = 250x250 ] || fail "F W q: window size $(size_of_window)"
press Escape
expect_exit 0
echo "PASS: $case_name"
