#!/usr/bin/env bash
# The meshes without their materials (kept in a file of their own): drawn, in white.
#   meshes-only.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
sed -i '/^Materials:/,$d' "$folder/enterprise.txt"
start_viewer "$folder"
capture_drawn frame 0.05
press Escape
expect_exit 0
diff <(printf 'Got Indices for mesh 0\n\nMesh 0: material 0 does not exist\nfreed mesh 0\n') \
    "$work/out" || fail "console lines differ"
echo "PASS: $case_name"
