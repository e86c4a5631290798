#!/usr/bin/env bash
# --frame: the picture of an animated model at the frame asked for, and the frames it may ask for.
#   picture-animated-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

# The bar lies along x at frame 1, turns 45 degrees by frame 6 and stands upright at 11; its
# picture at each frame shows that pose (the framing, over the whole animation, stays the same).
mkdir "$work/bar"
"$make_model" bar "$work/bar"
for frame in 1 6 11; do
    [ "$(run_in "$work/bar" -o "bar-$frame.png" --frame "$frame" bar.txt)" = 0 ] || fail "frame $frame: status"
    read -r w h x y <<<"$("$convert" "$work/bar/bar-$frame.png" -alpha extract -threshold 50% -format '%@' info: | tr 'x+' '  ')"
    case $frame in
    1) check "$w > 3 * $h" "frame 1: the bar lies flat (${w}x$h)" ;;
    6) check "$w < 1.1 * $h && $h < 1.1 * $w && $w > 100" "frame 6: the bar is diagonal (${w}x$h)" ;;
    11) check "$h > 3 * $w" "frame 11: the bar stands up (${w}x$h)" ;;
    esac
done
# Without --frame the picture is frame 1, the window's first frame.
[ "$(run_in "$work/bar" -o bar.png bar.txt)" = 0 ] || fail "no --frame: status"
cmp -s "$work/bar/bar.png" "$work/bar/bar-1.png" || fail "no --frame: not frame 1"
# Frames run from 1 to the file's 21, fractions allowed; anything else is a usage error.
[ "$(run_in "$work/bar" -o half.png --frame=10.5 bar.txt)" = 0 ] || fail "--frame=10.5: status"
for wrong in 0 0.5 21.01 -1 abc nan inf 1e400 ""; do
    [ "$(run_in "$work/bar" -o p.png --frame "$wrong" bar.txt)" = 2 ] || fail "--frame '$wrong': status"
    expect_usage_error "--frame '$wrong'"
    [ -e "$work/bar/p.png" ] && fail "--frame '$wrong': a picture was written"
done
[ "$(run_in "$work/bar" -o p.png --frame)" = 2 ] || fail "--frame without a value: status"
# A model without joints looks the same at any frame.
folder=$(pillar_folder)
[ "$(run_in "$folder" -o still.png enterprise.txt)" = 0 ] || fail "pillar: status"
[ "$(run_in "$folder" -o framed.png --frame 20 enterprise.txt)" = 0 ] || fail "pillar --frame: status"
cmp -s "$folder/still.png" "$folder/framed.png" || fail "--frame changed a model without joints"
echo "PASS: $case_name"
