#!/usr/bin/env bash
# Random bytes as the built-in enterprise.txt: the window opens all the same, says there are no
# triangles, and Escape quits it with status 0.
#   not-a-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

mkdir "$work/model"
head -c 4096 /dev/urandom >"$work/model/enterprise.txt"
start_viewer "$work/model"
press Escape
expect_exit 0
grep -qx 'Model file has no triangles: enterprise.txt' "$work/out" || fail "no triangles line"
echo "PASS: $case_name"
