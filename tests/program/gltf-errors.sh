#!/usr/bin/env bash
# A glTF file's bad requests are usage errors that write nothing: --glb but into a folder (or a
# FILE.glb), --glb with --clip, and the options of pictures and clips with a glTF file. A path
# that cannot be written says so, exits 1 and leaves nothing; a model that cannot be read fails
# as its picture would.
#   gltf-errors.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

mkdir -p "$work/m"
"$make_model" bar "$work/m"
cp "$assets"/enterprise.txt "$assets"/*.tga "$work/m/"
touch "$work/started"
for wrong in "--glb bar.txt" "-o p.png --glb bar.txt" "-o c.webp --glb bar.txt" \
    "-o p-##.png --glb bar.txt" "-o m.gltf --glb bar.txt" "-o out/ --glb --clip bar.txt" \
    "-o m.glb --lossless bar.txt" "-o m.glb --frames 1:3 bar.txt" "-o m.gltf --fit bar.txt" \
    "-o m.glb --size 250 bar.txt" "-o out/ --glb --size 64 bar.txt" "-o m.glb --glb --glb bar.txt" \
    "-o m.obj bar.txt" "-o m.glb bar.txt enterprise.txt"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
    expect_no_files "$work/m"
    [ -e "$work/m/out" ] && fail "$wrong: a folder was made"
done
[ "$(run_in "$work/m" -o m.glb --size 250 bar.txt)" = 2 ] || fail "--size: status"
[ "$(cat "$work/err")" = "brontavel: --size is for pictures and clips: a glTF file takes none
Try 'brontavel --help'." ] || fail "--size: $(cat "$work/err")"
# An unwritable path says so before the model is read, exits 1 and leaves nothing behind.
for target in "$work/no such folder/m.glb" /proc/m.glb "$work/no such folder/m.gltf"; do
    [ "$(run_in "$work/m" -o "$target" bar.txt)" = 1 ] || fail "$target: status"
    [ "$(cat "$work/out")" = "Cannot write glTF file: $target: No such file or directory" ] ||
        fail "$target: $(cat "$work/out")"
done
if [ "$(id -u)" != 0 ]; then
    mkdir "$work/read-only" && chmod 555 "$work/read-only"
    [ "$(run_in "$work/m" -o "$work/read-only/m.glb" bar.txt)" = 1 ] || fail "no permission: status"
fi
expect_no_files "$work/m"
[ -e "$work/no such folder" ] && fail "a folder was made"
# A model that cannot be read fails as its picture would, with the same lines, and leaves nothing.
expect_unread_as_pictures "$work/m" m.glb m.gltf
echo "PASS: $case_name"
