#!/usr/bin/env bash
# --fps: a binary model written at 1 frame a second keeps its frames, and --info says its rate
# with the line that says how to play it at 24; played back at --fps 24 its clip is the one the
# model at 24 makes, and its pictures are those of the same frames.
#   fps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

models=$work/models
mkdir -p "$models"
"$make_model" binary bar "$models"
# The slow model keeps the name, in a folder of its own, so that what it makes is named alike.
mkdir "$models/slow"
[ "$(run_in "$models" -q --fps 1 -o slow/bar.ms3d bar.ms3d)" = 0 ] || fail "slow/bar.ms3d: status"
[ "$(run_in "$models" --info slow/bar.ms3d bar.ms3d)" = 0 ] || fail "--info: status"
diff - "$work/out" <<'LINES' || fail "--info's lines"
slow/bar.ms3d: binary 4, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 1 fps
slow/bar.ms3d: --fps 24 plays it at 24 frames a second
bar.ms3d: binary 4, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps
LINES
# --info says the file's own rate, whatever --fps asks the others to play it at.
[ "$(run_in "$models" --info --fps 24 slow/bar.ms3d)" = 0 ] || fail "--info --fps: status"
grep -qx 'slow/bar.ms3d: binary 4, .*, 21 frames at 1 fps' "$work/out" || fail "--info --fps's line"
while IFS='|' read -r output arguments; do
    # shellcheck disable=SC2086
    [ "$(run_in "$models/slow" -q --fps 24 -o "$output" $arguments bar.ms3d)" = 0 ] ||
        fail "$output: at --fps 24"
    # shellcheck disable=SC2086
    [ "$(run_in "$models" -q -o "$output" $arguments bar.ms3d)" = 0 ] || fail "$output: at 24"
    cmp -s "$models/slow/$output" "$models/$output" || fail "$output differs at --fps 24"
done <<'TABLE'
bar.webp|--lossless
bar.png|--frame 7.5
bar.glb|
bar.gltf|--frame 12
TABLE
echo "PASS: $case_name"
