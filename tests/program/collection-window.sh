#!/usr/bin/env bash
# -r in the window: a collection's models walked depth first in natural order, a folder's files
# before its folders', hidden folders passed by, a folder linked twice walked once; each titled by
# its path below the folder named, and its problem lines said with its path as given.
#   collection-window.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/collection.sh"
make_collection "$work/skins"
count=${#collection_models[@]}
start_x
start_viewer "$work" "Brontavel - top\\.txt \\(1/$count\\)" -r skins
# A step's title is set once the next model is shown, which a busy machine may take a while to do.
expect_title() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$window")" = "$1" ] && return 0
        sleep 0.1
    done
    fail "title '$(xdotool getwindowname "$window")', expected '$1'"
}
for i in $(seq 1 "$count") 1; do
    expect_title "Brontavel - ${collection_models[$(((i - 1) % count))]} ($(((i - 1) % count + 1))/$count)"
    press Right
done
press Escape
expect_exit 0
grep -qxF 'skins/Bright/Hold/End/Tap Note.txt: Mesh 0: material 5 does not exist' "$work/out" ||
    fail "the problem line does not say whose"
grep -q 'secret\|Not a model' "$work/out" && fail "a hidden folder or a note was read"
# Without -r the folder is its own files alone, titled as before.
start_viewer "$work" 'Brontavel - top\.txt' skins
press Right
[ "$(xdotool getwindowname "$window")" = "Brontavel - top.txt" ] || fail "without -r: $(xdotool getwindowname "$window")"
press Escape
expect_exit 0
echo "PASS: $case_name"
