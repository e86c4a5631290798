#!/usr/bin/env bash
# A colour map that claims a huge canvas is refused from its header: the picture shows the
# checkerboard in its place, byte for byte as for a map that is missing, and the line names the
# map and the size it claims; with -q the line goes to standard error alone. A frame of an
# animated map is held to the same budget. So is a small file that claims 8000 x 8000 and holds
# almost none of it: a TGA of its header alone, a BMP of its headers alone, a GIF of one pixel.
#   huge-colour-maps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder=$work/maps
mkdir -p "$folder"
"$make_model" huge-canvases "$folder"
sed 's/"interlaced-local.gif"/"missing.gif"/' "$folder/pillar-interlaced-local.txt" >"$folder/missing.txt"
[ "$(run_in "$folder" -o "$work/missing.png" missing.txt)" = 0 ] || fail "missing map: status"
grep -qx 'File not found - missing.gif' "$work/out" || fail "missing map: no line"
for name in one-pixel-drawn raster-cut-short interlaced-local; do
    [ "$(run_in "$folder" -o "$work/$name.png" "pillar-$name.txt")" = 0 ] || fail "$name: status"
    [ "$(grep -c ' - ' "$work/out")" = 1 ] || fail "$name: not one line for the map"
    grep -qx "Image too large - $name.gif (15619 x 10248)" "$work/out" || fail "$name: no line"
    cmp -s "$work/$name.png" "$work/missing.png" || fail "$name: not the checkerboard's picture"
    [ "$(run_in "$folder" -q -o "$work/$name-quiet.png" "pillar-$name.txt")" = 0 ] ||
        fail "$name, quiet: status"
    [ -s "$work/out" ] && fail "$name, quiet: wrote to standard output"
    [ "$(cat "$work/err")" = "Image too large - $name.gif (15619 x 10248)" ] ||
        fail "$name, quiet: $(cat "$work/err")"
done

printf '\0\0\2\0\0\0\0\0\0\0\0\0\x40\x1f\x40\x1f\x18\0' >"$folder/canvas.tga"
{
    printf 'BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x18\0'
    head -c 24 /dev/zero
} >"$folder/canvas.bmp"
printf 'GIF89a\x40\x1f\x40\x1f\x80\0\0\xff\0\0\0\0\xff,\0\0\0\0\1\0\1\0\0\2\2\x0c\x0a\0;' >"$folder/canvas.gif"
for kind in tga bmp gif; do
    sed "s/\"interlaced-local.gif\"/\"canvas.$kind\"/" "$folder/pillar-interlaced-local.txt" \
        >"$folder/canvas-$kind.txt"
    [ "$(run_in "$folder" -q -o "$work/canvas-$kind.png" "canvas-$kind.txt")" = 0 ] ||
        fail "canvas.$kind: status"
    [ "$(cat "$work/err")" = "Image data missing - canvas.$kind (8000 x 8000)" ] ||
        fail "canvas.$kind: $(cat "$work/err")"
    cmp -s "$work/canvas-$kind.png" "$work/missing.png" || fail "canvas.$kind: not the checkerboard's picture"
done

"$make_model" pillar "$folder"
printf '[AnimatedTexture]\nFrame0000=pillar.tga\nDelay0000=1.0\nFrame0001=raster-cut-short.gif\nDelay0001=1.0\n' \
    >"$folder/later.ini"
printf '[AnimatedTexture]\nFrame0000=one-pixel-drawn.gif\nDelay0000=1.0\n' >"$folder/first.ini"
for ini in later first; do
    sed "s/\"pillar.tga\"/\"$ini.ini\"/" "$folder/enterprise.txt" >"$folder/$ini.txt"
done
[ "$(run_in "$folder" -q -o "$work/later.png" later.txt)" = 0 ] || fail "a later frame: status"
[ "$(cat "$work/err")" = "Image too large - raster-cut-short.gif (15619 x 10248)" ] ||
    fail "a later frame: $(cat "$work/err")"
[ "$(run_in "$folder" -q -o "$work/first.png" first.txt)" = 0 ] || fail "the first frame: status"
[ "$(cat "$work/err")" = "First frame not read (one-pixel-drawn.gif: Image too large) - first.ini" ] ||
    fail "the first frame: $(cat "$work/err")"
echo "PASS: $case_name"
