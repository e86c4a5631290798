#!/usr/bin/env bash
# With --clip, a folder of many models gets a clip of each, DIR/NAME.webp, byte for byte and
# with the same console the clip a run of its own makes with the same options: an animated
# model plays, a still one and the built-in view turn, names repeated are numbered, and a
# model that fails in the middle is said, the others written.
#   clip-batch.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

m=$work/m
mkdir -p "$m/still"
"$make_model" bar "$m"
"$make_model" posed "$m"
"$make_model" pillar "$m/still"
cp "$assets"/enterprise.txt "$assets"/*.tga "$m/"
list=(bar.txt still/enterprise.txt missing.txt posed.txt enterprise.txt bar.txt)
names=(bar enterprise - posed enterprise-2 bar-2)
for options in "" "--lossless --size 96 --pitch 20"; do
    expect_batch_as_separate_runs "$m" webp "$options" --clip
done
# The built-in view alone into a folder turns as its own clip does.
[ "$(run_in "$m" -o "$work/built-in.webp")" = 0 ] || fail "built-in: status"
mkdir "$work/alone"
[ "$(run_in "$m" -o "$work/alone/" --clip)" = 0 ] || fail "built-in into a folder: status"
cmp -s "$work/built-in.webp" "$work/alone/enterprise.webp" || fail "built-in: not its own run's clip"
# Among several models, one that cannot play the frames asked for says so and gets no clip;
# with one, that stays a usage error.
"$make_model" bob "$m"
[ "$(run_in "$m" -o "$work/bob-part.webp" --frames 2:25 bob.txt)" = 0 ] || fail "bob --frames 2:25: status"
mkdir "$work/part"
[ "$(run_in "$m" -o "$work/part/" --clip --frames 2:25 bar.txt bob.txt still/enterprise.txt)" = 1 ] ||
    fail "--frames 2:25: status"
diff <(printf -- '--frames 2:25: %s\n' "bar.txt has 21 frames" "still/enterprise.txt does not move") \
    <(grep -- '^--frames' "$work/out") || fail "--frames 2:25: $(cat "$work/out")"
[ "$(ls "$work/part" | xargs)" = "bob.webp" ] || fail "--frames 2:25: $(ls "$work/part" | xargs)"
cmp -s "$work/bob-part.webp" "$work/part/bob.webp" || fail "--frames 2:25: not bob's own clip"
[ "$(run_in "$m" -o "$work/part/" --clip --frames 2:25 bar.txt)" = 2 ] || fail "--frames 2:25, one model: status"
expect_usage_error "--frames 2:25, one model"
echo "PASS: $case_name"
