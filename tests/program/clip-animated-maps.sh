#!/usr/bin/env bash
# A clip's turn of a note skin: picture i (from 1) is (i - 1) / 24 s into its animated map, so
# picture 1 shows the first frame, picture 13 (0.5 s on) the second, and a scrolling map has moved
# by its share of the loop: each is the picture of a twin naming that frame shifted in the file,
# at the turn's yaw.
#   clip-animated-maps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder="$work/notes"
mkdir -p "$folder" && "$make_model" notes "$folder"
for note in frames scroll translates; do
    [ "$(run_in "$folder" -o "$note-###.png" "note-$note.txt")" = 0 ] || fail "$note: status"
done
while read -r picture twin yaw; do
    [ "$(run_in "$folder" -o twin.png --yaw "$yaw" "$twin")" = 0 ] || fail "$twin: status"
    cmp -s "$folder/$picture" "$folder/twin.png" || fail "$picture: not the picture of $twin at --yaw $yaw"
done <<'PICTURES'
frames-001.png note-frames-start.txt 0
frames-013.png note-frames-half.txt 60
scroll-001.png note-scroll-start.txt 0
scroll-007.png note-scroll-quarter.txt 30
translates-013.png note-translates-half.txt 60
PICTURES
[ "$(run_in "$folder" -o still.png --yaw 60 note-frames-start.txt)" = 0 ] || fail "still: status"
cmp -s "$folder/frames-013.png" "$folder/still.png" && fail "picture 13 still shows the first frame"
[ "$(run_in "$folder" -o frames.webp --lossless note-frames.txt)" = 0 ] || fail "clip: status"
[ -s "$folder/frames.webp" ] || fail "no clip"
echo "PASS: $case_name"
