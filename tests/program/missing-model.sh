#!/usr/bin/env bash
# Started in a folder without a model, with a display to open a window on: the viewer says the
# built-in model file is not there and exits with status 1.
#   missing-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

mkdir "$work/empty"
start_viewer_status=0
(cd "$work/empty" && env "${viewer_env[@]}" timeout 20 "$brontavel" >"$work/out" 2>"$work/err") ||
    start_viewer_status=$?
[ "$start_viewer_status" = 1 ] || fail "exit status $start_viewer_status, expected 1"
[ "$(cat "$work/out")" = "File Not Found : enterprise.txt" ] || fail "console"
echo "PASS: $case_name"
