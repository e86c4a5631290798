#!/usr/bin/env bash
# --info: a line per model, as the models were written; the folder's models in natural order;
# a model that cannot be read gets its line and the status 1. Nothing is drawn.
#   picture-info.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

models=$work/models
mkdir -p "$models"
"$make_model" pillar "$models"
"$make_model" bar "$models"
"$make_model" floor "$models"
"$make_model" posed "$models"
"$make_model" binary bar "$models"
rm "$models/pillar.tga" "$models/bar-twin.txt"
[ "$(run_in "$models" --info enterprise.txt floor.txt bar.ms3d . missing.txt)" = 1 ] || fail "status"
diff - "$work/out" <<'LINES' || fail "the lines"
enterprise.txt: text, 1 mesh, 256 triangles, 1 material, 0 joints, still; 1 colour map missing
floor.txt: text, 1 mesh, 2 triangles, 1 material, 0 joints, still; 1 colour map missing
bar.ms3d: binary 4, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps; 1 colour map missing
./bar.ms3d: binary 4, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps; 1 colour map missing
./bar.txt: text, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps; 1 colour map missing
./enterprise.txt: text, 1 mesh, 256 triangles, 1 material, 0 joints, still; 1 colour map missing
./floor.txt: text, 1 mesh, 2 triangles, 1 material, 0 joints, still; 1 colour map missing
./posed.txt: text, 1 mesh, 256 triangles, 1 material, 1 joint, still; 1 colour map missing
LINES
grep -qx 'missing.txt: File Not Found : missing.txt' "$work/err" || fail "the missing model: $(cat "$work/err")"
grep -qx './bar.ms3d: File not found - ./pillar.tga' "$work/err" || fail "the missing map: $(cat "$work/err")"
[ "$(find "$models" -name '*.png' | wc -l)" = 0 ] || fail "a picture was made"
echo "PASS: $case_name"
