#!/usr/bin/env bash
# Each error is one line and a status, and leaves no file behind.
#   picture-errors.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(sample_folder)
touch "$work/started"
for target in "$work/no such folder/p.png" /proc/p.png "$work/no such folder/"; do
    picture=$target
    [ "${target%/}" = "$target" ] || picture=${target}enterprise.png
    [ "$(run_in "$folder" -o "$target")" = 1 ] || fail "$target: status"
    [ "$(tail -n 1 "$work/out")" = "Cannot write picture: $picture" ] || fail "$target: $(tail -n 1 "$work/out")"
done
# A folder named as the picture is a folder of pictures: the built-in view goes into it.
mkdir "$work/a folder.png"
[ "$(run_in "$folder" -o "$work/a folder.png")" = 0 ] || fail "a folder: status"
expect_picture "$work/a folder.png/enterprise.png" 250
if [ "$(id -u)" != 0 ]; then
    mkdir "$work/read-only" && chmod 555 "$work/read-only"
    [ "$(run_in "$folder" -o "$work/read-only/p.png")" = 1 ] || fail "no permission: status"
fi
for wrong in "-o" "--output" "--output=" "-o p.png --size 15" "-o p.png --size 4097" \
    "-o p.png --size abc" "-o p.png --size 64x" "-o p.png --size" "-o p.png -o q.png"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
done
[ "$(run_in "$folder" -o p.png missing.txt)" = 1 ] || fail "missing model: status"
[ "$(cat "$work/out")" = "File Not Found : missing.txt" ] || fail "missing model: $(cat "$work/out")"
# No EGL driver at all: glvnd finds no vendor library.
status=0
(cd "$folder" && env -u DISPLAY __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json \
    "${viewer_env[@]}" "$brontavel" -o p.png >"$work/out" 2>"$work/err") || status=$?
[ "$status" = 1 ] || fail "no EGL: status $status"
grep -q '^No offscreen GL context: ' "$work/out" || fail "no EGL: $(cat "$work/out")"
expect_no_files "$folder"
echo "PASS: $case_name"
