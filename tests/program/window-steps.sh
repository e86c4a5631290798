#!/usr/bin/env bash
# The window steps through the models named, forward and back and round, each framed on its
# own and drawn as its picture is: the view's tilt kept, its zoom afresh. A missing first
# model is passed by, and said each time the walk comes round to it. The pillars look the
# same as they spin, so the spin since the picture's frame shows only in a few pixels.
#   window-steps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

models=$work/models
mkdir "$models"
"$make_model" pillar "$models"
mv "$models/enterprise.txt" "$models/pillar2.txt"
sed 's/"pillar.tga"/""/' "$models/pillar2.txt" >"$models/pillar10.txt"
see_through "$models/pillar2.txt" >"$models/pillar1.txt"
# A see-through picture holds the window's colours with its coverage as alpha: compared as
# its colours alone.
for name in pillar1 pillar2 pillar10; do
    [ "$(run_in "$models" -o "$work/$name-rgba.png" --pitch 20 "$name.txt")" = 0 ] || fail "$name: picture"
    "$convert" "$work/$name-rgba.png" -alpha off "$work/$name-picture.png"
done
shown=0
expect_shown() {
    local title near other
    title=$(xdotool getwindowname "$window")
    [ "$title" = "Brontavel - $1.txt ($2/4)" ] || fail "step $shown: title $title, expected $1 ($2/4)"
    shown=$((shown + 1))
    capture_drawn "step-$shown" 0.02
    near=$(differing "$work/step-$shown.png" "$work/$1-picture.png")
    check "$near < 100" "step $shown: $1 is not drawn as its picture ($near pixels differ)"
    for other in pillar1 pillar2 pillar10; do
        [ "$other" = "$1" ] && continue
        far=$(differing "$work/step-$shown.png" "$work/$other-picture.png")
        check "$far > 1000" "step $shown: $1 is drawn as $other ($far pixels differ)"
    done
}
start_viewer "$work" 'Brontavel - pillar1\.txt \(2/4\)' --pitch 20 missing.txt models
expect_shown pillar1 2
press Right
expect_shown pillar2 3
drag 3 200 100
press Right
expect_shown pillar10 4
press Right
expect_shown pillar1 2
press Left
expect_shown pillar10 4
press Next
expect_shown pillar1 2
press Prior
expect_shown pillar10 4
press Prior
expect_shown pillar2 3
press Escape
expect_exit 0
[ "$(grep -c '^File Not Found : missing.txt$' "$work/out")" = 5 ] || fail "missing lines: $(grep -c 'File Not' "$work/out")"
# One model, named in a folder of its own: titled as one model is.
mkdir "$work/one" && cp "$models/pillar2.txt" "$models/pillar.tga" "$work/one/"
start_viewer "$work" "Brontavel - pillar2.txt" one
press Right
[ "$(xdotool getwindowname "$window")" = "Brontavel - pillar2.txt" ] || fail "one model: $(xdotool getwindowname "$window")"
press Escape
expect_exit 0
echo "PASS: $case_name"
