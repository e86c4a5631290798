#!/usr/bin/env bash
# An "enterprise.txt" that can never end is reported as missing, by the picture and by the
# window alike; a folder still reads as an empty model.
#   picture-endless-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

for kind in fifo zero; do
    rm -rf "$work/endless" && mkdir "$work/endless"
    if [ $kind = fifo ]; then mkfifo "$work/endless/enterprise.txt"; else ln -s /dev/zero "$work/endless/enterprise.txt"; fi
    [ "$(run_in "$work/endless" -o p.png)" = 1 ] || fail "$kind: status"
    [ "$(cat "$work/out")" = "File Not Found : enterprise.txt" ] || fail "$kind: $(cat "$work/out")"
    [ -e "$work/endless/p.png" ] && fail "$kind: a picture was written"
    start_x
    status=0
    (cd "$work/endless" && env "${viewer_env[@]}" timeout 20 "$brontavel" >"$work/out" 2>"$work/err") || status=$?
    stop_x
    [ "$status" = 1 ] || fail "$kind, window: status $status"
    [ "$(cat "$work/out")" = "File Not Found : enterprise.txt" ] || fail "$kind, window: $(cat "$work/out")"
done
mkdir "$work/folder" "$work/folder/enterprise.txt"
[ "$(run_in "$work/folder" -o p.png)" = 0 ] || fail "a folder: status"
grep -qx 'Model file ends early: enterprise.txt' "$work/out" || fail "a folder: $(cat "$work/out")"
echo "PASS: $case_name"
