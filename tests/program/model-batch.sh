#!/usr/bin/env bash
# A folder of model files from one --txt or --ms3d run: each model's file named and placed as its
# picture is, byte for byte the file a run of its own writes at that path, with the same console,
# the models that fail said and the others written; each draws its source's picture, its maps
# found from the folder it was written to.
#   model-batch.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

m=$work/m
mkdir -p "$m/other"
"$make_model" pillar "$m"
"$make_model" bar "$m"
"$make_model" binary starship "$m/other" >/dev/null && rm "$m/other/starship-twin.txt"
cp "$m/enterprise.txt" "$m/pillar.txt"
cp "$m/enterprise.txt" "$m/other/bar.txt"
list=(pillar.txt bar.txt missing.txt other/bar.txt enterprise.txt pillar.txt other/starship.ms3d)
names=(pillar bar - bar-2 enterprise pillar-2 starship)

# expect_same_picture SOURCE WRITTEN
expect_same_picture() {
    [ "$(run_in "$m" -o "$work/source.png" --yaw 20 "$1")" = 0 ] || fail "$1: picture status"
    [ "$(run_in "$m" -o "$work/written.png" --yaw 20 "$2")" = 0 ] || fail "$2: picture status"
    cmp -s "$work/source.png" "$work/written.png" || fail "$2: not the picture of $1"
}

for extension in txt ms3d; do
    # Each model alone, at the path the batch writes it.
    rm -rf "$work/batch" "$work/single" && mkdir "$work/single" "$work/batch"
    : >"$work/separate.console"
    for i in "${!list[@]}"; do
        name=${names[$i]}
        [ "$name" = - ] && name=missing
        status=$(run_in "$m" -o "$work/batch/$name.$extension" "${list[$i]}")
        [ "$status" = 0 ] || [ "${names[$i]}" = - ] || fail "${list[$i]}: status $status"
        awk -v owner="${list[$i]}: " '/^(Got Indices for mesh [0-9]+|freed mesh [0-9]+|)$/ { print; next }
            { print owner $0 }' "$work/out" >>"$work/separate.console"
        [ "${names[$i]}" = - ] && continue
        mv "$work/batch/$name.$extension" "$work/single/"
    done
    rmdir "$work/batch"
    # shellcheck disable=SC2086
    [ "$(run_in "$m" -o "$work/batch/" --$extension "${list[@]}")" = 1 ] || fail "--$extension: status"
    [ -s "$work/err" ] && fail "--$extension: wrote to standard error: $(cat "$work/err")"
    diff "$work/separate.console" "$work/out" || fail "--$extension: not the console of separate runs"
    [ "$(ls "$work/batch" | xargs)" = "$(ls "$work/single" | xargs)" ] || fail "--$extension: wrote $(ls "$work/batch" | xargs)"
    for i in "${!list[@]}"; do
        name=${names[$i]}
        [ "$name" = - ] && continue
        cmp -s "$work/single/$name.$extension" "$work/batch/$name.$extension" || fail "--$extension: $name is not its own run's"
        expect_same_picture "${list[$i]}" "$work/batch/$name.$extension"
    done
    # A folder named keeps its layout below the batch's folder.
    [ "$(run_in "$work" -q -o "tree-$extension/" --$extension -r m)" = 0 ] || fail "--$extension -r m: status"
    [ "$(cd "$work/tree-$extension" && find . -type f | sort | xargs)" = \
        "./bar.$extension ./enterprise.$extension ./other/bar.$extension ./other/starship.$extension ./pillar.$extension" ] ||
        fail "--$extension m: wrote $(cd "$work/tree-$extension" && find . -type f | sort | xargs)"
    expect_same_picture other/starship.ms3d "$work/tree-$extension/other/starship.$extension"
    expect_same_picture other/bar.txt "$work/tree-$extension/other/bar.$extension"
done
echo "PASS: $case_name"
