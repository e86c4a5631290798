#!/usr/bin/env bash
# Without a display the window says so, and what draws without one, before the toolkit's own
# line; with one, --size sizes the window, which w restores.
#   window-console.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
for named in "" enterprise.txt; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" $named)" = 1 ] || fail "no display $named: status"
    [ "$(head -n 1 "$work/err")" = "brontavel: no display (DISPLAY is not set or cannot be opened); brontavel --output FILE.png draws without one" ] ||
        fail "no display $named: $(cat "$work/err")"
done
start_viewer "$folder" "Brontavel - enterprise.txt" --size 300 enterprise.txt
[ "$(size_of_window)" = 300x300 ] || fail "--size 300: window size $(size_of_window)"
press f w
[ "$(size_of_window)" = 300x300 ] || fail "--size 300, f w: window size $(size_of_window)"
press Escape
expect_exit 0
# A named file that is no model opens no window.
: >"$folder/empty.txt"
start_viewer_status=0
(cd "$folder" && env "${viewer_env[@]}" timeout 20 "$brontavel" empty.txt >"$work/out" 2>"$work/err") ||
    start_viewer_status=$?
[ "$start_viewer_status" = 1 ] || fail "empty.txt: status $start_viewer_status"
[ "$(cat "$work/out")" = "Not a model file: empty.txt" ] || fail "empty.txt: $(cat "$work/out")"
# A frame the model lacks is a usage error in the window too, once the model is read.
"$make_model" bar "$folder"
start_viewer_status=0
(cd "$folder" && env "${viewer_env[@]}" timeout 20 "$brontavel" --frame 99999 bar.txt >"$work/out" 2>"$work/err") ||
    start_viewer_status=$?
[ "$start_viewer_status" = 2 ] || fail "--frame 99999: status $start_viewer_status"
expect_usage_error "--frame 99999"
[ "$(head -n 1 "$work/err")" = "brontavel: --frame 99999: bar.txt has 21 frames" ] || fail "--frame 99999: $(cat "$work/err")"
echo "PASS: $case_name"
