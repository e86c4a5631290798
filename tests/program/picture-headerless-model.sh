#!/usr/bin/env bash
# A file that opens with its meshes, whose joint has one key, at frame 1, standing the bar up:
# its picture is its "Frames: 0" twin's, in that pose; --frame goes no further than 1. Read as
# the built-in enterprise.txt, it draws its meshes as they stand, with nothing reported.
#   picture-headerless-model.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

mkdir "$work/posed"
"$make_model" posed "$work/posed"
sed '1i Frames: 0\nFrame: 1' "$work/posed/posed.txt" >"$work/posed/twin.txt"
[ "$(run_in "$work/posed" -o posed.png posed.txt)" = 0 ] || fail "status"
diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "console lines differ"
[ "$(run_in "$work/posed" -o twin.png twin.txt)" = 0 ] || fail "twin: status"
cmp -s "$work/posed/posed.png" "$work/posed/twin.png" || fail "not the picture of its twin"
read -r w h x y <<<"$("$convert" "$work/posed/posed.png" -alpha extract -threshold 50% -format '%@' info: | tr 'x+' '  ')"
check "$h > 3 * $w" "the bar stands in its pose at frame 1 (${w}x$h)"
[ "$(run_in "$work/posed" -o one.png --frame 1 posed.txt)" = 0 ] || fail "--frame 1: status"
cmp -s "$work/posed/posed.png" "$work/posed/one.png" || fail "--frame 1 is not the pose"
for wrong in 1.5 2; do
    [ "$(run_in "$work/posed" -o p.png --frame "$wrong" posed.txt)" = 2 ] || fail "--frame $wrong: status"
done
mv "$work/posed/posed.txt" "$work/posed/enterprise.txt"
[ "$(run_in "$work/posed" -o built-in.png)" = 0 ] || fail "enterprise.txt: status"
diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "enterprise.txt: console lines differ"
read -r width height channels mean corner centre <<<"$(picture_facts "$work/posed/built-in.png")"
check "$mean > 0.01" "enterprise.txt: the bar is drawn (alpha mean $mean)"
echo "PASS: $case_name"
