#!/usr/bin/env bash
# What a picture's run says, and where: quiet or not, and for a named file that is no model.
#   picture-console.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

# Quiet, only the problems are said, each on standard error: here the colour map not found.
folder=$(pillar_folder)
rm "$folder/pillar.tga"
[ "$(run_in "$folder" -q -o p.png)" = 0 ] || fail "--quiet: status"
[ -s "$work/out" ] && fail "--quiet: wrote to standard output: $(cat "$work/out")"
[ "$(cat "$work/err")" = "File not found - pillar.tga" ] || fail "--quiet: $(cat "$work/err")"
# Without it every line stays where it was.
[ "$(run_in "$folder" -o p.png)" = 0 ] || fail "not quiet: status"
diff <(printf 'Got Indices for mesh 0\n\n\nFile not found - pillar.tga\nfreed mesh 0\n') "$work/out" ||
    fail "not quiet: console"
[ -s "$work/err" ] && fail "not quiet: wrote to standard error"
# A named file that is no model, and a named path that is no regular file, say so and draw
# nothing; the built-in model keeps its own reading.
printf '\xff\xd8\xff\xe0 a JPEG' >"$folder/photo.jpg"
: >"$folder/empty.txt"
mkfifo "$folder/pipe.txt"
rm "$folder/p.png"
for named in photo.jpg empty.txt pipe.txt; do
    [ "$(run_in "$folder" -o p.png "$named")" = 1 ] || fail "$named: status"
    case $named in
    pipe.txt) line="Not a regular file: $named" ;;
    *) line="Not a model file: $named" ;;
    esac
    [ "$(cat "$work/out")" = "$line" ] || fail "$named: $(cat "$work/out")"
    [ -e "$folder/p.png" ] && fail "$named: a picture was written"
done
echo "PASS: $case_name"
