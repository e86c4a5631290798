#!/usr/bin/env bash
# Each error is one line and a status, and leaves no file behind.
#   picture-errors.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(sample_folder)
touch "$work/started"
touch "$work/a file"
for target in "$work/no such folder/p.png" /proc/p.png "$work/a file/"; do
    picture=$target reason="No such file or directory"
    [ "${target%/}" = "$target" ] || picture=${target}enterprise.png reason="Not a directory"
    [ "$(run_in "$folder" -o "$target")" = 1 ] || fail "$target: status"
    [ "$(tail -n 1 "$work/out")" = "Cannot write picture: $picture: $reason" ] ||
        fail "$target: $(tail -n 1 "$work/out")"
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
# No EGL driver at all: glvnd finds no vendor library. The context is made while the first model
# is read, yet its one line is all that is said, whether the model reads, is missing, or is one of
# a batch.
for arguments in "-o p.png" "-o p.png missing.txt" "-o pics/ enterprise.txt missing.txt"; do
    status=0
    # shellcheck disable=SC2086
    (cd "$folder" && env -u DISPLAY __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json \
        "${viewer_env[@]}" "$brontavel" $arguments >"$work/out" 2>"$work/err") || status=$?
    [ "$status" = 1 ] || fail "no EGL, $arguments: status $status"
    [ "$(wc -l <"$work/out")" = 1 ] && grep -q '^No offscreen GL context: ' "$work/out" ||
        fail "no EGL, $arguments: $(cat "$work/out")"
    expect_no_files "$folder"
done
echo "PASS: $case_name"
