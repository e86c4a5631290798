#!/usr/bin/env bash
# Models in the modeller's binary format, in pictures and in the window, beside their text twins.
#   binary-models.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

# A model in the modeller's binary format draws exactly as its text twin and as the text model
# it was made from, at frame 1 and later, with the same console; it is taken by its first
# bytes, whatever its name.
mkdir "$work/bar"
"$make_model" bar "$work/bar"
"$make_model" binary bar "$work/bar"
cp "$work/bar/bar.ms3d" "$work/bar/bar-copy.model"
for frame in 1 6 11; do
    for model in bar.ms3d bar-copy.model bar-twin.txt bar.txt; do
        [ "$(run_in "$work/bar" -o "$model-$frame.png" --frame "$frame" "$model")" = 0 ] ||
            fail "$model, frame $frame: status"
        cp "$work/out" "$work/bar/$model.console"
        cmp -s "$work/bar/$model-$frame.png" "$work/bar/bar.ms3d-$frame.png" ||
            fail "$model, frame $frame: not the binary model's picture"
        diff "$work/bar/$model.console" "$work/bar/bar.ms3d.console" || fail "$model: console"
    done
done
[ "$(run_in "$work/bar" -o p.png --frame 21 bar.ms3d)" = 0 ] || fail "frame 21: status"
[ "$(run_in "$work/bar" -o p.png --frame 21.5 bar.ms3d)" = 2 ] || fail "frame 21.5: status"
# The window shows it and its title names it.
start_viewer "$work/bar" "Brontavel - bar.ms3d" bar.ms3d
capture_drawn window 0.05
press Escape
expect_exit 0
diff "$work/out" "$work/bar/bar.ms3d.console" || fail "window: console"
# A colour map named as on the author's machine is found by its file name beside the model,
# ignoring case: the picture is the text model's.
mkdir "$work/pillar"
"$make_model" pillar "$work/pillar"
"$make_model" binary pillar "$work/pillar"
perl -0777 -pi -e 's/pillar\.tga\x00{10}/C:\\Art\\PILLAR.TGA\x00\x00\x00/' "$work/pillar/pillar.ms3d"
grep -q 'C:.Art.PILLAR.TGA' "$work/pillar/pillar.ms3d" || fail "the colour map's name was not changed"
[ "$(run_in "$work/pillar" -o binary.png pillar.ms3d)" = 0 ] || fail "pillar.ms3d: status"
grep -q ' - ' "$work/out" && fail "pillar.ms3d: $(cat "$work/out")"
[ "$(run_in "$work/pillar" -o text.png enterprise.txt)" = 0 ] || fail "pillar: status"
cmp -s "$work/pillar/binary.png" "$work/pillar/text.png" || fail "pillar.ms3d: not the text pillar's picture"
# A text file named .ms3d is read as text; the built-in enterprise.txt always is.
cp "$work/pillar/enterprise.txt" "$work/pillar/text.ms3d"
[ "$(run_in "$work/pillar" -o named.png text.ms3d)" = 0 ] || fail "text.ms3d: status"
cmp -s "$work/pillar/named.png" "$work/pillar/text.png" || fail "text.ms3d: not the text pillar's picture"
cp "$work/pillar/pillar.ms3d" "$work/pillar/enterprise.txt"
[ "$(run_in "$work/pillar" -o builtin.png)" = 0 ] || fail "built-in: status"
grep -qx 'Model file has no triangles: enterprise.txt' "$work/out" || fail "built-in: $(cat "$work/out")"
# A version the reader does not know draws nothing, and says so in one line.
printf 'MS3D000000\x05\x00\x00\x00' >"$work/pillar/v5.ms3d"
head -c 4096 "$work/bar/bar.ms3d" | tail -c +15 >>"$work/pillar/v5.ms3d"
[ "$(run_in "$work/pillar" -o v5.png v5.ms3d)" = 0 ] || fail "version 5: status"
[ "$(cat "$work/out")" = "Model file has an unknown binary version 5: v5.ms3d" ] || fail "version 5: $(cat "$work/out")"
read -r width height channels mean corner centre <<<"$(picture_facts "$work/pillar/v5.png")"
check "$mean == 0" "version 5: alpha mean $mean"
echo "PASS: $case_name"
