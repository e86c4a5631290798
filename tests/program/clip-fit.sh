#!/usr/bin/env bash
# --fit with numbered pictures, as with a clip: the view is fitted once to them all. No picture
# draws on its border; on the tight axis the pictures together span the side less 3 % at each
# edge within a pixel, and one picture alone does where one pose or one view holds both ends of
# the model. Played animations, part of one, turns of still and held models, a real bat.
#   clip-fit.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

for kind in bar bob pillar; do
    mkdir -p "$work/$kind" && "$make_model" "$kind" "$work/$kind" >/dev/null
done
if [ -d "$fixtures/ms3d/scorched-bat" ]; then
    cp -r "$fixtures/ms3d/scorched-bat" "$work/bat" && chmod -R u+w "$work/bat"
else
    echo "no $fixtures/ms3d/scorched-bat in this clone: the real bat is left out"
fi
# "WIDTH HEIGHT X Y" of each numbered picture's drawn pixels, one line each.
drawn_extents() {
    local picture
    for picture in "$1"/fit-*.png; do
        "$convert" "$picture" -alpha extract -threshold 0 -format '%@' info: | tr 'x+' '  '
        echo
    done
}
while read -r folder model size one arguments; do
    [ -d "$work/$folder" ] || continue
    rm -f "$work/$folder"/fit-*.png
    # shellcheck disable=SC2086
    [ "$(run_in "$work/$folder" -o 'fit-###.png' --size "$size" --fit $arguments "$model")" = 0 ] ||
        fail "$folder $arguments: status $(cat "$work/err")"
    read -r pictures width height widest tallest border <<<"$(drawn_extents "$work/$folder" | awk -v side="$size" '
        { if ($3 < left || NR == 1) left = $3; if ($3 + $1 > right) right = $3 + $1
          if ($4 < top || NR == 1) top = $4; if ($4 + $2 > bottom) bottom = $4 + $2
          if ($1 > widest) widest = $1; if ($2 > tallest) tallest = $2
          if ($3 <= 0 || $4 <= 0 || $3 + $1 >= side || $4 + $2 >= side) border = border + 1 }
        END { print NR, right - left, bottom - top, widest, tallest, border + 0 }')"
    wanted=$(awk "BEGIN { print $size - 2 * 0.03 * $size }")
    echo "$folder $model $size $arguments: $pictures pictures, together ${width}x$height, widest $widest, tallest $tallest, wanted $wanted"
    [ "$border" = 0 ] || fail "$folder $arguments: $border pictures draw on the border"
    if [ "$width" -ge "$height" ]; then spanned=$width alone=$widest; else spanned=$height alone=$tallest; fi
    check "($spanned - $wanted)^2 <= 1" "$folder $arguments: the pictures span $spanned, not $wanted"
    [ "$one" = one ] && check "($alone - $wanted)^2 <= 1" "$folder $arguments: no picture spans $wanted alone"
done <<'CASES'
bar bar.txt 250 one
bar bar.txt 250 one --yaw 30 --pitch 20
bar bar.txt 128 one --frames 3:9
bob bob.txt 250 all
bob bob.txt 200 all --yaw 90 --pitch -45
pillar enterprise.txt 250 one
pillar enterprise.txt 250 one --pitch 30
bar bar.txt 250 all --frame 6 --pitch 20
bat bat.txt 250 one
bat bat.txt 250 one --yaw 30 --pitch 20
CASES
