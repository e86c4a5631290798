#!/usr/bin/env bash
# A map's line names it by the path it is read at, the file's backslashes shown as the slashes
# they are read as, and a map that cannot be read is said once for a model however many of its
# materials name it: in a picture, a batch, a glTF file, --info and the window. The built-in
# model, run with no MODEL, says it as it always has: for each material, as its file names it.
#   map-lines.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder=$(pillar_folder)
"$make_model" binary pillar "$folder" >/dev/null
echo "not an image" >"$folder/bad.tga"
# The pillar's material twice more, each naming the missing sub\missing.tga.
awk '/^Materials: / { print "Materials: 3"; copying = 1; next }
    copying && /^$/ { gsub(/"pillar.tga"/, "\"sub\\\\missing.tga\"", block); printf "%s%s", block, block; copying = 0 }
    copying { block = block $0 "\n" } { print }' "$folder/enterprise.txt" >"$folder/twice.txt"
grep -c 'sub\\missing.tga' "$folder/twice.txt" | grep -qx 2 || fail "twice.txt names the map $(grep -c 'sub\\missing.tga' "$folder/twice.txt") times"
# The binary pillar's map stored as .\bad.tga, a file beside it that is no image.
perl -0777 -pe 's/pillar\.tga\x00/.\\bad.tga\x00\x00/' "$folder/pillar.ms3d" >"$folder/dot.ms3d"
missing='File not found - sub/missing.tga'
while IFS='|' read -r options expected; do
    rm -rf "$folder/out"
    # shellcheck disable=SC2086
    run_in "$folder" $options >/dev/null
    diff <(printf '%b' "$expected") <(grep -h -e ' - ' "$work/out" "$work/err") || fail "$options: the map's lines"
done <<CASES
-o out.png twice.txt|$missing\n
-o out/ twice.txt dot.ms3d|twice.txt: $missing\ndot.ms3d: Unsupported image type - ./bad.tga\n
-o out.glb twice.txt|$missing\n
--info twice.txt|$missing\n
-o out.png dot.ms3d|Unsupported image type - ./bad.tga\n
CASES
# The built-in model: each material's line, as its file names the map.
cp "$folder/twice.txt" "$folder/enterprise.txt"
builtin='File not found - sub\\missing.tga\nFile not found - sub\\missing.tga\n'
for options in "-o out.png" "-o out.glb" "--info"; do
    # shellcheck disable=SC2086
    run_in "$folder" $options >/dev/null
    diff <(printf '%b' "$builtin") <(grep -h -e ' - ' "$work/out" "$work/err") || fail "built-in $options: the map's lines"
done
start_x
start_viewer "$folder"
capture_drawn frame 0.02
press Escape
expect_exit 0
diff <(printf '%b' "$builtin") <(grep -e ' - ' "$work/out") || fail "the built-in window: the map's lines"
start_viewer "$folder" "Brontavel - twice.txt" twice.txt
capture_drawn named 0.02
press Escape
expect_exit 0
diff <(echo "$missing") <(grep -e ' - ' "$work/out") || fail "the window: the map's lines"
echo "PASS: $case_name"
