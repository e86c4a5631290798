#!/usr/bin/env bash
# -r with --output DIR/: each model of a collection written at its path below the folder named,
# the folders made as they are needed, each picture (and clip) byte for byte its own run's, and
# the console the separate runs' with each problem line beginning with its model's path. Models
# named themselves keep DIR/NAME.png beside them. Clips and glTF files go where pictures go.
#   collection-batch.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/collection.sh"
make_collection "$work/skins"

# own_run MODEL OUTPUT: the model's picture or clip from a run of its own, into OUTPUT; its
# console, problem lines owned by the model, appended to separate.console.
own_run() {
    local status
    status=$(run_in "$work" -o "$2" "$1")
    [ "$status" = 0 ] || fail "$1: status $status"
    awk -v owner="$1: " '/^(Got Indices for mesh [0-9]+|freed mesh [0-9]+|)$/ { print; next }
        { print owner $0 }' "$work/out" >>"$work/separate.console"
}

: >"$work/separate.console"
for model in "${collection_models[@]}"; do
    own_run "skins/$model" "$work/single.png"
    mkdir -p "$work/expected/$(dirname "$model")"
    mv "$work/single.png" "$work/expected/${model%.txt}.png"
done
[ "$(run_in "$work" -r -o pictures/ skins)" = 0 ] || fail "-r -o pictures/: status"
diff "$work/separate.console" "$work/out" || fail "not the console of separate runs"
(cd "$work/expected" && find . -type f | sort) >"$work/expected.list"
(cd "$work/pictures" && find . -type f | sort) >"$work/written.list"
diff "$work/expected.list" "$work/written.list" || fail "not the collection's paths"
while read -r picture; do
    cmp -s "$work/expected/$picture" "$work/pictures/$picture" || fail "$picture is not its own run's"
done <"$work/expected.list"

# Named ones and found ones together, into a folder two deep that is not there: found ones at
# their paths, named ones under their names, a name used twice numbered.
[ "$(run_in "$work" -r -o made/here/ skins/top.txt skins/Bright/Hold)" = 0 ] || fail "mixed: status"
[ "$(cd "$work/made/here" && find . -type f | sort | xargs)" = "./End/Tap Note.png ./Tap Note.png ./top.png" ] ||
    fail "mixed: wrote $(cd "$work/made/here" && find . -type f | xargs)"
cmp -s "$work/expected/top.png" "$work/made/here/top.png" || fail "mixed: top.png"
cmp -s "$work/expected/Bright/Hold/End/Tap Note.png" "$work/made/here/End/Tap Note.png" || fail "mixed: End"
[ "$(run_in "$work" -o twice/ "skins/Bright/Tap Note.txt" "skins/Bright/Hold/Tap Note.txt")" = 0 ] ||
    fail "twice: status"
[ "$(ls "$work/twice" | xargs)" = "Tap Note-2.png Tap Note.png" ] || fail "twice: $(ls "$work/twice" | xargs)"

# Clips go where the pictures go.
: >"$work/separate.console"
for model in "Bright/Hold/Tap Note.txt" "Bright/Hold/End/Tap Note.txt"; do
    own_run "skins/$model" "$work/single.webp"
    mkdir -p "$work/clips-expected/$(dirname "$model")"
    mv "$work/single.webp" "$work/clips-expected/${model%.txt}.webp"
done
[ "$(run_in "$work" -r -o clips/ --clip skins/Bright/Hold)" = 0 ] || fail "clips: status"
cmp -s "$work/clips-expected/Bright/Hold/Tap Note.webp" "$work/clips/Tap Note.webp" || fail "clips: Tap Note"
cmp -s "$work/clips-expected/Bright/Hold/End/Tap Note.webp" "$work/clips/End/Tap Note.webp" || fail "clips: End"
diff "$work/separate.console" "$work/out" || fail "clips: not the console of separate runs"

# glTF files too.
for model in "Bright/Hold/Tap Note.txt" "Bright/Hold/End/Tap Note.txt"; do
    [ "$(run_in "$work" -o "$work/single.glb" "skins/$model")" = 0 ] || fail "$model: glTF status"
    mv "$work/single.glb" "$work/$(basename "$(dirname "$model")").glb"
done
[ "$(run_in "$work" -r -o gltf/ --glb skins/Bright/Hold)" = 0 ] || fail "glTF: status"
[ "$(cd "$work/gltf" && find . -type f | sort | xargs)" = "./End/Tap Note.glb ./Tap Note.glb" ] ||
    fail "glTF: wrote $(cd "$work/gltf" && find . -type f | xargs)"
cmp -s "$work/Hold.glb" "$work/gltf/Tap Note.glb" || fail "glTF: Tap Note"
cmp -s "$work/End.glb" "$work/gltf/End/Tap Note.glb" || fail "glTF: End"

# A folder walked that holds no model below it says so, as a folder without -r does.
mkdir -p "$work/bare/.hidden" "$work/bare/empty"
cp "$work/skins/top.txt" "$work/bare/.hidden/"
[ "$(run_in "$work" -r -o none/ bare)" = 1 ] || fail "bare: status"
diff <(echo "No model files in folder: bare") "$work/out" || fail "bare: console"

# Without -r, a folder whose models are all in folders below it says so and names -r, and adds
# nothing; one whose folders hold none below them, or only hidden ones, says what it always said.
mkdir -p "$work/shelf"
mv "$work/skins" "$work/shelf/skins"
hint="No model files in folder, only in folders below it (-r reads them)"
while IFS='|' read -r status folders expected; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work" -o hinted/ $folders)" = "$status" ] || fail "$folders: status"
    diff <(printf '%b' "$expected") <(grep -v -e '^Got Indices for mesh [0-9]*$' -e '^freed mesh [0-9]*$' -e '^$' "$work/out") ||
        fail "$folders: console"
done <<CASES
1|shelf|$hint: shelf\n
1|bare shelf|No model files in folder: bare\n$hint: shelf\n
0|shelf shelf/skins|$hint: shelf\n
1|bare/empty|No model files in folder: bare/empty\n
CASES
[ "$(ls "$work/hinted" | xargs)" = top.png ] || fail "hinted: wrote $(ls "$work/hinted" | xargs)"
echo "PASS: $case_name"
