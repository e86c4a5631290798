#!/usr/bin/env bash
# --yaw 360 is no turn at all, with MODEL or without; a flat floor draws nothing side-on, and
# --pitch 90 shows it whole from above (-90 its back, which is not drawn). Angles are decimal
# numbers, each given once.
#   picture-start-view.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(sample_folder)
for model in "" enterprise.txt; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o plain.png $model)" = 0 ] || fail "$model: status"
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o turned.png --yaw 360 $model)" = 0 ] || fail "--yaw 360 $model: status"
    cmp -s "$folder/plain.png" "$folder/turned.png" || fail "--yaw 360 $model: another picture"
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o tipped.png --yaw=-12.5 --pitch .5 $model)" = 0 ] || fail "--pitch .5 $model: status"
    cmp -s "$folder/plain.png" "$folder/tipped.png" && fail "--pitch .5 $model: not turned"
done
mkdir "$work/floor"
"$make_model" floor "$work/floor"
for pitch in 0 90 -90; do
    [ "$(run_in "$work/floor" -o "$work/floor-$pitch.png" --pitch "$pitch" floor.txt)" = 0 ] || fail "--pitch $pitch: status"
done
read -r width height channels mean corner centre <<<"$(picture_facts "$work/floor-0.png")"
check "$mean == 0" "side-on the floor draws nothing (alpha mean $mean)"
expect_whole floor-90 big
read -r width height channels mean corner centre <<<"$(picture_facts "$work/floor-90.png")"
check "$mean > 0.25" "from above the floor covers the picture (alpha mean $mean)"
read -r width height channels mean corner centre <<<"$(picture_facts "$work/floor--90.png")"
check "$mean == 0" "from below the floor's back is not drawn (alpha mean $mean)"
for wrong in "--yaw" "--yaw abc" "--yaw 1e3" "--yaw inf" "--pitch nan" "--pitch 0x10" "--yaw=" \
    "--pitch ." "--pitch 1,5" "--yaw 30deg" "--yaw 1 --yaw 1" "--pitch=2 --pitch 2"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o p.png $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
    [ -e "$folder/p.png" ] && fail "$wrong: a picture was written"
done
echo "PASS: $case_name"
