#!/usr/bin/env bash
# Each usage error names what is wrong in one line, then where help is; nothing goes to
# standard output, and the status is 2. A frame the model lacks is found once it is read, and
# what the read said is not shown either.
#   usage-errors.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$(pillar_folder)
"$make_model" bar "$folder"
"$make_model" posed "$folder"
while IFS='|' read -r arguments first; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" $arguments)" = 2 ] || fail "$arguments: status"
    expect_usage_error "$arguments"
    [ "$(head -n 1 "$work/err")" = "brontavel: $first" ] || fail "$arguments: $(head -n 1 "$work/err")"
done <<'TABLE'
--bogus|unknown option '--bogus'
-x bar.txt|unknown option '-x'
--size 0|--size takes 16 to 4096, not '0'
-o p.png --size 5000|--size takes 16 to 4096, not '5000'
--yaw 1e3|--yaw takes a decimal number of degrees, not '1e3'
--pitch=inf|--pitch takes a decimal number of degrees, not 'inf'
--frame 0x2 bar.txt|--frame takes a decimal number from 1, not '0x2'
-o p.png --frame 99999 bar.txt|--frame 99999: bar.txt has 21 frames
-o p.png --frame 2 posed.txt|--frame 2: posed.txt has 0 frames
-o p.png --frame 31|--frame 31: enterprise.txt has 30 frames
-o|--output needs a value
--output=|--output needs a value
--frame|--frame needs a value
--yaw 1 --yaw 2|--yaw given twice
-o p.png --output q.png|--output given twice
-o p.png bar.txt enterprise.txt|several models need a folder for --output (DIR/), not 'p.png'
--info -o p.png bar.txt|--info makes no picture, so it takes no --output
--fps 0 bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not '0'
--fps=-24 bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not '-24'
--fps -3 bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not '-3'
--fps 0.0 bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not '0.0'
--fps 1000.5 bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not '1000.5'
--fps fast bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not 'fast'
--fps 2e1 bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not '2e1'
-o c.webp --fps nan bar.txt|--fps takes a decimal number of frames a second, more than 0 and up to 1000, not 'nan'
--fps|--fps needs a value
--fps 24 --fps 12 bar.txt|--fps given twice
TABLE
[ -e "$folder/p.png" ] && fail "a usage error wrote a picture"
# After "--" every argument is a model, whatever it begins with.
cp "$folder/bar.txt" "$folder/-bar.txt"
[ "$(run_in "$folder" -o p.png -- -bar.txt)" = 0 ] || fail "--: status"
[ "$(run_status --help)" = 0 ] && [ -s "$work/out" ] && [ ! -s "$work/err" ] || fail "--help"
echo "PASS: $case_name"
