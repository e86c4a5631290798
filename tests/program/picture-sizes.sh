#!/usr/bin/env bash
# The sample's picture at the window's size and at two others: the same view, resized.
#   picture-sizes.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(sample_folder)
for size in "" 64 1024; do
    [ "$(run_in "$folder" -o "sample$size.png" ${size:+--size "$size"})" = 0 ] || fail "--size $size: status"
    diff <(sample_console) "$work/out" || fail "--size $size: console lines differ"
    [ -s "$work/err" ] && fail "--size $size: wrote to standard error"
    expect_picture "$folder/sample$size.png" "${size:-250}"
done
# The same, with the options spelled the other ways and the model named.
[ "$(run_in "$folder" --output=named.png --size=64 enterprise.txt)" = 0 ] || fail "--output=: status"
expect_picture "$folder/named.png" 64
echo "PASS: $case_name"
