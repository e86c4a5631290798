#!/usr/bin/env bash
# glTF files as a user makes them, with no display: a binary FILE.glb and a JSON FILE.gltf of a
# model, and of the built-in one, each said on the console as its picture is; the same bytes from
# every run; and a folder of them from one --glb run, byte for byte the files runs of their own
# write, with the same console, the models that fail said and the others written.
#   gltf-files.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

m=$work/m
mkdir -p "$m/other"
"$make_model" pillar "$m"
"$make_model" bar "$m"
cp "$m/enterprise.txt" "$m/pillar.txt"
cp "$m/enterprise.txt" "$m/other/bar.txt"
cp "$assets"/enterprise.txt "$assets"/*.tga "$work/"
mkdir "$work/sample" && mv "$work/enterprise.txt" "$work"/*.tga "$work/sample/"
# Each file's console is its picture's: the reading's lines, a missing map said, the release.
for run in "$work/sample:" "$work/sample:enterprise.txt" "$m:bar.txt" "$m:other/bar.txt"; do
    folder=${run%%:*} model=${run#*:}
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o "$work/p.png" $model)" = 0 ] || fail "$run: picture status"
    cp "$work/out" "$work/picture-out"
    for file in m.glb m.gltf; do
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" -o "$work/$file" $model)" = 0 ] || fail "$run, $file: status"
        diff "$work/picture-out" "$work/out" || fail "$run, $file: not the picture's lines"
        [ -s "$work/err" ] && fail "$run, $file: wrote to standard error: $(cat "$work/err")"
    done
    [ "$(head -c 4 "$work/m.glb")" = glTF ] || fail "$run: not a binary glTF file"
    grep -q '"version": "2.0"' "$work/m.gltf" || fail "$run: not a glTF 2.0 file"
    grep -q '"uri": "data:application/octet-stream;base64,' "$work/m.gltf" || fail "$run: no buffer inside"
    cp "$work/m.glb" "$work/first.glb"
    # shellcheck disable=SC2086
    run_in "$folder" -o "$work/m.glb" $model >/dev/null
    cmp -s "$work/first.glb" "$work/m.glb" || fail "$run: not the same bytes twice"
done
grep -qx "File not found - other/pillar.tga" "$work/picture-out" || fail "the missing map: $(cat "$work/picture-out")"
[ "$(run_in "$work/sample" -q -o "$work/quiet.glb")" = 0 ] && [ ! -s "$work/out" ] || fail "-q: $(cat "$work/out")"
# A folder of them from one run.
list=(pillar.txt bar.txt missing.txt other/bar.txt enterprise.txt pillar.txt)
names=(pillar bar - bar-2 enterprise pillar-2)
expect_batch_as_separate_runs "$m" glb "" --glb
expect_batch_as_separate_runs "$m" glb "--no-maps" --glb
echo "PASS: $case_name"
