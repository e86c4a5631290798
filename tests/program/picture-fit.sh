#!/usr/bin/env bash
# --fit: each model's drawn extent spans the picture's side less 3 % at each edge, within a
# pixel, along its longer axis, centred within a pixel along both, touching no edge; long,
# flat and tall models, turned, posed and at several sizes, named or the built-in sample.
#   picture-fit.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

for kind in bar floor pillar starship; do
    mkdir -p "$work/$kind" && "$make_model" "$kind" "$work/$kind" >/dev/null
done
"$make_model" binary bar "$work/bar" >/dev/null
while read -r folder model size arguments; do
    named=$model && [ "$model" = built-in ] && named=''
    # shellcheck disable=SC2086
    [ "$(run_in "$work/$folder" -o fit.png --size "$size" --fit $arguments $named)" = 0 ] ||
        fail "$folder $model $arguments: status"
    read -r w h x y <<<"$("$convert" "$work/$folder/fit.png" -alpha extract -threshold 0 -format '%@' info: | tr 'x+' '  ')"
    wanted=$(awk "BEGIN { print $size - 2 * 0.03 * $size }")
    echo "$folder $model $size $arguments: ${w}x$h+$x+$y, wanted $wanted"
    check "($w > $h ? $w : $h) - $wanted <= 1 && $wanted - ($w > $h ? $w : $h) <= 1" \
        "$folder $model $arguments: the extent ${w}x$h does not span $wanted"
    check "$x > 0 && $y > 0 && $x + $w < $size && $y + $h < $size" "$folder $model $arguments: at the edge"
    check "($x - ($size - $x - $w))^2 <= 1 && ($y - ($size - $y - $h))^2 <= 1" \
        "$folder $model $arguments: not centred (${w}x$h+$x+$y)"
done <<'CASES'
bar bar.txt 250
bar bar.txt 250 --yaw 30 --pitch 40
bar bar.ms3d 128 --yaw 60 --pitch 20
bar bar.txt 250 --frame 6
bar bar.txt 250 --frame 11 --yaw 30 --pitch 20
floor floor.txt 250 --pitch 90
floor floor.txt 96 --yaw 45 --pitch 30
pillar enterprise.txt 250
pillar enterprise.txt 64 --yaw 30 --pitch 20
starship enterprise.txt 256 --yaw 30 --pitch 20
starship enterprise.txt 500 --yaw=-120 --pitch=-35
starship built-in 250 --yaw 30 --pitch 20
CASES
# The built-in view is fitted too; without --output the option is a usage error, as it is
# given twice.
for wrong in "--fit" "--no-maps" "-o p.png --fit --fit" "-o p.png --no-maps --no-maps"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/pillar" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
done
echo "PASS: $case_name"
