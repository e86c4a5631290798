#!/usr/bin/env bash
# Pictures of many models from one run are, byte for byte and with the same console, the
# pictures runs of their own make with the same options: a see-through model before an opaque
# one, an animated one before a still one, names repeated numbered in the order given (never
# over a name the run used), and models that fail in the middle said, the others written.
#   picture-batch.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

m=$work/m
mkdir -p "$m/other"
"$make_model" pillar "$m"
"$make_model" bar "$m"
"$make_model" posed "$m"
see_through "$m/enterprise.txt" >"$m/see.txt"
cp "$m/see.txt" "$m/enterprise-2.txt"
cp "$m/enterprise.txt" "$m/pillar.txt"
cp "$m/enterprise.txt" "$m/other/bar.txt"
cp "$m/pillar.tga" "$m/other/"
mkfifo "$m/fifo.txt"
list=(see.txt pillar.txt bar.txt posed.txt missing.txt other/bar.txt enterprise.txt fifo.txt
    enterprise.txt enterprise-2.txt)
names=(see pillar bar posed - bar-2 enterprise - enterprise-2 enterprise-2-2)
for options in "" "--size 96 --yaw=10 --pitch 20"; do
    expect_batch_as_separate_runs "$m" png "$options"
done
cmp -s "$work/see.png" "$work/pillar.png" && fail "the see-through pillar is drawn opaque"
# With several models, one without frame F is a failed model; with one, F beyond its frames
# stays a usage error.
[ "$(run_in "$m" -o "$work/bar-6.png" --frame 6 bar.txt)" = 0 ] || fail "bar --frame 6: status"
mkdir "$work/framed"
[ "$(run_in "$m" -o "$work/framed/" --frame 6 bar.txt posed.txt pillar.txt)" = 1 ] || fail "--frame 6: status"
grep -qx -- '--frame 6: posed.txt has 0 frames' "$work/out" || fail "--frame 6: $(cat "$work/out")"
[ "$(ls "$work/framed" | xargs)" = "bar.png pillar.png" ] || fail "--frame 6: $(ls "$work/framed" | xargs)"
cmp -s "$work/bar-6.png" "$work/framed/bar.png" || fail "--frame 6: not bar's own picture"
cmp -s "$work/bar-6.png" "$work/bar.png" && fail "--frame 6: the bar did not move"
[ "$(run_in "$m" -o "$work/one/" --frame 30 bar.txt)" = 2 ] || fail "--frame 30, one model: status"
[ -e "$work/one" ] && fail "--frame 30, one model: a picture was written"
# One model, and the built-in view, into a folder.
mkdir "$work/one" "$work/shown"
[ "$(run_in "$m" -o "$work/bar-plain.png" bar.txt)" = 0 ] || fail "bar: status"
[ "$(run_in "$m" -o "$work/one/" bar.txt)" = 0 ] || fail "one model: status"
cmp -s "$work/bar-plain.png" "$work/one/bar.png" || fail "one model: not its own run's picture"
[ "$(run_in "$m" -o "$work/built-in.png")" = 0 ] || fail "built-in: status"
[ "$(run_in "$m" -o "$work/one")" = 0 ] || fail "built-in into a folder: status"
cmp -s "$work/built-in.png" "$work/one/enterprise.png" || fail "built-in: not its own run's picture"
# A folder that is not there: each picture says so.
[ "$(run_in "$m" -o "$work/no such folder/" bar.txt pillar.txt)" = 1 ] || fail "no folder: status"
diff <(printf 'Cannot write picture: %s\n' "$work/no such folder/bar.png" "$work/no such folder/pillar.png") \
    <(grep '^Cannot write' "$work/out") || fail "no folder"
# On a terminal the progress is shown on one line, and cleared at the end.
printf -v command '%q ' env -u DISPLAY "${viewer_env[@]}" "$brontavel" -o "$work/shown/" bar.txt pillar.txt
script -qec "cd $(printf %q "$m") && $command" /dev/null >"$work/terminal" || fail "on a terminal: status"
grep -q $'\r1/2 bar.txt' "$work/terminal" && grep -q $'\r2/2 pillar.txt' "$work/terminal" ||
    fail "on a terminal: no progress: $(cat -v "$work/terminal")"
echo "PASS: $case_name"
