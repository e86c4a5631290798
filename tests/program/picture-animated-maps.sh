#!/usr/bin/env bash
# Note skins whose colour map is an animated texture (.ini): each picture is its twin's, the twin
# naming the first frame with its texture coordinates shifted in the file as the .ini shifts them
# at the start, with the same console; each damaged .ini says its line naming it and draws the
# checkerboard a missing map draws; --no-maps draws it as any model.
#   picture-animated-maps.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

folder="$work/notes"
mkdir -p "$folder" && "$make_model" notes "$folder"
model_console=$(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n')
for note in frames scroll offset translates; do
    [ "$(run_in "$folder" -o "$note.png" "note-$note.txt")" = 0 ] || fail "$note: status"
    diff <(echo "$model_console") "$work/out" || fail "$note: console lines differ"
    [ "$(run_in "$folder" -o "$note-twin.png" "note-$note-start.txt")" = 0 ] || fail "$note twin: status"
    cmp -s "$folder/$note.png" "$folder/$note-twin.png" || fail "$note: not its twin's picture"
done
cmp -s "$folder/offset.png" "$folder/frames.png" && fail "the offset does not show"
[ "$(run_in "$folder" -o checker.png note-checker.txt)" = 0 ] || fail "checkerboard: status"
# The models name their maps tex\NAME.ini: a named model's lines show the slashes they are read as.
declare -A lines=(
    [missing]='First frame not read (tex/gone.tga: File not found) - tex/missing.ini'
    [no-delay]='No frame (Frame0000 and Delay0000) - tex/no-delay.ini'
    [damaged]='No [AnimatedTexture] section - tex/damaged.ini'
)
for note in missing no-delay damaged; do
    [ "$(run_in "$folder" -o "$note.png" "note-$note.txt")" = 0 ] || fail "$note: status"
    diff <(printf 'Got Indices for mesh 0\n\n\n%s\nfreed mesh 0\n' "${lines[$note]}") "$work/out" ||
        fail "$note: console lines differ"
    cmp -s "$folder/$note.png" "$folder/checker.png" || fail "$note: not the checkerboard"
done
[ "$(run_in "$folder" -o plain.png --no-maps note-frames.txt)" = 0 ] || fail "--no-maps: status"
[ "$(run_in "$folder" -o plain-twin.png --no-maps note-frames-start.txt)" = 0 ] || fail "--no-maps twin: status"
cmp -s "$folder/plain.png" "$folder/plain-twin.png" || fail "--no-maps: not the twin's picture"
echo "PASS: $case_name"
