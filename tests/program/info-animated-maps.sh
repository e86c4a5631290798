#!/usr/bin/env bash
# --info counts an animated map as one colour map, missing when its .ini cannot be read or a frame
# is not found, and names each frame not found.
#   info-animated-maps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder="$work/notes"
mkdir -p "$folder" && "$make_model" notes "$folder"
rm "$folder/tex/b.tga"
head='text, 1 mesh, 2 triangles, 1 material, 0 joints, still'
while IFS='|' read -r model missing err; do
    [ "$(run_in "$folder" --info "$model")" = 0 ] || fail "$model: status"
    [ "$(cat "$work/out")" = "$model: $head$missing" ] || fail "$model: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "$err" ] || fail "$model: standard error $(cat "$work/err")"
done <<'MODELS'
note-offset.txt||
note-frames.txt|; 1 colour map missing|File not found - tex/b.tga
note-missing.txt|; 1 colour map missing|File not found - tex/gone.tga
note-damaged.txt|; 1 colour map missing|No [AnimatedTexture] section - tex/damaged.ini
MODELS
echo "PASS: $case_name"
