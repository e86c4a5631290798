#!/usr/bin/env bash
# A clip's bad requests are usage errors that write nothing: an output that is neither a
# picture, numbered pictures, a clip nor a folder; a run of '#' in a clip's name; --lossless
# but for a clip; --frames but for the pictures of an animation that plays, within its frames;
# --clip but into a folder (or a clip's own name).
#   clip-errors.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

mkdir -p "$work/m/still"
"$make_model" bar "$work/m"
"$make_model" pillar "$work/m/still"
cp "$assets"/enterprise.txt "$assets"/*.tga "$work/m/"
touch "$work/started"
for wrong in "-o c.gif bar.txt" "-o clip bar.txt" "-o c.webp.jpg bar.txt" "-o c.pngx bar.txt" \
    "-o c-##.webp bar.txt" "-o c-#-#.png bar.txt" "-o #/c-#.webp bar.txt" \
    "--lossless" "--lossless bar.txt" "-o p.png --lossless bar.txt" "-o p-#.png --lossless bar.txt" \
    "-o pics/ --lossless bar.txt" "--frames 1:3 bar.txt" "-o p.png --frames 1:3 bar.txt" \
    "-o pics/ --frames 1:3 bar.txt" "-o c.webp --frames 1:3 --frame 2 bar.txt" \
    "-o c.webp --frames 3:3 bar.txt" "-o c.webp --frames 4:2 bar.txt" "-o c.webp --frames 0:3 bar.txt" \
    "-o c.webp --frames 1:22 bar.txt" "-o c.webp --frames 1.5:3 bar.txt" "-o c.webp --frames 1: bar.txt" \
    "-o c.webp --frames :3 bar.txt" "-o c.webp --frames a:b bar.txt" "-o c.webp --frames -1:3 bar.txt" \
    "-o c.webp --frames 1:3x bar.txt" "-o c.webp --frames 1:3 --frames 1:4 bar.txt" "-o c.webp --frames" \
    "-o c.webp --frames 1:2 still/enterprise.txt" "-o c.webp --frames 1:2" "-o c-#.png --frames 1:2 still/enterprise.txt" \
    "--clip bar.txt" "-o p.png --clip bar.txt" "-o p-#.png --clip bar.txt" "-o pics/ --clip --clip bar.txt" \
    "-o pics/ --clip --frames 1:2 still/enterprise.txt" \
    "-o pics/ --clip --frames 1:22 bar.txt"; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
    expect_no_files "$work/m"
    [ -e "$work/m/pics" ] && fail "$wrong: a folder was made"
done
# An unwritable path says so, exits 1 and leaves nothing behind, clip or numbered pictures.
for target in "$work/no such folder/c.webp" /proc/c.webp "$work/no such folder/c-##.png"; do
    [ "$(run_in "$work/m" -o "$target" bar.txt)" = 1 ] || fail "$target: status"
    case $target in
    *.webp) [ "$(tail -n 1 "$work/out")" = "Cannot write clip: $target: No such file or directory" ] ||
        fail "$target: $(tail -n 1 "$work/out")" ;;
    *) [ "$(tail -n 1 "$work/out")" = "Cannot write picture: ${target%##.png}01.png: No such file or directory" ] ||
        fail "$target: $(tail -n 1 "$work/out")" ;;
    esac
done
if [ "$(id -u)" != 0 ]; then
    mkdir "$work/read-only" && chmod 555 "$work/read-only"
    [ "$(run_in "$work/m" -o "$work/read-only/c.webp" bar.txt)" = 1 ] || fail "no permission: status"
fi
expect_no_files "$work/m"
[ -e "$work/no such folder" ] && fail "a folder was made"
[ ! -d "$work/read-only" ] || expect_no_files "$work/read-only"
# A model that cannot be read fails as its picture would, with the same lines.
printf 'not a model\n' >"$work/m/notes.txt"
for model in missing.txt notes.txt; do
    picture_status=$(run_in "$work/m" -o p.png "$model")
    cp "$work/out" "$work/picture-out"
    for clip in c.webp "c-##.png"; do
        [ "$(run_in "$work/m" -o "$clip" "$model")" = "$picture_status" ] || fail "$model, $clip: status"
        diff "$work/picture-out" "$work/out" || fail "$model, $clip: not the picture's lines"
    done
done
# A frame count no clip could hold (a damaged one, say) draws nothing and says so; --frames
# still plays part of it.
sed 's/^Frames: 21$/Frames: 200000/' "$work/m/bar.txt" >"$work/m/long.txt"
[ "$(run_in "$work/m" -o long.webp long.txt)" = 1 ] || fail "200000 frames: status"
grep -qx 'Model file has 200000 frames, more than a clip of 86400 pictures holds (--frames A:B plays part of them): long.txt' \
    "$work/out" || fail "200000 frames: $(cat "$work/out")"
[ -e "$work/m/long.webp" ] && fail "200000 frames: a clip was written"
[ "$(run_in "$work/m" -o part.webp --frames 1:3 long.txt)" = 0 ] || fail "200000 frames, --frames 1:3: status"
rm "$work/m/part.webp" "$work/m/long.txt"
# What is allowed: any case of the extensions, and a folder of '#'s above a clip.
mkdir "$work/m/##"
[ "$(run_in "$work/m" -o "##/C.WEBP" --frames 1:2 bar.txt)" = 0 ] || fail "##/C.WEBP: status"
[ -s "$work/m/##/C.WEBP" ] || fail "##/C.WEBP: no clip"
# --clip with a clip's own name asks for what the name does already.
[ "$(run_in "$work/m" -o "##/c.webp" --clip --frames 1:2 bar.txt)" = 0 ] || fail "--clip c.webp: status"
cmp -s "$work/m/##/C.WEBP" "$work/m/##/c.webp" || fail "--clip c.webp: not the clip without --clip"
echo "PASS: $case_name"
