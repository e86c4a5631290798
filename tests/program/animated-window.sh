#!/usr/bin/env bash
# The pillar lifted by its joint as it plays: it looks the same as it spins, so two captures
# half a second apart differ only by the animation. The space bar pauses it; a model without
# joints, one started paused with --frame, and one without frame lines (so without frames),
# stay where they are.
#   animated-window.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

mkdir "$work/bob"
"$make_model" bob "$work/bob"
cp "$work/bob/bob.txt" "$work/bob/still.txt"
sed -i 's/^0 \(.*\) 0$/0 \1 -1/' "$work/bob/still.txt"
sed '/^Frames: 30$/d; /^Frame: 1$/d' "$work/bob/bob.txt" >"$work/bob/headerless.txt"
# The lowest lit row: the lifted pillar leaves the window's top.
bottom() { "$convert" "$work/$1.png" -colorspace gray -threshold 4% -format '%@' info: | tr 'x+' '  ' | awk '{ print $4 + $2 }'; }
start_viewer "$work/bob" "Brontavel - bob.txt" bob.txt
capture playing-1 && sleep 0.5 && capture playing-2
check "($(bottom playing-1) - $(bottom playing-2))^2 > 25" "playing: the pillar moved ($(bottom playing-1), $(bottom playing-2))"
press space
capture paused-1 && sleep 0.5 && capture paused-2
check "($(bottom paused-1) - $(bottom paused-2))^2 <= 1" "paused: the pillar stayed ($(bottom paused-1), $(bottom paused-2))"
press space
capture resumed-1 && sleep 0.5 && capture resumed-2
check "($(bottom resumed-1) - $(bottom resumed-2))^2 > 25" "resumed: the pillar moved ($(bottom resumed-1), $(bottom resumed-2))"
press Escape
expect_exit 0
for still in "still.txt" "--frame 10 bob.txt" "headerless.txt"; do
    title="Brontavel - ${still##* }"
    # shellcheck disable=SC2086
    start_viewer "$work/bob" "$title" $still
    capture still-1 && sleep 0.5 && capture still-2
    check "($(bottom still-1) - $(bottom still-2))^2 <= 1" "$still: the pillar stayed ($(bottom still-1), $(bottom still-2))"
    press space Escape
    expect_exit 0
done
echo "PASS: $case_name"
