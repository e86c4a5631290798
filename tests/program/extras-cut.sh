#!/usr/bin/env bash
# A binary model whose file stops three bytes into the vertex extras after its joints, as many
# files made by other programs stop, draws as it is: its picture, its thumbnail (the desktop's
# command line) and --info each say one line, exit 0, and draw what the whole file draws.
#   extras-cut.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder="$work/models"
mkdir "$folder"
"$make_model" binary bar "$folder" >/dev/null
"$make_model" binary cut-bar "$folder" >/dev/null
[ $(($(stat -c %s "$folder/bar.ms3d") - $(stat -c %s "$folder/cut-bar.ms3d"))) -gt 3 ] ||
    fail "the cut file is not shorter"
line="Model file ends early, in its extras after the joints: cut-bar.ms3d"
thumbnail=(--size 128 --yaw 30 --pitch 20 --fit --no-maps)
while IFS='|' read -r what options; do
    for model in bar cut-bar; do
        # shellcheck disable=SC2086
        status=$(run_in "$folder" -o "$work/$model-$what.png" $options "$model.ms3d")
        [ "$status" = 0 ] || fail "$model, $what: status $status"
        problems=$(grep -v -e '^Got Indices for mesh [0-9]*$' -e '^freed mesh [0-9]*$' -e '^$' "$work/out" || true)
        expected=''
        [ "$model" = cut-bar ] && expected=$line
        [ "$problems" = "$expected" ] || fail "$model, $what: lines '$problems'"
    done
    cmp -s "$work/bar-$what.png" "$work/cut-bar-$what.png" || fail "$what: not the whole file's picture"
done <<CASES
picture|
thumbnail|${thumbnail[*]}
CASES
# --info: the same line, and the model's own line, and exit 0.
[ "$(run_in "$folder" --info cut-bar.ms3d)" = 0 ] || fail "--info: status"
diff <(echo "$line") "$work/err" || fail "--info: its problem lines"
grep -q '^cut-bar.ms3d: binary 4, ' "$work/out" || fail "--info: $(cat "$work/out")"
echo "PASS: $case_name"
