#!/usr/bin/env bash
# A picture file holds one model: several, named or in a folder, need a folder of pictures.
# --frame takes a decimal number as --yaw does, with one model or many, window or picture.
#   picture-batch-arguments.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

mkdir -p "$work/m/two" "$work/m/one"
"$make_model" bar "$work/m"
"$make_model" pillar "$work/m/two"
cp "$work/m/bar.txt" "$work/m/two/"
"$make_model" pillar "$work/m/one"
for wrong in "-o p.png bar.txt two/enterprise.txt" "-o p.png two" "--output=p.png bar.txt bar.txt"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
    head -n 1 "$work/err" | grep -q "^brontavel: several models need a folder for --output (DIR/), not '" ||
        fail "$wrong: $(head -n 1 "$work/err")"
    [ -e "$work/m/p.png" ] && fail "$wrong: a picture was written"
done
for wrong in "--frame 0x2 bar.txt" "--frame 1e0 bar.txt" "--frame=2E0 bar.txt" "--frame 0x2" \
    "-o p.png --frame 1e0 bar.txt" "-o pics/ --frame 0x2 bar.txt two" "--frame 1e0 bar.txt two"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
    [ -e "$work/m/p.png" ] || [ -e "$work/m/pics" ] && fail "$wrong: a picture was written"
done
[ "$(run_in "$work/m" -o p.png --frame +2. bar.txt)" = 0 ] || fail "--frame +2.: status"
[ "$(run_in "$work/m" -o p.png one)" = 0 ] || fail "a folder of one model: status"
echo "PASS: $case_name"
