#!/usr/bin/env bash
# --background paints a picture, numbered pictures and a clip opaque in its colour: where the
# model is drawn they are the transparent picture's pixels, everywhere else the colour. Without it
# the picture stays transparent.
#   background.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(sample_folder)
[ "$(run_in "$folder" -q -o plain.png --yaw 30)" = 0 ] || fail "plain: $(cat "$work/err")"
read -r _ _ _ mean corner _ <<<"$(picture_facts "$folder/plain.png")"
check "$corner == 0 && $mean < 1" "plain: alpha mean $mean, corner $corner"
while read -r name value hex red green blue; do
    [ "$(run_in "$folder" -q -o "$name.png" --yaw 30 --background "$value")" = 0 ] ||
        fail "$value: $(cat "$work/err")"
    read -r _ _ _ mean corner _ <<<"$(picture_facts "$folder/$name.png")"
    check "$mean == 1" "$value: alpha mean $mean: not opaque"
    work=$folder expect_pixel "$name" 0 0 "$red" "$green" "$blue"
    "$convert" "$folder/plain.png" -background "$hex" -alpha remove "$folder/flat-$name.png"
    near=$("$compare" -metric AE "$folder/flat-$name.png" "$folder/$name.png" null: 2>&1 || true)
    [ "$near" = 0 ] || fail "$value: $near pixels are not the plain picture's on $hex"
done <<'COLOURS'
digits #3060a0 #3060a0 48 96 160
capitals #FFFFFF #ffffff 255 255 255
black black #000000 0 0 0
grey grey #808080 128 128 128
gray gray #808080 128 128 128
magenta magenta #ff00ff 255 0 255
COLOURS

# A clip's pictures: the same of each turn's view, on the colour.
[ "$(run_in "$folder" -q -o 'turn-##.png' --background '#3060a0')" = 0 ] || fail "clip: $(cat "$work/err")"
[ "$(run_in "$folder" -q -o plain-turn.png --yaw 30)" = 0 ] || fail "plain turn"
"$convert" "$folder/plain-turn.png" -background '#3060a0' -alpha remove "$folder/flat-turn.png"
near=$("$compare" -metric AE "$folder/flat-turn.png" "$folder/turn-07.png" null: 2>&1 || true)
[ "$near" = 0 ] || fail "clip: picture 7 differs from the picture of --yaw 30 in $near pixels"
[ "$(run_in "$folder" -q -o turn.webp --background white)" = 0 ] || fail "webp: $(cat "$work/err")"
[ -s "$folder/turn.webp" ] || fail "no clip"
echo "PASS: $case_name"
