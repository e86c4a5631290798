#!/usr/bin/env bash
# A text model file written from a text model, saved as enterprise.txt in a fresh folder, is read
# by the default path, as the viewer reads it with no argument: the picture drawn there with no
# argument, and its console, are the source enterprise.txt's, whether the file was written from
# the built-in model or from the same file named, or through a binary model.
#   model-default-path.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

mkdir -p "$work/sample" "$work/pillar" "$work/starship"
cp "$assets"/enterprise.txt "$assets"/*.tga "$work/sample/"
"$make_model" pillar "$work/pillar"
"$make_model" starship "$work/starship"
n=0
for source in sample pillar starship; do
    [ "$(run_in "$work/$source" -o "$work/source.png")" = 0 ] || fail "$source: picture status"
    cp "$work/out" "$work/source.console"
    for way in "" "enterprise.txt" "through.ms3d"; do
        n=$((n + 1))
        fresh=$work/fresh-$n
        mkdir "$fresh"
        if [ "$way" = through.ms3d ]; then
            [ "$(run_in "$work/$source" -q -o through.ms3d enterprise.txt)" = 0 ] || fail "$source: .ms3d status"
        fi
        # shellcheck disable=SC2086
        [ "$(run_in "$work/$source" -q -o "$fresh/enterprise.txt" $way)" = 0 ] || fail "$source $way: status"
        rm -f "$work/$source/through.ms3d"
        [ "$(run_in "$fresh" -o a.png)" = 0 ] || fail "$source $way: the default path's status"
        cmp -s "$work/source.png" "$fresh/a.png" || fail "$source $way: not the source's picture"
        diff "$work/source.console" "$work/out" || fail "$source $way: not the source's console"
    done
done
echo "PASS: $case_name"
