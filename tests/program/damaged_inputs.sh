#!/usr/bin/env bash
# Damaged input against the built viewer, as a table of cases: cut and corrupted models, odd files
# in place of the model and its colour maps, and broken TGA files, each read as the built-in model
# and as a named one. Every case must draw its picture and exit 0 (or exit with status 1 and no
# picture for a missing model, or a named one that is no model; or with status 1 and its picture
# for a named one that ends early or has no triangles), print its expected lines, give no
# sanitizer report, and finish within its time bound: a hang is a failure.
#   damaged_inputs.sh BRONTAVEL MAKE_MODEL ASSETS
set -euo pipefail

brontavel=$(realpath "$1") make_model=$(realpath "$2") assets=$(realpath "$3")
source "$(dirname "$0")/sanitizer_env.sh"
viewer_sanitizer_env "$brontavel"
work=$(mktemp -d /tmp/brontavel-damaged-XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
sample=$assets/enterprise.txt
cases=$work/cases
mkdir -p "$cases"
count=0

# new_case NAME: a folder for the case, holding what the viewer will find, and files "expect"
# (console lines that must appear; a leading ! for lines that must not) and "status".
new_case() {
    count=$((count + 1))
    case_dir=$cases/$(printf '%04d' $count)-$1
    mkdir -p "$case_dir"
    # A clip of every 17th case: its load is the picture's, and each picture of it is drawn alike.
    # The workers take every n-th case, n at most 16, so a prime stride spreads the clips, the
    # slowest cases, over all of them.
    [ $((count % 17)) = 0 ] && touch "$case_dir/clip"
    echo 0 >"$case_dir/status"
    : >"$case_dir/expect"
}

expect() { printf '%s\n' "$@" >>"$case_dir/expect"; }

# named_expect STATUS LINE...: named, the case ends otherwise: with that status and those lines.
named_expect() {
    echo "$1" >"$case_dir/named-status"
    shift
    printf '%s\n' "$@" >"$case_dir/named-expect"
}

pillar_case() {
    new_case "$1"
    "$make_model" pillar "$case_dir"
}

# The sample's structure, walked as the reader walks it: "kind line" for each mesh block, count
# line and material block, the blank line after the meshes, and the last line the reader reads.
structure() {
    awk '{ line[NR] = $0 }
    END {
        split(line[6], words, " ")
        print "count 6"; n = 7
        for (m = 0; m < words[2]; m++) {
            print "mesh " n; print "count " n + 1; n += 2 + line[n + 1]
            print "count " n; n += 1 + line[n]
            print "count " n; n += 1 + line[n]
        }
        print "meshes-end " n
        print "count " n + 1
        split(line[n + 1], words, " ")
        for (k = 0; k < words[2]; k++) print "material " n + 2 + 9 * k
        print "end " n + 1 + 9 * words[2]
    }' "$sample"
}

# Cut after every line where the reader changes state (a mesh, a count, a material block, and the
# lines on either side) and after every 50th line between: the cuts inside one long run of vertex
# lines all leave the reader in the same state.
make_cut_cases() {
    local last meshes_end cut_lines started
    structure >"$work/structure"
    last=$(awk '$1 == "end" { print $2 }' "$work/structure")
    meshes_end=$(awk '$1 == "meshes-end" { print $2 }' "$work/structure")
    cut_lines=$( {
        awk '$1 != "end" { for (d = -1; d <= 1; d++) print $2 + d }' "$work/structure"
        seq 0 50 "$last"
        seq $((last - 10)) "$last"
    } | awk -v last="$last" '$1 >= 0 && $1 <= last' | sort -n -u)
    for cut in $cut_lines; do
        new_case "cut-after-line-$cut"
        head -n "$cut" "$sample" >"$case_dir/enterprise.txt"
        cp "$assets"/*.tga "$case_dir/"
        # Named, a file cut before its first layout line is no model at all.
        grep -q '^[[:space:]]*[^/[:space:]]' "$case_dir/enterprise.txt" ||
            named_expect 1 "Not a model file: enterprise.txt"
        started=$(awk -v cut="$cut" '$1 == "mesh" && $2 <= cut' "$work/structure" | wc -l)
        # A file may end after its meshes (and the blank line after them): no materials, no report.
        if [ "$cut" -lt "$last" ] && [ "$cut" -ne "$meshes_end" ] && [ "$cut" -ne $((meshes_end - 1)) ]; then
            expect "Model file ends early: enterprise.txt"
        else
            expect "!Model file ends early: enterprise.txt"
        fi
        if [ "$started" -gt 0 ]; then
            expect "Got Indices for mesh $((started - 1))" "freed mesh $((started - 1))"
        fi
        expect "!Got Indices for mesh $started"
    done
}

# The sample in the layouts other programs and hand edits write: each reads as the exporter's.
make_layout_cases() {
    local meshes
    meshes=$(awk '/^Meshes:/ { print $2 }' "$sample")
    layout_case() {
        new_case "layout-$1"
        cp "$assets"/*.tga "$case_dir/"
        expect "!Model file ends early" "!no triangles" "! - " "Got Indices for mesh $((meshes - 1))" \
            "freed mesh $((meshes - 1))"
    }
    # A converter's: three comment lines, and no blank line anywhere.
    layout_case converter
    sed '/^$/d; 1s|.*|// converted\n// by a tool\n// from an OBJ|' "$sample" >"$case_dir/enterprise.txt"
    # An add-on's: the same, with a blank line after "Frame:".
    layout_case add-on
    sed '/^$/d; 1s|.*|// converted\n// by a tool\n// from an OBJ|; /^Frame:/a\\' "$sample" \
        >"$case_dir/enterprise.txt"
    # Hand edits: blank lines after the material count and between material blocks, and comments.
    layout_case hand-edited
    awk '/^Materials:/ { print; print ""; at = NR; next }
        at && NR > at + 1 && (NR - at - 1) % 9 == 0 { print "   "; print "// next material" }
        { print }' "$sample" >"$case_dir/enterprise.txt"
    layout_case crlf-and-comments
    awk '{ printf "%s\r\n", $0 } NR % 500 == 0 { printf "  // a note\r\n\t\r\n" }' "$sample" \
        >"$case_dir/enterprise.txt"
}

make_count_cases() {
    local line value n=0
    for line in $(awk '$1 == "count" { print $2 }' "$work/structure"); do
        for value in 0 -1 2147483647 0x7fffffff 99999999999 junk; do
            n=$((n + 1))
            new_case "count-line-$line-$n"
            awk -v at="$line" -v value="$value" \
                'NR == at { sub(/[^ ]+$/, value) } { print }' "$sample" >"$case_dir/enterprise.txt"
            cp "$assets"/*.tga "$case_dir/"
        done
    done
}

make_model_cases() {
    local first_triangle vertices
    vertices=$(sed -n 8p "$sample")
    first_triangle=$(awk '$1 == "count" { c++; if (c == 4) print $2 + 1 }' "$work/structure")
    for corner in "$vertices" -1; do
        new_case "corner-$corner"
        awk -v at="$first_triangle" -v corner="$corner" 'NR == at { $2 = corner } { print }' \
            "$sample" >"$case_dir/enterprise.txt"
        cp "$assets"/*.tga "$case_dir/"
        expect "Mesh 0: 1 triangles with bad vertex indices dropped"
    done
    pillar_case material-minus-1
    sed -i '7s/ 0$/ -1/' "$case_dir/enterprise.txt"
    expect "!does not exist"
    pillar_case material-5
    sed -i '7s/ 0$/ 5/' "$case_dir/enterprise.txt"
    expect "Mesh 0: material 5 does not exist"
    local long
    long=$(printf 'x%.0s' $(seq 200))
    pillar_case long-mesh-name
    sed -i "7s/\"pillar\"/\"$long\"/" "$case_dir/enterprise.txt"
    pillar_case long-colour-map-name
    sed -i "s/\"pillar.tga\"/\"$long\"/" "$case_dir/enterprise.txt"
    expect "File not found - $long"
    pillar_case long-line
    sed -i "1s/.*/\/\/$(printf 'y%.0s' $(seq 10000))/" "$case_dir/enterprise.txt"
    pillar_case empty-colour-map
    sed -i 's/"pillar.tga"/""/' "$case_dir/enterprise.txt"
    expect "! - "
    new_case binary-garbage
    head -c 65536 "$brontavel" >"$case_dir/enterprise.txt"
    expect "Model file has no triangles: enterprise.txt"
    named_expect 1 "Not a model file: enterprise.txt"
    new_case empty-file
    : >"$case_dir/enterprise.txt"
    expect "Model file ends early: enterprise.txt" "Model file has no triangles: enterprise.txt"
    named_expect 1 "Not a model file: enterprise.txt"
    # Named, a folder is refused before anything is read: only the built-in model reads it.
    new_case model-is-a-directory
    mkdir "$case_dir/enterprise.txt"
    : >"$case_dir/built-in-only"
    expect "Model file ends early: enterprise.txt" "Model file has no triangles: enterprise.txt"
    new_case no-model
    echo 1 >"$case_dir/status"
    expect "File Not Found : enterprise.txt"
    # What can never end counts as missing: a FIFO and an endless device.
    new_case model-is-a-fifo
    mkfifo "$case_dir/enterprise.txt"
    echo 1 >"$case_dir/status"
    expect "File Not Found : enterprise.txt"
    named_expect 1 "Not a regular file: enterprise.txt"
    new_case model-is-dev-zero
    ln -s /dev/zero "$case_dir/enterprise.txt"
    echo 1 >"$case_dir/status"
    expect "File Not Found : enterprise.txt"
    named_expect 1 "Not a regular file: enterprise.txt"
    for odd in folder fifo /dev/zero; do
        pillar_case "colour-map-${odd//\//-}"
        rm "$case_dir/pillar.tga"
        case $odd in
        folder) mkdir "$case_dir/pillar.tga" ;;
        fifo) mkfifo "$case_dir/pillar.tga" ;;
        *) sed -i "s|\"pillar.tga\"|\"$odd\"|" "$case_dir/enterprise.txt" ;;
        esac
        expect "File not found - $([ "$odd" = /dev/zero ] && echo /dev/zero || echo pillar.tga)"
    done
}

# le16 N: two little-endian bytes, as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)); }

# tga_case NAME TYPE BITS WIDTH HEIGHT [MESSAGE]: the pillar with its map replaced by that header
# and 64 bytes of pixel data.
tga_case() {
    pillar_case "tga-$1"
    printf "\\x00\\x00\\x$(printf %02x "$2")\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00$(le16 "$4")$(le16 "$5")\\x$(printf %02x "$3")\\x00" \
        >"$case_dir/pillar.tga"
    head -c 64 "$make_model" >>"$case_dir/pillar.tga"
    if [ -n "${6:-}" ]; then expect "$6 - pillar.tga"; else expect "! - pillar.tga"; fi
}

make_tga_cases() {
    local size cut message type
    pillar_case tga-probe
    size=$(stat -c %s "$case_dir/pillar.tga")
    rm -r "$case_dir"
    count=$((count - 1))
    for cut in $(seq 0 17) 19 $((size / 2)) $((size - 1)); do
        pillar_case "tga-cut-$cut"
        truncate -s "$cut" "$case_dir/pillar.tga"
        # The type is byte 2 and the depth byte 16; the depth is checked before the size.
        if [ "$cut" = 0 ]; then message="Empty image file"
        elif [ "$cut" -lt 3 ]; then message="Unsupported image type"
        elif [ "$cut" -lt 17 ]; then message="Unsupported RGB format"
        else message=""; fi
        if [ -n "$message" ]; then expect "$message - pillar.tga"; else expect "! - pillar.tga"; fi
    done
    tga_case width-0 2 24 0 4 "Bad image size"
    tga_case width-40000 2 24 40000 4 "Bad image size"
    tga_case 65535x65535 10 32 65535 65535 "Bad image size"
    for bits in 0 7 16 255; do tga_case "bits-$bits" 2 "$bits" 4 4 "Unsupported RGB format"; done
    for type in $(seq 0 255); do
        case $type in
        1 | 9) message="8-bit colour no longer supported" ;;
        2 | 10) message="" ;;
        3) message="Must be LUMINANCE or ALPHA greyscale" ;;
        *) message="Unsupported image type" ;;
        esac
        tga_case "type-$type" "$type" 24 4 4 "$message"
    done
}

# The bar in the modeller's binary format, named on the command line only: cut every 32nd of the
# way, whole, of versions the reader does not know, with a count beyond the file, and with other
# bytes after the id.
make_binary_cases() {
    local size cut joints_end
    binary_case() {
        new_case "binary-$1"
        "$make_model" binary bar "$case_dir"
        rm "$case_dir/bar-twin.txt"
        echo bar.ms3d >"$case_dir/named-only"
    }
    binary_case probe
    size=$(stat -c %s "$case_dir/bar.ms3d")
    # The joints end 78 bytes of comments before the vertex extras, which the cut bar stops 3
    # bytes into: a cut after them draws as it is, and says so with a line of its own.
    "$make_model" binary cut-bar "$case_dir"
    joints_end=$(($(stat -c %s "$case_dir/cut-bar.ms3d") - 3 - 78))
    rm -r "$case_dir"
    count=$((count - 1))
    for k in $(seq 1 31); do
        cut=$((size * k / 32))
        binary_case "cut-$cut"
        truncate -s "$cut" "$case_dir/bar.ms3d"
        if [ "$cut" -gt "$joints_end" ]; then
            expect "Model file ends early, in its extras after the joints: bar.ms3d" "!Model file ends early: bar.ms3d"
        else
            expect "Model file ends early: bar.ms3d"
        fi
    done
    binary_case whole
    touch "$case_dir/clip"
    expect "!Model file"
    for version in 2 5; do
        binary_case "version-$version"
        printf "\\x0$version" | dd of="$case_dir/bar.ms3d" bs=1 seek=10 conv=notrunc status=none
        expect "Model file has an unknown binary version $version: bar.ms3d"
    done
    binary_case vertex-count-65535
    printf '\xff\xff' | dd of="$case_dir/bar.ms3d" bs=1 seek=14 conv=notrunc status=none
    expect "Model file ends early: bar.ms3d"
    binary_case other-bytes
    { printf 'MS3D000000\x04\x00\x00\x00'; head -c 65536 "$brontavel"; } >"$case_dir/bar.ms3d"
}

# start_case DIR OUTPUT [MODEL]: one run of the viewer in DIR, drawing its picture (or its clip,
# for an OUTPUT of clip.webp) without a display: none of the cases needs a window event, and the
# picture is the window's first frame. With MODEL it is named, so it is read whole (joints,
# normals, transparency). Sets status; the output must be written exactly when the run succeeds.
start_case() {
    local dir=$1 output=$2
    shift 2
    status=0
    rm -f "$dir/$output"
    (cd "$dir" && exec env -u DISPLAY "${viewer_env[@]}" timeout -k 5 120 "$brontavel" -o "$output" \
        "$@" >"$dir/out" 2>"$dir/err") || status=$?
    if [ "$status" = 0 ] && [ ! -s "$dir/$output" ]; then status="0 without a picture"; fi
    if [ "$status" != 0 ] && [ -e "$dir/$output" ]; then status="$status with a picture"; fi
}

# run_one DIR OUTPUT MODEL: one run of a case, into OUTPUT, with MODEL named or none; prints a
# line starting FAIL and returns 1 when it fails.
run_one() {
    local dir=$1 output=$2 model=$3 expected expectations name line
    expected=$(cat "$dir/status") expectations=$dir/expect
    if [ -n "$model" ] && [ -e "$dir/named-status" ]; then
        expected=$(cat "$dir/named-status") expectations=$dir/named-expect
    fi
    name="$(basename "$dir")${model:+ (named)}${output/#picture.png/}"
    start_case "$dir" "$output" ${model:+"$model"}
    # A named model drawn as far as it goes fails the run when it said it is damaged.
    if [ -n "$model" ] && [ "$expected" = 0 ] &&
        grep -qxE "Model file (ends early|has no triangles): $model" "$dir/out"; then
        expected="1 with a picture"
    fi
    [ "$status" = "$expected" ] || {
        echo "FAIL $name: exit status $status, expected $expected"
        head -n 20 "$dir/err"
        return 1
    }
    while IFS= read -r line; do
        if [ "${line:0:1}" = "!" ]; then
            grep -qF -- "${line:1}" "$dir/out" && { echo "FAIL $name: printed '${line:1}'"; return 1; }
        else
            grep -qxF -- "$line" "$dir/out" || { echo "FAIL $name: did not print '$line'"; return 1; }
        fi
    done <"$expectations"
    if grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$dir/err"; then
        echo "FAIL $name: sanitizer report"
        head -n 20 "$dir/err"
        return 1
    fi
}

# run_case DIR: each case is run as the built-in model and named, unless its folder holds
# "built-in-only", or "named-only" with the model's name; a missing model is named all the same.
# A case whose folder holds "clip" makes a clip of each too, which must end and say as its
# picture does.
run_case() {
    local dir=$1 models=("" enterprise.txt) outputs=(picture.png) output model
    [ -e "$dir/built-in-only" ] && models=("")
    [ -e "$dir/named-only" ] && models=("$(cat "$dir/named-only")")
    [ -e "$dir/clip" ] && outputs+=(clip.webp)
    for output in "${outputs[@]}"; do
        for model in "${models[@]}"; do
            run_one "$dir" "$output" "$model" || return 0
        done
    done
}

# A worker: every n-th case.
run_worker() {
    local index=$1 workers=$2 i=0 dir
    for dir in "$cases"/*/; do
        [ $((i % workers)) = "$index" ] && run_case "${dir%/}"
        i=$((i + 1))
    done >"$work/failures-$index"
}

make_cut_cases
make_count_cases
make_layout_cases
make_model_cases
make_tga_cases
make_binary_cases
# Each run is one process at a time, much of it waiting on the driver: two workers a core, up to
# 16, keep the machine busy.
workers=$(($(nproc) * 2 < 16 ? $(nproc) * 2 : 16))
for index in $(seq 0 $((workers - 1))); do run_worker "$index" "$workers" & done
wait
failed=$(cat "$work"/failures-* | grep -c '^FAIL ' || true)
cat "$work"/failures-*
echo "damaged input: $((count - failed)) passed, $failed failed"
[ "$failed" = 0 ]
