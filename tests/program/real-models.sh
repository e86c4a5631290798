#!/usr/bin/env bash
# The real models kept beside the clone, each read as the built-in enterprise.txt in its window:
# every mesh read and freed, none taken as cut short.
#   real-models.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
[ -d "$fixtures/ms3d" ] || { echo "SKIP: no $fixtures/ms3d in this clone"; exit 77; }
start_x

for model in "$fixtures"/ms3d/*/; do
    name=$(basename "$model")
    folder="$work/$name"
    cp -r "$model" "$folder"
    chmod -R u+w "$folder"
    file=$(find "$folder" -maxdepth 1 -name '*.txt' | head -n 1)
    mv "$file" "$folder/enterprise.txt"
    start_viewer "$folder"
    capture_drawn "$name" 0.005
    press Escape
    expect_exit 0
    meshes=$(awk '/^Meshes:/ { print $2 }' "$folder/enterprise.txt" | tr -d '\r')
    [ "$(grep -c '^Got Indices for mesh' "$work/out")" = "$meshes" ] || fail "$name: mesh lines"
    [ "$(grep -c '^freed mesh' "$work/out")" = "$meshes" ] || fail "$name: release lines"
    grep -q 'ends early' "$work/out" && fail "$name: read as cut short"
    echo "$name: $(grep -c . "$work/out") console lines, $(coverage "$name") covered"
    sed -n '/ - /p' "$work/out"
    # Their PNG, JPEG and BMP maps load, and so do the animated ones their .ini files name.
    grep ' - ' "$work/out" && fail "$name: a colour map refused"
    true
done
echo "PASS: $case_name"
