#!/usr/bin/env bash
# The command line's answers before any window or display: missing models, a folder without
# models, options it does not take, help and the version.
#   arguments.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

[ "$(run_status /nonexistent/model.txt)" = 1 ] || fail "a missing model: status"
[ "$(cat "$work/out")" = "File Not Found : /nonexistent/model.txt" ] || fail "a missing model"
# A folder stands for its model files: one without any says so, and there is nothing to show.
mkdir "$work/folder.txt"
[ "$(run_status ../folder.txt)" = 1 ] || fail "a folder: status"
[ "$(cat "$work/out")" = "No model files in folder: ../folder.txt" ] || fail "a folder"
# Several models, none of them there: each is said, before any window or display.
[ "$(run_status one.txt two.txt)" = 1 ] || fail "two missing models: status"
diff <(printf 'File Not Found : one.txt\nFile Not Found : two.txt\n') "$work/out" || fail "two missing models"
# The start view's angles are checked before any window or display is looked for.
for wrong in "-x" "--texture=off" "--yaw abc" "--pitch 1 --pitch 2"; do
    # shellcheck disable=SC2086
    [ "$(run_status $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
done
for help in -h --help; do
    [ "$(run_status "$help")" = 0 ] || fail "$help: status"
    head -n 1 "$work/out" | grep -qx 'Usage: brontavel \[MODEL\]' || fail "$help: no usage"
    [ -s "$work/err" ] && fail "$help: wrote to standard error"
done
[ "$(run_status --version)" = 0 ] || fail "--version: status"
[ "$(cat "$work/out")" = "brontavel 0.1" ] || fail "--version: $(cat "$work/out")"
echo "PASS: $case_name"
