#!/usr/bin/env bash
# An animation bank, joints with keys and no triangles, is whole: its picture, clip, numbered
# pictures and thumbnail are drawn from its skeleton and exit 0, with no line about triangles;
# --info calls it an animation bank. A model with neither triangles nor joints still says it has
# no triangles and exits 1.
#   animation-bank.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

models=$work/models
mkdir -p "$models"
"$make_model" bank "$models"
"$make_model" binary bank "$models"
rm "$models/bank-twin.txt"
printf '// MilkShape 3D ASCII\n\nFrames: 30\nFrame: 1\n\nMeshes: 0\n\nMaterials: 0\n\nBones: 0\n' \
    >"$models/nothing.txt"

[ "$(run_in "$models" --info bank.txt bank.ms3d)" = 0 ] || fail "--info: status"
diff - "$work/out" <<'LINES' || fail "--info: the lines"
bank.txt: text, animation bank, 0 materials, 3 joints, 21 frames at 24 fps
bank.ms3d: binary 4, animation bank, 0 materials, 3 joints, 21 frames at 24 fps
LINES

# Each output, and the thumbnailer's command line as the desktop runs it.
while read -r name arguments; do
    # shellcheck disable=SC2086
    [ "$(run_in "$models" $arguments)" = 0 ] || fail "$name: status $(cat "$work/err")"
    if grep -q 'triangles' "$work/out" "$work/err"; then fail "$name: a line about triangles"; fi
done <<'CASES'
picture -o picture.png bank.txt
binary -o binary.png --frame 11 bank.ms3d
clip -o clip.webp bank.txt
numbered -o frame-##.png bank.ms3d
thumbnail --output thumbnail.png --size 128 --yaw 30 --pitch 20 --fit --no-maps bank.ms3d
batch -o pictures/ bank.txt bank.ms3d
CASES
for picture in picture binary thumbnail pictures/bank pictures/bank-2; do
    read -r width height channels mean corner centre <<<"$(picture_facts "$models/$picture.png")"
    check "$mean > 0.005 && $corner == 0" "$picture: alpha mean $mean, corner $corner"
done
# The clip plays the bank's frames, as a moving model's does.
[ "$(find "$models" -name 'frame-*.png' | wc -l)" = 21 ] || fail "numbered: $(ls "$models")"
cmp -s "$models/frame-11.png" "$models/binary.png" || fail "frame 11 is not the picture of --frame 11"
cmp -s "$models/frame-01.png" "$models/frame-21.png" && fail "the skeleton does not move"

[ "$(run_in "$models" -o nothing.png nothing.txt)" = 1 ] || fail "nothing: status"
grep -qx 'Model file has no triangles: nothing.txt' "$work/out" || fail "nothing: no triangles line"
echo "PASS: $case_name"
