#!/usr/bin/env bash
# Model files written back as a user writes them, with no display: each text and binary model into
# FILE.txt and FILE.ms3d, and each of those into the other, draws byte for byte the source's
# pictures; a file written into another folder still finds its maps; the console is the model's
# read lines, and -q says nothing. The real models of the shared fixtures too, when present.
#   model-files.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

m=$work/m
mkdir -p "$m"
for kind in pillar bar bob posed floor; do mkdir "$m/$kind" && "$make_model" "$kind" "$m/$kind" >/dev/null; done
for kind in starship pillar bar; do mkdir "$m/binary-$kind" && "$make_model" binary "$kind" "$m/binary-$kind" >/dev/null; done
mkdir "$m/sample" && cp "$assets"/enterprise.txt "$assets"/*.tga "$m/sample/"
sources=("$m"/*/*.txt "$m"/binary-*/*.ms3d)
# The shared models are read in place; the written files go beside copies of them.
if [ -d "$fixtures/ms3d" ]; then
    cp -r "$fixtures/ms3d" "$work/shared"
    while IFS= read -r -d '' model; do sources+=("$model"); done < <(find "$work/shared" -name '*.txt' -print0)
else
    echo "no $fixtures/ms3d: the shared models are not written back"
fi

# expect_same_pictures SOURCE WRITTEN: the two draw the same pictures, at the start, turned, framed
# tightly, and at a frame of their animation (a usage error for both when they have no such frame).
expect_same_pictures() {
    local options status
    for options in "" "--yaw 30 --pitch -20 --fit --size 96" "--frame 6.5 --yaw 60 --no-maps"; do
        # shellcheck disable=SC2086
        status=$(run_status -o "$work/source.png" $options "$1")
        # shellcheck disable=SC2086
        [ "$(run_status -o "$work/written.png" $options "$2")" = "$status" ] || fail "$2 $options: picture status"
        [ "$status" = 0 ] || continue
        cmp -s "$work/source.png" "$work/written.png" || fail "$2 $options: not the picture of $1"
        rm -f "$work/source.png" "$work/written.png"
    done
}

for source in "${sources[@]}"; do
    case $source in *twin.txt) continue ;; esac
    folder=$(dirname "$source")
    for first in txt ms3d; do
        second=$([ "$first" = txt ] && echo ms3d || echo txt)
        written=$folder/written-$$.$first
        [ "$(run_status -o "$written" "$source")" = 0 ] || fail "$source -> .$first: status"
        [ -s "$work/err" ] && fail "$source -> .$first: wrote to standard error: $(cat "$work/err")"
        grep -q '^freed mesh 0$' "$work/out" || fail "$source -> .$first: not the read's lines"
        expect_same_pictures "$source" "$written"
        [ "$(run_status -q -o "$folder/again-$$.$second" "$written")" = 0 ] || fail "$written -> .$second: status"
        [ -s "$work/out" ] && fail "-q: $(cat "$work/out")"
        expect_same_pictures "$source" "$folder/again-$$.$second"
        # From another folder, its maps' names lead back to them.
        mkdir -p "$work/elsewhere/deeper"
        [ "$(run_status -q -o "$work/elsewhere/deeper/moved.$first" "$source")" = 0 ] || fail "$source -> elsewhere: status"
        expect_same_pictures "$source" "$work/elsewhere/deeper/moved.$first"
        rm -f "$written" "$folder/again-$$.$second"
    done
done
echo "PASS: $case_name"
