#!/usr/bin/env bash
# The README's and the guide's examples stay true: every command of a shell block that begins with
# `brontavel` is run as written, in a folder of its own holding the files the pages speak of (the
# sample, an animated bar.txt, a binary tank.ms3d, a floor stage.txt, the sample as ship.glb and
# ship.gltf, and a folder models/), with no display. A command marked [window] or [desktop] needs
# what a test has not, and is passed over, saying so; one marked [exit N] must end with status N,
# any other with 0. Every relative link of the pages must name a file that exists.
#   doc-examples.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

root=$(dirname "$assets")
pages=("$root/README.md" "$root"/doc/*.md)

# The folder every example starts in, made once and copied for each.
make_example_folder() {
    local folder=$work/examples
    mkdir -p "$folder/models" "$work/made"
    cp "$assets"/enterprise.txt "$assets"/*.tga "$folder/"
    "$make_model" bar "$folder" >/dev/null
    "$make_model" binary bar "$work/made" >/dev/null
    mv "$work/made/bar.ms3d" "$folder/tank.ms3d"
    "$make_model" floor "$work/made" >/dev/null
    mv "$work/made/floor.txt" "$folder/stage.txt"
    "$make_model" pillar "$work/made" >/dev/null
    mv "$work/made/enterprise.txt" "$folder/models/pillar.txt"
    cp "$folder/bar.txt" "$folder"/*.tga "$folder/models/"
    # The sample as glTF, written by the viewer itself.
    for file in ship.glb ship.gltf; do
        (cd "$folder" && env -u DISPLAY "${viewer_env[@]}" "$brontavel" -q -o "$file" enterprise.txt)
    done
}

# The commands of a page's shell blocks that begin with brontavel, one a line.
page_commands() {
    awk '/^```/ { shell = !shell && $0 ~ /^```sh$/; next } shell && /^brontavel( |$)/' "$1"
}

# A command's own words, without the comment after it (two spaces or more, then #).
command_words() {
    sed -E 's/[[:space:]]{2,}#.*$//' <<<"$1"
}

# The status a command's comment announces: [exit N], or 0.
announced_status() {
    local status
    status=$(sed -nE 's/.*\[exit ([0-9]+)\].*/\1/p' <<<"$1")
    echo "${status:-0}"
}

# The built viewer stands for the brontavel the pages name.
mkdir -p "$work/bin"
ln -s "$brontavel" "$work/bin/brontavel"

run_example() {
    local page=$1 line=$2 words expected status=0
    words=$(command_words "$line")
    expected=$(announced_status "$line")
    rm -rf "$work/run" && cp -r "$work/examples" "$work/run"
    (cd "$work/run" && env -u DISPLAY PATH="$work/bin:$PATH" "${viewer_env[@]}" timeout 120 \
        bash -c "$words" >"$work/out" 2>"$work/err") || status=$?
    [ "$status" = "$expected" ] ||
        fail "${page#"$root"/}: '$words' exits $status, the text says $expected: $(cat "$work/err")"
}

make_example_folder
ran=0
for page in "${pages[@]}"; do
    while IFS= read -r line; do
        if [[ $line =~ \[(window|desktop)\] ]]; then
            echo "passed over (needs a ${BASH_REMATCH[1]}): ${page#"$root"/}: $(command_words "$line")"
            continue
        fi
        run_example "$page" "$line"
        ran=$((ran + 1))
    done < <(page_commands "$page")
done
[ "$ran" -gt 0 ] || fail "no example was found"

# Relative links, their #anchors aside, name files beside the page.
for page in "${pages[@]}"; do
    while IFS= read -r target; do
        case $target in http://* | https://* | mailto:* | "#"*) continue ;; esac
        [ -e "$(dirname "$page")/${target%%#*}" ] || fail "${page#"$root"/}: a link to $target, which is not there"
    done < <(grep -oE '\]\([^)]+\)' "$page" | sed -E 's/^\]\((.*)\)$/\1/')
done
echo "PASS: $case_name"
