#!/usr/bin/env bash
# A name longer than the old 31-character cut, with spaces, loads whole.
#   long-colour-map.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
name="the pillar's colour maps, named at length.tga"
mv "$folder/pillar.tga" "$folder/$name"
sed -i "s/\"pillar.tga\"/\"$name\"/" "$folder/enterprise.txt"
start_viewer "$folder"
capture textured
expect_pixel textured 125 85 230 30 30
press Escape
expect_exit 0
grep -q ' - ' "$work/out" && fail "the colour map was refused"
echo "PASS: $case_name"
