#!/usr/bin/env bash
# The whole program as a user runs it: the built viewer started in a fresh folder, on an X server
# of its own, driven with real X input (xdotool) and captured (ImageMagick).
#   program_test.sh CASE BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail

case_name=$1 brontavel=$(realpath "$2") make_model=$(realpath "$3") assets=$(realpath "$4") fixtures=$5
work=$(mktemp -d /tmp/brontavel-program-XXXXXX)
xvfb_pid='' viewer_pid=''
source "$(dirname "$0")/sanitizer_env.sh"
source "$(dirname "$0")/../tools/virtual_display.sh"
viewer_sanitizer_env "$brontavel"
convert=$(command -v convert-im6.q16 || command -v convert)
compare=$(command -v compare-im6.q16 || command -v compare)

cleanup() {
    [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$work/out" ] && { echo "--- console:"; cat "$work/out"; }
    exit 1
}

# An X server of this case's own, so that no other test's input reaches this window.
start_x() {
    start_virtual_display "$work/display" || fail "Xvfb did not start"
    xvfb_pid=$virtual_display_pid
}

# start_viewer FOLDER [TITLE [ARGUMENT...]]: starts the viewer in FOLDER with the arguments and
# waits for its window, titled Brontavel unless TITLE says otherwise.
start_viewer() {
    local folder=$1 title=${2:-Brontavel}
    shift $(($# < 2 ? $# : 2))
    (cd "$folder" && exec env "${viewer_env[@]}" "$brontavel" "$@" >"$work/out" 2>"$work/err") &
    viewer_pid=$!
    window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1) ||
        fail "no window titled $title"
    sleep 1
}

# Waits at most 10 s for the viewer to exit and checks its status.
expect_exit() {
    local status=0
    for _ in $(seq 100); do
        kill -0 "$viewer_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$viewer_pid" 2>/dev/null && fail "the viewer is still running"
    wait "$viewer_pid" || status=$?
    viewer_pid=''
    [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

press() {
    xdotool windowfocus --sync "$window" key "$@"
    sleep 0.5
}

# drag BUTTON FROM_Y TO_Y: a vertical drag in two steps down the window's middle.
drag() {
    xdotool mousemove --window "$window" 125 "$2" mousedown "$1" \
        mousemove --window "$window" 125 $((($2 + $3) / 2)) mousemove --window "$window" 125 "$3" \
        mouseup "$1"
    sleep 0.5
}

size_of_window() {
    xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'
}

capture() {
    import -window "$window" "$work/$1.png"
}

# differing CAPTURE PICTURE: how many pixels of a window capture differ by more than 8 % of the
# range from the picture's, taken on black. Without a window manager the window stands at -1,-1,
# so a capture lacks the window's first row and column: the picture is cut alike.
differing() {
    local width height cut
    read -r width height <<<"$("$convert" "$2" -format '%w %h' info:)"
    cut=$("$convert" "$1" -format "%wx%h+%[fx:$width-w]+%[fx:$height-h]" info:)
    "$convert" "$2" -background black -alpha remove -alpha off -crop "$cut" +repage "$work/differing.png"
    "$compare" -metric AE -fuzz 8% "$1" "$work/differing.png" null: 2>&1 || true
}

# The share of pixels that are not black.
coverage() {
    "$convert" "$work/$1.png" -colorspace gray -threshold 4% -format '%[fx:mean]' info:
}

# Mean red, green and blue in [0, 1].
mean_colour() {
    "$convert" "$work/$1.png" -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}

# The colour at (x, y) of a capture, as "r g b" in 0 to 255.
pixel() {
    "$convert" "$work/$1.png" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Whether pixel $2,$3 of capture $1 is within 8 of the colour $4 $5 $6.
expect_pixel() {
    local r g b
    read -r r g b <<<"$(pixel "$1" "$2" "$3")"
    check "($r - $4)^2 < 64 && ($g - $5)^2 < 64 && ($b - $6)^2 < 64" \
        "$1: pixel $2,$3 is ($r $g $b), the map has ($4 $5 $6)"
}

# Captures until more than the share $2 of the window is drawn, for at most 15 s: a busy machine
# may take a while to show the first frames.
capture_drawn() {
    for _ in $(seq 30); do
        capture "$1"
        awk "BEGIN { exit !($(coverage "$1") > $2) }" && return 0
        sleep 0.5
    done
    fail "$1: less than $2 of the window is drawn ($(coverage "$1"))"
}

# Whether capture $1 shows the model whole: no lit pixel in its outermost rows and columns; and,
# with a second argument, the lit part at least half the window's side across.
expect_whole() {
    local size box w h x y
    size=$("$convert" "$work/$1.png" -format '%w %h' info:)
    box=$("$convert" "$work/$1.png" -colorspace gray -threshold 4% -format '%@' info:)
    read -r w h x y <<<"$(tr 'x+' '  ' <<<"$box")"
    read -r width height <<<"$size"
    check "$x > 0 && $y > 0 && $x + $w < $width && $y + $h < $height" "$1: lit at the border ($box)"
    [ -z "${2:-}" ] || check "$w >= 125 || $h >= 125" "$1: the lit part is small ($box)"
}

# run_status ARGUMENT...: the viewer run to its end in a folder of its own without a display, so
# that it cannot open a window; prints its exit status.
run_status() {
    mkdir -p "$work/cwd"
    run_in "$work/cwd" "$@"
}

# run_in FOLDER ARGUMENT...: the same, in FOLDER.
run_in() {
    local folder=$1 status=0
    shift
    (cd "$folder" && env -u DISPLAY "${viewer_env[@]}" timeout 60 "$brontavel" "$@" \
        >"$work/out" 2>"$work/err") || status=$?
    echo "$status"
}

# picture_facts PNG: "WIDTH HEIGHT CHANNELS", the mean alpha and the alpha of the top left and
# centre pixels, in [0, 1].
picture_facts() {
    "$convert" "$1" -format '%w %h %[channels] ' info:
    "$convert" "$1" -alpha extract -format '%[fx:mean] %[fx:p{0,0}] %[fx:p{w/2,h/2}]' info:
}

# expect_picture PNG SIDE: an RGBA picture of SIDE x SIDE, transparent in its corner and opaque
# at its centre, where the model is.
expect_picture() {
    local width height channels mean corner centre
    [ -f "$1" ] || fail "no picture $1"
    read -r width height channels mean corner centre <<<"$(picture_facts "$1")"
    [ "$width x $height $channels" = "$2 x $2 srgba" ] || fail "$1: $width x $height $channels"
    check "$corner == 0 && $centre == 1 && $mean > 0.05" "$1: alpha mean $mean, corner $corner, centre $centre"
}

# expect_no_files FOLDER: no file was made in FOLDER since the case started.
expect_no_files() {
    local left
    left=$(find "$1" -newer "$work/started" -type f)
    [ -z "$left" ] || fail "files left behind: $left"
}

check() {
    awk "BEGIN { exit !($1) }" || fail "$2 ($1)"
}

# expect_usage_error WHAT: the last run was a usage error: one line naming what is wrong, then
# where help is, on standard error alone.
expect_usage_error() {
    [ -s "$work/out" ] && fail "$1: wrote to standard output"
    [ "$(wc -l <"$work/err")" = 2 ] && head -n 1 "$work/err" | grep -q '^brontavel: ' &&
        [ "$(tail -n 1 "$work/err")" = "Try 'brontavel --help'." ] || fail "$1: $(cat "$work/err")"
}

# expect_batch_as_separate_runs FOLDER EXTENSION OPTIONS [BATCH_OPTION]: one run in FOLDER with
# OPTIONS (and BATCH_OPTION) of every model of $list into the folder $work/batch writes, byte for
# byte and with the same console, what runs of their own with OPTIONS write into -o
# FILE.EXTENSION, each as $work/batch/NAME.EXTENSION, NAME the model's entry in $names ("-" for a
# model that fails, and makes the batch exit 1). Each run's own output is kept as
# $work/NAME.EXTENSION.
expect_batch_as_separate_runs() {
    local folder=$1 extension=$2 options=$3 batch_option=${4:-} i status name
    rm -rf "$work/batch" && mkdir "$work/batch"
    : >"$work/separate.console"
    for i in "${!list[@]}"; do
        # shellcheck disable=SC2086
        status=$(run_in "$folder" -o "$work/single.$extension" $options "${list[$i]}")
        cat "$work/out" >>"$work/separate.console"
        [ "${names[$i]}" = - ] && { [ "$status" = 1 ] || fail "${list[$i]}: status $status"; continue; }
        [ "$status" = 0 ] || fail "${list[$i]}: status $status"
        mv "$work/single.$extension" "$work/${names[$i]}.$extension"
    done
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o "$work/batch/" $options $batch_option "${list[@]}")" = 1 ] || fail "$options: status"
    [ -s "$work/err" ] && fail "$options: wrote to standard error: $(cat "$work/err")"
    diff "$work/separate.console" "$work/out" || fail "$options: not the console of separate runs"
    [ "$(ls "$work/batch" | sort | xargs)" = "$(printf "%s.$extension\n" "${names[@]}" | grep -v '^-' | sort | xargs)" ] ||
        fail "$options: wrote $(ls "$work/batch" | xargs)"
    for name in "${names[@]}"; do
        [ "$name" = - ] && continue
        cmp -s "$work/$name.$extension" "$work/batch/$name.$extension" || fail "$options: $name is not its own run's"
    done
}

sample_folder() {
    mkdir -p "$work/model"
    cp "$assets"/enterprise.txt "$assets"/*.tga "$work/model/"
    echo "$work/model"
}

pillar_folder() {
    mkdir -p "$work/model"
    "$make_model" pillar "$work/model"
    echo "$work/model"
}

sample_console() {
    local meshes
    meshes=$(awk '/^Meshes:/ { print $2 }' "$assets/enterprise.txt")
    for i in $(seq 0 $((meshes - 1))); do printf 'Got Indices for mesh %d\n\n' "$i"; done
    printf '\n\n\n'
    for i in $(seq 0 $((meshes - 1))); do printf 'freed mesh %d\n' "$i"; done
}

# see_through MODEL: the model with its first material's transparency (the block's seventh line)
# at one half.
see_through() {
    local at
    at=$(grep -n '^Materials:' "$1" | cut -d: -f1)
    sed "$((at + 7))s/.*/0.5/" "$1"
}

# The pictures are made without any display.
case $case_name in picture-* | clip-*) ;; *) start_x ;; esac
touch "$work/started"
case $case_name in
missing-model)
    mkdir "$work/empty"
    start_viewer_status=0
    (cd "$work/empty" && env "${viewer_env[@]}" timeout 20 "$brontavel" >"$work/out" 2>"$work/err") ||
        start_viewer_status=$?
    [ "$start_viewer_status" = 1 ] || fail "exit status $start_viewer_status, expected 1"
    [ "$(cat "$work/out")" = "File Not Found : enterprise.txt" ] || fail "console"
    ;;
console)
    start_viewer "$(sample_folder)"
    [ "$(size_of_window)" = 250x250 ] || fail "window size $(size_of_window)"
    capture_drawn frame 0.05
    press Escape
    expect_exit 0
    diff <(sample_console) "$work/out" || fail "console lines differ"
    ;;
window)
    start_viewer "$(pillar_folder)"
    press f
    [ "$(size_of_window)" = 640x480 ] || fail "f: window size $(size_of_window)"
    press w
    [ "$(size_of_window)" = 250x250 ] || fail "w: window size $(size_of_window)"
    press F W q
    [ "$(size_of_window)" = 250x250 ] || fail "F W q: window size $(size_of_window)"
    press Escape
    expect_exit 0
    ;;
drags)
    # The pillar looks the same as it spins; seen from the side it covers far more of the window
    # than seen from above, or from farther away.
    start_viewer "$(pillar_folder)"
    capture side
    drag 1 60 150
    capture above
    check "$(coverage above) < 0.6 * $(coverage side)" "a left drag down tips the pillar over"
    drag 1 60 -30
    capture back
    drag 3 200 100
    capture far
    check "$(coverage far) < 0.5 * $(coverage back)" "a right drag up moves the pillar away"
    press Escape
    expect_exit 0
    ;;
textured-picture)
    # Under emission 1 the lit colour saturates to white, so the frame shows the map's own red
    # and green; untextured, the pillar is white.
    start_viewer "$(pillar_folder)"
    capture textured
    read -r r g b <<<"$(mean_colour textured)"
    check "$r > 2 * $b && $g > 2 * $b && $r > 0.01 && $g > 0.01" "textured: red and green ($r $g $b)"
    expect_pixel textured 125 85 230 30 30
    expect_pixel textured 125 165 30 200 40
    press 1
    capture plain
    read -r r g b <<<"$(mean_colour plain)"
    check "$b > 0.03 && $r < 1.3 * $b && $g < 1.3 * $b" "untextured: white ($r $g $b)"
    press 1
    capture again
    read -r r g b <<<"$(mean_colour again)"
    check "$r > 2 * $b && $g > 2 * $b" "textured again ($r $g $b)"
    press Escape
    expect_exit 0
    ;;
long-colour-map)
    # A name longer than the old 31-character cut, with spaces, loads whole.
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
    ;;
no-colour-map)
    # A material naming no colour map ("") is drawn in its own colour, white here, exactly as with
    # texturing off, and nothing is reported.
    folder=$(pillar_folder)
    sed -i 's/"pillar.tga"/""/' "$folder/enterprise.txt"
    start_viewer "$folder"
    capture_drawn plain 0.05
    press 1
    capture untextured
    read -r r g b <<<"$(mean_colour plain)"
    check "$b > 0.03 && $r < 1.1 * $b && $g < 1.1 * $b" "plain: white ($r $g $b)"
    read -r r2 g2 b2 <<<"$(mean_colour untextured)"
    check "($r - $r2)^2 + ($g - $g2)^2 + ($b - $b2)^2 < 0.0004" \
        "plain ($r $g $b) is the untextured picture ($r2 $g2 $b2)"
    press Escape
    expect_exit 0
    diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "console lines differ"
    ;;
meshes-only)
    # The meshes without their materials (kept in a file of their own): drawn, in white.
    folder=$(pillar_folder)
    sed -i '/^Materials:/,$d' "$folder/enterprise.txt"
    start_viewer "$folder"
    capture_drawn frame 0.05
    press Escape
    expect_exit 0
    diff <(printf 'Got Indices for mesh 0\n\nMesh 0: material 0 does not exist\nfreed mesh 0\n') \
        "$work/out" || fail "console lines differ"
    ;;
not-a-model)
    mkdir "$work/model"
    head -c 4096 /dev/urandom >"$work/model/enterprise.txt"
    start_viewer "$work/model"
    press Escape
    expect_exit 0
    grep -qx 'Model file has no triangles: enterprise.txt' "$work/out" || fail "no triangles line"
    ;;
model-argument)
    # A model in another folder, named by a relative path: its colour map is found beside it.
    folder=$(pillar_folder)
    mv "$folder/enterprise.txt" "$folder/ship.txt"
    mkdir "$work/elsewhere"
    start_viewer "$work/elsewhere" "Brontavel - ship.txt" ../model/ship.txt
    capture framed
    read -r r g b <<<"$(mean_colour framed)"
    check "$r > 2 * $b && $g > 2 * $b && $r > 0.01 && $g > 0.01" "textured: red and green ($r $g $b)"
    press Escape
    expect_exit 0
    diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "console lines differ"
    ;;
framed-large-model)
    # The pillar made 1,000 units tall and moved far from the origin, named by an absolute path:
    # shown whole, upright and tipped over.
    folder=$(pillar_folder)
    awk 'NF == 7 && $2 ~ /\./ { $2 = $2 * 83.3 + 5000; $3 = $3 * 83.3 - 3000; $4 = $4 * 83.3 + 2000 }
        { print }' "$folder/enterprise.txt" >"$folder/big.txt"
    start_viewer "$work" "Brontavel - big.txt" "$folder/big.txt"
    capture_drawn upright 0.05
    expect_whole upright big
    # Seen from above it is a disc a quarter of its height across, still inside the window.
    drag 1 60 150
    capture tipped
    expect_whole tipped
    press Escape
    expect_exit 0
    ;;
arguments)
    [ "$(run_status /nonexistent/model.txt)" = 1 ] || fail "a missing model: status"
    [ "$(cat "$work/out")" = "File Not Found : /nonexistent/model.txt" ] || fail "a missing model"
    # A folder stands for its model files: one without any says so, and there is nothing to show.
    mkdir "$work/folder.txt"
    [ "$(run_status ../folder.txt)" = 1 ] || fail "a folder: status"
    [ "$(cat "$work/out")" = "No model files in folder: ../folder.txt" ] || fail "a folder"
    # Several models, none of them there: each is said, before any window or display.
    [ "$(run_status one.txt two.txt)" = 1 ] || fail "two missing models: status"
    diff <(printf 'File Not Found : one.txt\nFile Not Found : two.txt\n') "$work/out" || fail "two missing models"
    # The start view's angles are checked before any window or display is looked for.
    for wrong in "-x" "--texture=off" "--yaw abc" "--pitch 1 --pitch 2"; do
        # shellcheck disable=SC2086
        [ "$(run_status $wrong)" = 2 ] || fail "$wrong: status"
        expect_usage_error "$wrong"
    done
    for help in -h --help; do
        [ "$(run_status "$help")" = 0 ] || fail "$help: status"
        head -n 1 "$work/out" | grep -qx 'Usage: brontavel \[MODEL\]' || fail "$help: no usage"
        [ -s "$work/err" ] && fail "$help: wrote to standard error"
    done
    [ "$(run_status --version)" = 0 ] || fail "--version: status"
    [ "$(cat "$work/out")" = "brontavel 0.1" ] || fail "--version: $(cat "$work/out")"
    ;;
real-models)
    [ -d "$fixtures/ms3d" ] || { echo "SKIP: no $fixtures/ms3d in this clone"; exit 77; }
    for model in "$fixtures"/ms3d/*/; do
        name=$(basename "$model")
        folder="$work/$name"
        cp -r "$model" "$folder"
        chmod -R u+w "$folder"
        file=$(find "$folder" -maxdepth 1 -name '*.txt' | head -n 1)
        mv "$file" "$folder/enterprise.txt"
        start_viewer "$folder"
        capture_drawn "$name" 0.005
        press Escape
        expect_exit 0
        meshes=$(awk '/^Meshes:/ { print $2 }' "$folder/enterprise.txt" | tr -d '\r')
        [ "$(grep -c '^Got Indices for mesh' "$work/out")" = "$meshes" ] || fail "$name: mesh lines"
        [ "$(grep -c '^freed mesh' "$work/out")" = "$meshes" ] || fail "$name: release lines"
        grep -q 'ends early' "$work/out" && fail "$name: read as cut short"
        echo "$name: $(grep -c . "$work/out") console lines, $(coverage "$name") covered"
        sed -n '/ - /p' "$work/out"
        # Their PNG, JPEG and BMP maps load; only the .ini names (text files) are refused.
        grep ' - ' "$work/out" | grep -v '\.ini$' && fail "$name: a colour map refused"
        true
    done
    ;;
picture-sizes)
    # The sample's picture at the window's size and at two others: the same view, resized.
    folder=$(sample_folder)
    for size in "" 64 1024; do
        [ "$(run_in "$folder" -o "sample$size.png" ${size:+--size "$size"})" = 0 ] || fail "--size $size: status"
        diff <(sample_console) "$work/out" || fail "--size $size: console lines differ"
        [ -s "$work/err" ] && fail "--size $size: wrote to standard error"
        expect_picture "$folder/sample$size.png" "${size:-250}"
    done
    # The same, with the options spelled the other ways and the model named.
    [ "$(run_in "$folder" --output=named.png --size=64 enterprise.txt)" = 0 ] || fail "--output=: status"
    expect_picture "$folder/named.png" 64
    ;;
picture-black-model)
    # A model whose colour map is black shows against the transparent background as a black
    # shape: its RGB is black, its alpha is not.
    folder=$(pillar_folder)
    printf '\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x02\x00\x18\x00' >"$folder/pillar.tga"
    head -c 12 /dev/zero >>"$folder/pillar.tga"
    [ "$(run_in "$folder" -o black.png)" = 0 ] || fail "status"
    expect_picture "$folder/black.png" 250
    read -r r g b <<<"$("$convert" "$folder/black.png" -alpha off -format '%[fx:maxima.r] %[fx:maxima.g] %[fx:maxima.b]' info:)"
    check "$r + $g + $b == 0" "the pillar is black ($r $g $b)"
    # Without triangles the picture is wholly transparent, and still written.
    # and said to be empty.
    printf 'Meshes: 0\nMaterials: 0\n' >"$folder/empty.txt"
    [ "$(run_in "$folder" -o empty.png empty.txt)" = 0 ] || fail "no triangles: status"
    grep -qx 'Model file has no triangles: empty.txt' "$work/out" || fail "no triangles line"
    [ "$(cat "$work/err")" = "Picture is empty: empty.png (nothing of the model is in view)" ] ||
        fail "no triangles: $(cat "$work/err")"
    read -r width height channels mean corner centre <<<"$(picture_facts "$folder/empty.png")"
    check "$mean == 0" "no triangles: alpha mean $mean"
    ;;
picture-errors)
    # Each error is one line and a status, and leaves no file behind.
    folder=$(sample_folder)
    touch "$work/started"
    for target in "$work/no such folder/p.png" /proc/p.png "$work/no such folder/"; do
        picture=$target
        [ "${target%/}" = "$target" ] || picture=${target}enterprise.png
        [ "$(run_in "$folder" -o "$target")" = 1 ] || fail "$target: status"
        [ "$(tail -n 1 "$work/out")" = "Cannot write picture: $picture" ] || fail "$target: $(tail -n 1 "$work/out")"
    done
    # A folder named as the picture is a folder of pictures: the built-in view goes into it.
    mkdir "$work/a folder.png"
    [ "$(run_in "$folder" -o "$work/a folder.png")" = 0 ] || fail "a folder: status"
    expect_picture "$work/a folder.png/enterprise.png" 250
    if [ "$(id -u)" != 0 ]; then
        mkdir "$work/read-only" && chmod 555 "$work/read-only"
        [ "$(run_in "$folder" -o "$work/read-only/p.png")" = 1 ] || fail "no permission: status"
    fi
    for wrong in "-o" "--output" "--output=" "-o p.png --size 15" "-o p.png --size 4097" \
        "-o p.png --size abc" "-o p.png --size 64x" "-o p.png --size" "-o p.png -o q.png"; do
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" $wrong)" = 2 ] || fail "$wrong: status"
        expect_usage_error "$wrong"
    done
    [ "$(run_in "$folder" -o p.png missing.txt)" = 1 ] || fail "missing model: status"
    [ "$(cat "$work/out")" = "File Not Found : missing.txt" ] || fail "missing model: $(cat "$work/out")"
    # No EGL driver at all: glvnd finds no vendor library.
    status=0
    (cd "$folder" && env -u DISPLAY __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json \
        "${viewer_env[@]}" "$brontavel" -o p.png >"$work/out" 2>"$work/err") || status=$?
    [ "$status" = 1 ] || fail "no EGL: status $status"
    grep -q '^No offscreen GL context: ' "$work/out" || fail "no EGL: $(cat "$work/out")"
    expect_no_files "$folder"
    ;;
picture-endless-model)
    # An "enterprise.txt" that can never end is reported as missing, by the picture and by the
    # window alike; a folder still reads as an empty model.
    for kind in fifo zero; do
        rm -rf "$work/endless" && mkdir "$work/endless"
        if [ $kind = fifo ]; then mkfifo "$work/endless/enterprise.txt"; else ln -s /dev/zero "$work/endless/enterprise.txt"; fi
        [ "$(run_in "$work/endless" -o p.png)" = 1 ] || fail "$kind: status"
        [ "$(cat "$work/out")" = "File Not Found : enterprise.txt" ] || fail "$kind: $(cat "$work/out")"
        [ -e "$work/endless/p.png" ] && fail "$kind: a picture was written"
        start_x
        status=0
        (cd "$work/endless" && env "${viewer_env[@]}" timeout 20 "$brontavel" >"$work/out" 2>"$work/err") || status=$?
        kill "$xvfb_pid" && xvfb_pid=''
        [ "$status" = 1 ] || fail "$kind, window: status $status"
        [ "$(cat "$work/out")" = "File Not Found : enterprise.txt" ] || fail "$kind, window: $(cat "$work/out")"
    done
    mkdir "$work/folder" "$work/folder/enterprise.txt"
    [ "$(run_in "$work/folder" -o p.png)" = 0 ] || fail "a folder: status"
    grep -qx 'Model file ends early: enterprise.txt' "$work/out" || fail "a folder: $(cat "$work/out")"
    ;;
picture-animated-model)
    # The bar lies along x at frame 1, turns 45 degrees by frame 6 and stands upright at 11; its
    # picture at each frame shows that pose (the framing, over the whole animation, stays the same).
    mkdir "$work/bar"
    "$make_model" bar "$work/bar"
    for frame in 1 6 11; do
        [ "$(run_in "$work/bar" -o "bar-$frame.png" --frame "$frame" bar.txt)" = 0 ] || fail "frame $frame: status"
        read -r w h x y <<<"$("$convert" "$work/bar/bar-$frame.png" -alpha extract -threshold 50% -format '%@' info: | tr 'x+' '  ')"
        case $frame in
        1) check "$w > 3 * $h" "frame 1: the bar lies flat (${w}x$h)" ;;
        6) check "$w < 1.1 * $h && $h < 1.1 * $w && $w > 100" "frame 6: the bar is diagonal (${w}x$h)" ;;
        11) check "$h > 3 * $w" "frame 11: the bar stands up (${w}x$h)" ;;
        esac
    done
    # Without --frame the picture is frame 1, the window's first frame.
    [ "$(run_in "$work/bar" -o bar.png bar.txt)" = 0 ] || fail "no --frame: status"
    cmp -s "$work/bar/bar.png" "$work/bar/bar-1.png" || fail "no --frame: not frame 1"
    # Frames run from 1 to the file's 21, fractions allowed; anything else is a usage error.
    [ "$(run_in "$work/bar" -o half.png --frame=10.5 bar.txt)" = 0 ] || fail "--frame=10.5: status"
    for wrong in 0 0.5 21.01 -1 abc nan inf 1e400 ""; do
        [ "$(run_in "$work/bar" -o p.png --frame "$wrong" bar.txt)" = 2 ] || fail "--frame '$wrong': status"
        expect_usage_error "--frame '$wrong'"
        [ -e "$work/bar/p.png" ] && fail "--frame '$wrong': a picture was written"
    done
    [ "$(run_in "$work/bar" -o p.png --frame)" = 2 ] || fail "--frame without a value: status"
    # A model without joints looks the same at any frame.
    folder=$(pillar_folder)
    [ "$(run_in "$folder" -o still.png enterprise.txt)" = 0 ] || fail "pillar: status"
    [ "$(run_in "$folder" -o framed.png --frame 20 enterprise.txt)" = 0 ] || fail "pillar --frame: status"
    cmp -s "$folder/still.png" "$folder/framed.png" || fail "--frame changed a model without joints"
    ;;
picture-real-animated-models)
    # The bat flaps its wings: its joints read cleanly and its pictures at two frames differ.
    # The models with no joints look the same at any frame.
    [ -d "$fixtures/ms3d" ] || { echo "SKIP: no $fixtures/ms3d in this clone"; exit 77; }
    for model in "$fixtures"/ms3d/*/; do
        name=$(basename "$model")
        cp -r "$model" "$work/$name" && chmod -R u+w "$work/$name"
        file=$(basename "$(find "$work/$name" -maxdepth 1 -name '*.txt' | head -n 1)")
        [ "$(run_in "$work/$name" -o first.png "$file")" = 0 ] || fail "$name: status"
        grep -q '^Joint \|vertices follow joints' "$work/out" && fail "$name: $(grep Joint "$work/out")"
        [ "$(run_in "$work/$name" -o later.png --frame 9 "$file")" = 0 ] || fail "$name --frame 9: status"
        if grep -q '^Bones: [1-9]' "$work/$name/$file"; then
            cmp -s "$work/$name/first.png" "$work/$name/later.png" && fail "$name: frame 9 is frame 1"
        else
            cmp -s "$work/$name/first.png" "$work/$name/later.png" || fail "$name: frame 9 differs"
        fi
        echo "$name: $(grep -c '^Bones: [1-9]' "$work/$name/$file") joint sections, pictures as expected"
    done
    ;;
animated-window)
    # The pillar lifted by its joint as it plays: it looks the same as it spins, so two captures
    # half a second apart differ only by the animation. The space bar pauses it; a model without
    # joints, one started paused with --frame, and one without frame lines (so without frames),
    # stay where they are.
    mkdir "$work/bob"
    "$make_model" bob "$work/bob"
    cp "$work/bob/bob.txt" "$work/bob/still.txt"
    sed -i 's/^0 \(.*\) 0$/0 \1 -1/' "$work/bob/still.txt"
    sed '/^Frames: 30$/d; /^Frame: 1$/d' "$work/bob/bob.txt" >"$work/bob/headerless.txt"
    # The lowest lit row: the lifted pillar leaves the window's top.
    bottom() { "$convert" "$work/$1.png" -colorspace gray -threshold 4% -format '%@' info: | tr 'x+' '  ' | awk '{ print $4 + $2 }'; }
    start_viewer "$work/bob" "Brontavel - bob.txt" bob.txt
    capture playing-1 && sleep 0.5 && capture playing-2
    check "($(bottom playing-1) - $(bottom playing-2))^2 > 25" "playing: the pillar moved ($(bottom playing-1), $(bottom playing-2))"
    press space
    capture paused-1 && sleep 0.5 && capture paused-2
    check "($(bottom paused-1) - $(bottom paused-2))^2 <= 1" "paused: the pillar stayed ($(bottom paused-1), $(bottom paused-2))"
    press space
    capture resumed-1 && sleep 0.5 && capture resumed-2
    check "($(bottom resumed-1) - $(bottom resumed-2))^2 > 25" "resumed: the pillar moved ($(bottom resumed-1), $(bottom resumed-2))"
    press Escape
    expect_exit 0
    for still in "still.txt" "--frame 10 bob.txt" "headerless.txt"; do
        title="Brontavel - ${still##* }"
        # shellcheck disable=SC2086
        start_viewer "$work/bob" "$title" $still
        capture still-1 && sleep 0.5 && capture still-2
        check "($(bottom still-1) - $(bottom still-2))^2 <= 1" "$still: the pillar stayed ($(bottom still-1), $(bottom still-2))"
        press space Escape
        expect_exit 0
    done
    ;;
picture-headerless-model)
    # A file that opens with its meshes, whose joint has one key, at frame 1, standing the bar up:
    # its picture is its "Frames: 0" twin's, in that pose; --frame goes no further than 1. Read as
    # the built-in enterprise.txt, it draws its meshes as they stand, with nothing reported.
    mkdir "$work/posed"
    "$make_model" posed "$work/posed"
    sed '1i Frames: 0\nFrame: 1' "$work/posed/posed.txt" >"$work/posed/twin.txt"
    [ "$(run_in "$work/posed" -o posed.png posed.txt)" = 0 ] || fail "status"
    diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "console lines differ"
    [ "$(run_in "$work/posed" -o twin.png twin.txt)" = 0 ] || fail "twin: status"
    cmp -s "$work/posed/posed.png" "$work/posed/twin.png" || fail "not the picture of its twin"
    read -r w h x y <<<"$("$convert" "$work/posed/posed.png" -alpha extract -threshold 50% -format '%@' info: | tr 'x+' '  ')"
    check "$h > 3 * $w" "the bar stands in its pose at frame 1 (${w}x$h)"
    [ "$(run_in "$work/posed" -o one.png --frame 1 posed.txt)" = 0 ] || fail "--frame 1: status"
    cmp -s "$work/posed/posed.png" "$work/posed/one.png" || fail "--frame 1 is not the pose"
    for wrong in 1.5 2; do
        [ "$(run_in "$work/posed" -o p.png --frame "$wrong" posed.txt)" = 2 ] || fail "--frame $wrong: status"
    done
    mv "$work/posed/posed.txt" "$work/posed/enterprise.txt"
    [ "$(run_in "$work/posed" -o built-in.png)" = 0 ] || fail "enterprise.txt: status"
    diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "enterprise.txt: console lines differ"
    read -r width height channels mean corner centre <<<"$(picture_facts "$work/posed/built-in.png")"
    check "$mean > 0.01" "enterprise.txt: the bar is drawn (alpha mean $mean)"
    ;;
picture-start-view)
    # --yaw 360 is no turn at all, with MODEL or without; a flat floor draws nothing side-on, and
    # --pitch 90 shows it whole from above (-90 its back, which is not drawn). Angles are decimal
    # numbers, each given once.
    folder=$(sample_folder)
    for model in "" enterprise.txt; do
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" -o plain.png $model)" = 0 ] || fail "$model: status"
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" -o turned.png --yaw 360 $model)" = 0 ] || fail "--yaw 360 $model: status"
        cmp -s "$folder/plain.png" "$folder/turned.png" || fail "--yaw 360 $model: another picture"
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" -o tipped.png --yaw=-12.5 --pitch .5 $model)" = 0 ] || fail "--pitch .5 $model: status"
        cmp -s "$folder/plain.png" "$folder/tipped.png" && fail "--pitch .5 $model: not turned"
    done
    mkdir "$work/floor"
    "$make_model" floor "$work/floor"
    for pitch in 0 90 -90; do
        [ "$(run_in "$work/floor" -o "$work/floor-$pitch.png" --pitch "$pitch" floor.txt)" = 0 ] || fail "--pitch $pitch: status"
    done
    read -r width height channels mean corner centre <<<"$(picture_facts "$work/floor-0.png")"
    check "$mean == 0" "side-on the floor draws nothing (alpha mean $mean)"
    expect_whole floor-90 big
    read -r width height channels mean corner centre <<<"$(picture_facts "$work/floor-90.png")"
    check "$mean > 0.25" "from above the floor covers the picture (alpha mean $mean)"
    read -r width height channels mean corner centre <<<"$(picture_facts "$work/floor--90.png")"
    check "$mean == 0" "from below the floor's back is not drawn (alpha mean $mean)"
    for wrong in "--yaw" "--yaw abc" "--yaw 1e3" "--yaw inf" "--pitch nan" "--pitch 0x10" "--yaw=" \
        "--pitch ." "--pitch 1,5" "--yaw 30deg" "--yaw 1 --yaw 1" "--pitch=2 --pitch 2"; do
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" -o p.png $wrong)" = 2 ] || fail "$wrong: status"
        expect_usage_error "$wrong"
        [ -e "$folder/p.png" ] && fail "$wrong: a picture was written"
    done
    ;;
window-start-view)
    # The pillar looks the same as it spins, so the window started turned shows the picture's view
    # whatever the spin has added since its first frame: but for a few pixels of its facets, and
    # far from the unturned view.
    folder=$(pillar_folder)
    [ "$(run_in "$folder" -o "$work/turned-picture.png" --yaw 30 --pitch 20 enterprise.txt)" = 0 ] || fail "picture: status"
    [ "$(run_in "$folder" -o "$work/plain-picture.png" enterprise.txt)" = 0 ] || fail "plain picture: status"
    start_viewer "$folder" "Brontavel - enterprise.txt" --yaw 30 --pitch 20 enterprise.txt
    capture_drawn turned 0.05
    press Escape
    expect_exit 0
    near=$(differing "$work/turned.png" "$work/turned-picture.png")
    far=$(differing "$work/turned.png" "$work/plain-picture.png")
    echo "the window beside the picture: $near pixels differ; beside the unturned one: $far"
    check "$near < 100 && $far > 1000" "the window's view is not the picture's"
    ;;
binary-models)
    # A model in the modeller's binary format draws exactly as its text twin and as the text model
    # it was made from, at frame 1 and later, with the same console; it is taken by its first
    # bytes, whatever its name.
    mkdir "$work/bar"
    "$make_model" bar "$work/bar"
    "$make_model" binary bar "$work/bar"
    cp "$work/bar/bar.ms3d" "$work/bar/bar-copy.model"
    for frame in 1 6 11; do
        for model in bar.ms3d bar-copy.model bar-twin.txt bar.txt; do
            [ "$(run_in "$work/bar" -o "$model-$frame.png" --frame "$frame" "$model")" = 0 ] ||
                fail "$model, frame $frame: status"
            cp "$work/out" "$work/bar/$model.console"
            cmp -s "$work/bar/$model-$frame.png" "$work/bar/bar.ms3d-$frame.png" ||
                fail "$model, frame $frame: not the binary model's picture"
            diff "$work/bar/$model.console" "$work/bar/bar.ms3d.console" || fail "$model: console"
        done
    done
    [ "$(run_in "$work/bar" -o p.png --frame 21 bar.ms3d)" = 0 ] || fail "frame 21: status"
    [ "$(run_in "$work/bar" -o p.png --frame 21.5 bar.ms3d)" = 2 ] || fail "frame 21.5: status"
    # The window shows it and its title names it.
    start_viewer "$work/bar" "Brontavel - bar.ms3d" bar.ms3d
    capture_drawn window 0.05
    press Escape
    expect_exit 0
    diff "$work/out" "$work/bar/bar.ms3d.console" || fail "window: console"
    # A colour map named as on the author's machine is found by its file name beside the model,
    # ignoring case: the picture is the text model's.
    mkdir "$work/pillar"
    "$make_model" pillar "$work/pillar"
    "$make_model" binary pillar "$work/pillar"
    perl -0777 -pi -e 's/pillar\.tga\x00{10}/C:\\Art\\PILLAR.TGA\x00\x00\x00/' "$work/pillar/pillar.ms3d"
    grep -q 'C:.Art.PILLAR.TGA' "$work/pillar/pillar.ms3d" || fail "the colour map's name was not changed"
    [ "$(run_in "$work/pillar" -o binary.png pillar.ms3d)" = 0 ] || fail "pillar.ms3d: status"
    grep -q ' - ' "$work/out" && fail "pillar.ms3d: $(cat "$work/out")"
    [ "$(run_in "$work/pillar" -o text.png enterprise.txt)" = 0 ] || fail "pillar: status"
    cmp -s "$work/pillar/binary.png" "$work/pillar/text.png" || fail "pillar.ms3d: not the text pillar's picture"
    # A text file named .ms3d is read as text; the built-in enterprise.txt always is.
    cp "$work/pillar/enterprise.txt" "$work/pillar/text.ms3d"
    [ "$(run_in "$work/pillar" -o named.png text.ms3d)" = 0 ] || fail "text.ms3d: status"
    cmp -s "$work/pillar/named.png" "$work/pillar/text.png" || fail "text.ms3d: not the text pillar's picture"
    cp "$work/pillar/pillar.ms3d" "$work/pillar/enterprise.txt"
    [ "$(run_in "$work/pillar" -o builtin.png)" = 0 ] || fail "built-in: status"
    grep -qx 'Model file has no triangles: enterprise.txt' "$work/out" || fail "built-in: $(cat "$work/out")"
    # A version the reader does not know draws nothing, and says so in one line.
    printf 'MS3D000000\x05\x00\x00\x00' >"$work/pillar/v5.ms3d"
    head -c 4096 "$work/bar/bar.ms3d" | tail -c +15 >>"$work/pillar/v5.ms3d"
    [ "$(run_in "$work/pillar" -o v5.png v5.ms3d)" = 0 ] || fail "version 5: status"
    [ "$(cat "$work/out")" = "Model file has an unknown binary version 5: v5.ms3d" ] || fail "version 5: $(cat "$work/out")"
    read -r width height channels mean corner centre <<<"$(picture_facts "$work/pillar/v5.png")"
    check "$mean == 0" "version 5: alpha mean $mean"
    ;;
picture-folder-models)
    # A folder stands for the model files directly in it, whatever their names, in natural name
    # order: the binary id, or a first layout line (after comments and blank lines, CR LF or LF)
    # of "Frames:" or "Meshes:". Colour maps, notes, empty files, subfolders and FIFOs are passed
    # over without a word.
    models=$work/models
    mkdir -p "$models/sub" "$work/notes" "$work/one"
    "$make_model" pillar "$models"
    "$make_model" bar "$models"
    "$make_model" floor "$models"
    "$make_model" binary pillar "$models"
    mv "$models/enterprise.txt" "$models/part10.txt"
    mv "$models/bar.txt" "$models/part2"
    mv "$models/pillar.ms3d" "$models/Part3.bin"
    { printf '// exported\r\n\r\n \t\v\f\r\n  // by hand\r\n'; sed 's/$/\r/' "$models/part10.txt"; } >"$models/part1.model"
    for n in 9 10 100; do printf '\n  Meshes: 0\n' >"$models/e$n.txt"; done
    echo "Frames in this folder: see part10" >"$models/notes.txt"
    printf '// no layout\n\n' >"$models/comments.txt"
    : >"$models/empty.txt"
    cp "$models/part10.txt" "$models/sub/part0.txt"
    mkfifo "$models/pipe.txt"
    cp "$models/notes.txt" "$models/pillar.tga" "$work/notes/"
    mkdir "$work/pictures" "$work/none" "$work/named"
    [ "$(run_in "$work" -o pictures/ models)" = 0 ] || fail "the folder: status"
    # The models without triangles, and the floor seen side-on, draw nothing.
    diff <(printf 'Picture is empty: pictures/%s.png (nothing of the model is in view)\n' e9 e10 e100 floor) \
        "$work/err" || fail "the folder: standard error"
    expected="Part3 e9 e10 e100 floor part1 part2 part10 pillar-twin"
    [ "$(ls "$work/pictures" | sort | xargs)" = "$(printf '%s.png\n' $expected | sort | xargs)" ] ||
        fail "the folder's pictures: $(ls "$work/pictures" | xargs)"
    # In natural order: e9 before e10 before e100, as their lines say.
    diff <(printf 'Model file has no triangles: models/e%s.txt\n' 9 10 100) \
        <(grep '^Model file has no triangles' "$work/out") || fail "not in natural order"
    for name in $expected; do
        file=$(cd "$models" && { ls -d "$name".* "$name" 2>/dev/null || true; } | head -n 1)
        [ "$(run_in "$models" -o "$work/$name.png" "$file")" = 0 ] || fail "$file: status"
        cmp -s "$work/$name.png" "$work/pictures/$name.png" || fail "$name: not the picture of $file"
    done
    # A folder of one model is one model; a folder of none says so and adds nothing.
    cp "$models/part10.txt" "$models/pillar.tga" "$work/one/"
    [ "$(run_in "$work" -o one.png one)" = 0 ] || fail "a folder of one: status"
    cmp -s "$work/one.png" "$work/part10.png" || fail "a folder of one: not its model's picture"
    [ "$(run_in "$work" -o none/ notes one)" = 0 ] || fail "a folder of none: status"
    grep -qx 'No model files in folder: notes' "$work/out" || fail "a folder of none: $(cat "$work/out")"
    [ "$(ls "$work/none" | xargs)" = part10.png ] || fail "a folder of none: $(ls "$work/none" | xargs)"
    [ "$(run_in "$work" -o none/ notes)" = 1 ] || fail "only a folder of none: status"
    [ "$(cat "$work/out")" = "No model files in folder: notes" ] || fail "only a folder of none: $(cat "$work/out")"
    # A file named is taken whatever its name, and said to be no model when it is none.
    [ "$(run_in "$work" -o named/ notes/notes.txt models/part2)" = 1 ] || fail "notes named: status"
    grep -qx "Not a model file: notes/notes.txt" "$work/out" || fail "notes named: $(cat "$work/out")"
    [ "$(ls "$work/named" | xargs)" = part2.png ] || fail "notes named: $(ls "$work/named" | xargs)"
    ;;
picture-batch)
    # Pictures of many models from one run are, byte for byte and with the same console, the
    # pictures runs of their own make with the same options: a see-through model before an opaque
    # one, an animated one before a still one, names repeated numbered in the order given (never
    # over a name the run used), and models that fail in the middle said, the others written.
    m=$work/m
    mkdir -p "$m/other"
    "$make_model" pillar "$m"
    "$make_model" bar "$m"
    "$make_model" posed "$m"
    see_through "$m/enterprise.txt" >"$m/see.txt"
    cp "$m/see.txt" "$m/enterprise-2.txt"
    cp "$m/enterprise.txt" "$m/pillar.txt"
    cp "$m/enterprise.txt" "$m/other/bar.txt"
    cp "$m/pillar.tga" "$m/other/"
    mkfifo "$m/fifo.txt"
    list=(see.txt pillar.txt bar.txt posed.txt missing.txt other/bar.txt enterprise.txt fifo.txt
        enterprise.txt enterprise-2.txt)
    names=(see pillar bar posed - bar-2 enterprise - enterprise-2 enterprise-2-2)
    for options in "" "--size 96 --yaw=10 --pitch 20"; do
        expect_batch_as_separate_runs "$m" png "$options"
    done
    cmp -s "$work/see.png" "$work/pillar.png" && fail "the see-through pillar is drawn opaque"
    # With several models, one without frame F is a failed model; with one, F beyond its frames
    # stays a usage error.
    [ "$(run_in "$m" -o "$work/bar-6.png" --frame 6 bar.txt)" = 0 ] || fail "bar --frame 6: status"
    mkdir "$work/framed"
    [ "$(run_in "$m" -o "$work/framed/" --frame 6 bar.txt posed.txt pillar.txt)" = 1 ] || fail "--frame 6: status"
    grep -qx -- '--frame 6: posed.txt has 0 frames' "$work/out" || fail "--frame 6: $(cat "$work/out")"
    [ "$(ls "$work/framed" | xargs)" = "bar.png pillar.png" ] || fail "--frame 6: $(ls "$work/framed" | xargs)"
    cmp -s "$work/bar-6.png" "$work/framed/bar.png" || fail "--frame 6: not bar's own picture"
    cmp -s "$work/bar-6.png" "$work/bar.png" && fail "--frame 6: the bar did not move"
    [ "$(run_in "$m" -o "$work/one/" --frame 30 bar.txt)" = 2 ] || fail "--frame 30, one model: status"
    [ -e "$work/one" ] && fail "--frame 30, one model: a picture was written"
    # One model, and the built-in view, into a folder.
    mkdir "$work/one" "$work/shown"
    [ "$(run_in "$m" -o "$work/bar-plain.png" bar.txt)" = 0 ] || fail "bar: status"
    [ "$(run_in "$m" -o "$work/one/" bar.txt)" = 0 ] || fail "one model: status"
    cmp -s "$work/bar-plain.png" "$work/one/bar.png" || fail "one model: not its own run's picture"
    [ "$(run_in "$m" -o "$work/built-in.png")" = 0 ] || fail "built-in: status"
    [ "$(run_in "$m" -o "$work/one")" = 0 ] || fail "built-in into a folder: status"
    cmp -s "$work/built-in.png" "$work/one/enterprise.png" || fail "built-in: not its own run's picture"
    # A folder that is not there: each picture says so.
    [ "$(run_in "$m" -o "$work/no such folder/" bar.txt pillar.txt)" = 1 ] || fail "no folder: status"
    diff <(printf 'Cannot write picture: %s\n' "$work/no such folder/bar.png" "$work/no such folder/pillar.png") \
        <(grep '^Cannot write' "$work/out") || fail "no folder"
    # On a terminal the progress is shown on one line, and cleared at the end.
    printf -v command '%q ' env -u DISPLAY "${viewer_env[@]}" "$brontavel" -o "$work/shown/" bar.txt pillar.txt
    script -qec "cd $(printf %q "$m") && $command" /dev/null >"$work/terminal" || fail "on a terminal: status"
    grep -q $'\r1/2 bar.txt' "$work/terminal" && grep -q $'\r2/2 pillar.txt' "$work/terminal" ||
        fail "on a terminal: no progress: $(cat -v "$work/terminal")"
    ;;
picture-batch-arguments)
    # A picture file holds one model: several, named or in a folder, need a folder of pictures.
    # --frame takes a decimal number as --yaw does, with one model or many, window or picture.
    mkdir -p "$work/m/two" "$work/m/one"
    "$make_model" bar "$work/m"
    "$make_model" pillar "$work/m/two"
    cp "$work/m/bar.txt" "$work/m/two/"
    "$make_model" pillar "$work/m/one"
    for wrong in "-o p.png bar.txt two/enterprise.txt" "-o p.png two" "--output=p.png bar.txt bar.txt"; do
        # shellcheck disable=SC2086
        [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
        expect_usage_error "$wrong"
        head -n 1 "$work/err" | grep -q "^brontavel: several models need a folder for --output (DIR/), not '" ||
            fail "$wrong: $(head -n 1 "$work/err")"
        [ -e "$work/m/p.png" ] && fail "$wrong: a picture was written"
    done
    for wrong in "--frame 0x2 bar.txt" "--frame 1e0 bar.txt" "--frame=2E0 bar.txt" "--frame 0x2" \
        "-o p.png --frame 1e0 bar.txt" "-o pics/ --frame 0x2 bar.txt two" "--frame 1e0 bar.txt two"; do
        # shellcheck disable=SC2086
        [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
        expect_usage_error "$wrong"
        [ -e "$work/m/p.png" ] || [ -e "$work/m/pics" ] && fail "$wrong: a picture was written"
    done
    [ "$(run_in "$work/m" -o p.png --frame +2. bar.txt)" = 0 ] || fail "--frame +2.: status"
    [ "$(run_in "$work/m" -o p.png one)" = 0 ] || fail "a folder of one model: status"
    ;;
usage-errors)
    # Each usage error names what is wrong in one line, then where help is; nothing goes to
    # standard output, and the status is 2. A frame the model lacks is found once it is read, and
    # what the read said is not shown either.
    folder=$(pillar_folder)
    "$make_model" bar "$folder"
    "$make_model" posed "$folder"
    while IFS='|' read -r arguments first; do
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" $arguments)" = 2 ] || fail "$arguments: status"
        expect_usage_error "$arguments"
        [ "$(head -n 1 "$work/err")" = "brontavel: $first" ] || fail "$arguments: $(head -n 1 "$work/err")"
    done <<'TABLE'
--bogus|unknown option '--bogus'
-x bar.txt|unknown option '-x'
--size 0|--size takes 16 to 4096, not '0'
-o p.png --size 5000|--size takes 16 to 4096, not '5000'
--yaw 1e3|--yaw takes a decimal number of degrees, not '1e3'
--pitch=inf|--pitch takes a decimal number of degrees, not 'inf'
--frame 0x2 bar.txt|--frame takes a decimal number from 1, not '0x2'
-o p.png --frame 99999 bar.txt|--frame 99999: bar.txt has 21 frames
-o p.png --frame 2 posed.txt|--frame 2: posed.txt has 0 frames
-o p.png --frame 31|--frame 31: enterprise.txt has 30 frames
-o|--output needs a value
--output=|--output needs a value
--frame|--frame needs a value
--yaw 1 --yaw 2|--yaw given twice
-o p.png --output q.png|--output given twice
-o p.png bar.txt enterprise.txt|several models need a folder for --output (DIR/), not 'p.png'
--info -o p.png bar.txt|--info makes no picture, so it takes no --output
TABLE
    [ -e "$folder/p.png" ] && fail "a usage error wrote a picture"
    # After "--" every argument is a model, whatever it begins with.
    cp "$folder/bar.txt" "$folder/-bar.txt"
    [ "$(run_in "$folder" -o p.png -- -bar.txt)" = 0 ] || fail "--: status"
    [ "$(run_status --help)" = 0 ] && [ -s "$work/out" ] && [ ! -s "$work/err" ] || fail "--help"
    ;;
picture-console)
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
    ;;
picture-info)
    # --info: a line per model, as the models were written; the folder's models in natural order;
    # a model that cannot be read gets its line and the status 1. Nothing is drawn.
    models=$work/models
    mkdir -p "$models"
    "$make_model" pillar "$models"
    "$make_model" bar "$models"
    "$make_model" floor "$models"
    "$make_model" posed "$models"
    "$make_model" binary bar "$models"
    rm "$models/pillar.tga" "$models/bar-twin.txt"
    [ "$(run_in "$models" --info enterprise.txt floor.txt bar.ms3d . missing.txt)" = 1 ] || fail "status"
    diff - "$work/out" <<'LINES' || fail "the lines"
enterprise.txt: text, 1 mesh, 256 triangles, 1 material, 0 joints, 30 frames at 24 fps; 1 colour map missing
floor.txt: text, 1 mesh, 2 triangles, 1 material, 0 joints, 0 frames at 24 fps; 1 colour map missing
bar.ms3d: binary 4, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps; 1 colour map missing
./bar.ms3d: binary 4, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps; 1 colour map missing
./bar.txt: text, 1 mesh, 256 triangles, 1 material, 1 joint, 21 frames at 24 fps; 1 colour map missing
./enterprise.txt: text, 1 mesh, 256 triangles, 1 material, 0 joints, 30 frames at 24 fps; 1 colour map missing
./floor.txt: text, 1 mesh, 2 triangles, 1 material, 0 joints, 0 frames at 24 fps; 1 colour map missing
./posed.txt: text, 1 mesh, 256 triangles, 1 material, 1 joint, 0 frames at 24 fps; 1 colour map missing
LINES
    grep -qx 'File Not Found : missing.txt' "$work/err" || fail "the missing model: $(cat "$work/err")"
    grep -qx 'File not found - ./pillar.tga' "$work/err" || fail "the missing map: $(cat "$work/err")"
    [ "$(find "$models" -name '*.png' | wc -l)" = 0 ] || fail "a picture was made"
    ;;
window-console)
    # Without a display the window says so, and what draws without one, before the toolkit's own
    # line; with one, --size sizes the window, which w restores.
    folder=$(pillar_folder)
    for named in "" enterprise.txt; do
        # shellcheck disable=SC2086
        [ "$(run_in "$folder" $named)" = 1 ] || fail "no display $named: status"
        [ "$(head -n 1 "$work/err")" = "brontavel: no display (DISPLAY is not set or cannot be opened); brontavel --output FILE.png draws without one" ] ||
            fail "no display $named: $(cat "$work/err")"
    done
    start_viewer "$folder" "Brontavel - enterprise.txt" --size 300 enterprise.txt
    [ "$(size_of_window)" = 300x300 ] || fail "--size 300: window size $(size_of_window)"
    press f w
    [ "$(size_of_window)" = 300x300 ] || fail "--size 300, f w: window size $(size_of_window)"
    press Escape
    expect_exit 0
    # A named file that is no model opens no window.
    : >"$folder/empty.txt"
    start_viewer_status=0
    (cd "$folder" && env "${viewer_env[@]}" timeout 20 "$brontavel" empty.txt >"$work/out" 2>"$work/err") ||
        start_viewer_status=$?
    [ "$start_viewer_status" = 1 ] || fail "empty.txt: status $start_viewer_status"
    [ "$(cat "$work/out")" = "Not a model file: empty.txt" ] || fail "empty.txt: $(cat "$work/out")"
    # A frame the model lacks is a usage error in the window too, once the model is read.
    "$make_model" bar "$folder"
    start_viewer_status=0
    (cd "$folder" && env "${viewer_env[@]}" timeout 20 "$brontavel" --frame 99999 bar.txt >"$work/out" 2>"$work/err") ||
        start_viewer_status=$?
    [ "$start_viewer_status" = 2 ] || fail "--frame 99999: status $start_viewer_status"
    expect_usage_error "--frame 99999"
    [ "$(head -n 1 "$work/err")" = "brontavel: --frame 99999: bar.txt has 21 frames" ] || fail "--frame 99999: $(cat "$work/err")"
    ;;
clip-errors)
    # A clip's bad requests are usage errors that write nothing: an output that is neither a
    # picture, numbered pictures, a clip nor a folder; a run of '#' in a clip's name; --lossless
    # but for a clip; --frames but for the pictures of an animation that plays, within its frames;
    # --clip but into a folder (or a clip's own name).
    mkdir -p "$work/m/still"
    "$make_model" bar "$work/m"
    "$make_model" pillar "$work/m/still"
    cp "$assets"/enterprise.txt "$assets"/*.tga "$work/m/"
    touch "$work/started"
    for wrong in "-o c.gif bar.txt" "-o clip bar.txt" "-o c.webp.txt bar.txt" "-o c.pngx bar.txt" \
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
        *.webp) [ "$(tail -n 1 "$work/out")" = "Cannot write clip: $target" ] || fail "$target: $(tail -n 1 "$work/out")" ;;
        *) [ "$(tail -n 1 "$work/out")" = "Cannot write picture: ${target%##.png}01.png" ] || fail "$target: $(tail -n 1 "$work/out")" ;;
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
    ;;
clip-batch)
    # With --clip, a folder of many models gets a clip of each, DIR/NAME.webp, byte for byte and
    # with the same console the clip a run of its own makes with the same options: an animated
    # model plays, a still one and the built-in view turn, names repeated are numbered, and a
    # model that fails in the middle is said, the others written.
    m=$work/m
    mkdir -p "$m/still"
    "$make_model" bar "$m"
    "$make_model" posed "$m"
    "$make_model" pillar "$m/still"
    cp "$assets"/enterprise.txt "$assets"/*.tga "$m/"
    list=(bar.txt still/enterprise.txt missing.txt posed.txt enterprise.txt bar.txt)
    names=(bar enterprise - posed enterprise-2 bar-2)
    for options in "" "--lossless --size 96 --pitch 20"; do
        expect_batch_as_separate_runs "$m" webp "$options" --clip
    done
    # The built-in view alone into a folder turns as its own clip does.
    [ "$(run_in "$m" -o "$work/built-in.webp")" = 0 ] || fail "built-in: status"
    mkdir "$work/alone"
    [ "$(run_in "$m" -o "$work/alone/" --clip)" = 0 ] || fail "built-in into a folder: status"
    cmp -s "$work/built-in.webp" "$work/alone/enterprise.webp" || fail "built-in: not its own run's clip"
    # Among several models, one that cannot play the frames asked for says so and gets no clip;
    # with one, that stays a usage error.
    "$make_model" bob "$m"
    [ "$(run_in "$m" -o "$work/bob-part.webp" --frames 2:25 bob.txt)" = 0 ] || fail "bob --frames 2:25: status"
    mkdir "$work/part"
    [ "$(run_in "$m" -o "$work/part/" --clip --frames 2:25 bar.txt bob.txt still/enterprise.txt)" = 1 ] ||
        fail "--frames 2:25: status"
    diff <(printf -- '--frames 2:25: %s\n' "bar.txt has 21 frames" "still/enterprise.txt does not move") \
        <(grep -- '^--frames' "$work/out") || fail "--frames 2:25: $(cat "$work/out")"
    [ "$(ls "$work/part" | xargs)" = "bob.webp" ] || fail "--frames 2:25: $(ls "$work/part" | xargs)"
    cmp -s "$work/bob-part.webp" "$work/part/bob.webp" || fail "--frames 2:25: not bob's own clip"
    [ "$(run_in "$m" -o "$work/part/" --clip --frames 2:25 bar.txt)" = 2 ] || fail "--frames 2:25, one model: status"
    expect_usage_error "--frames 2:25, one model"
    ;;
window-steps)
    # The window steps through the models named, forward and back and round, each framed on its
    # own and drawn as its picture is: the view's tilt kept, its zoom afresh. A missing first
    # model is passed by, and said each time the walk comes round to it. The pillars look the
    # same as they spin, so the spin since the picture's frame shows only in a few pixels.
    models=$work/models
    mkdir "$models"
    "$make_model" pillar "$models"
    mv "$models/enterprise.txt" "$models/pillar2.txt"
    sed 's/"pillar.tga"/""/' "$models/pillar2.txt" >"$models/pillar10.txt"
    see_through "$models/pillar2.txt" >"$models/pillar1.txt"
    # A see-through picture holds the window's colours with its coverage as alpha: compared as
    # its colours alone.
    for name in pillar1 pillar2 pillar10; do
        [ "$(run_in "$models" -o "$work/$name-rgba.png" --pitch 20 "$name.txt")" = 0 ] || fail "$name: picture"
        "$convert" "$work/$name-rgba.png" -alpha off "$work/$name-picture.png"
    done
    shown=0
    expect_shown() {
        local title near other
        title=$(xdotool getwindowname "$window")
        [ "$title" = "Brontavel - $1.txt ($2/4)" ] || fail "step $shown: title $title, expected $1 ($2/4)"
        shown=$((shown + 1))
        capture_drawn "step-$shown" 0.02
        near=$(differing "$work/step-$shown.png" "$work/$1-picture.png")
        check "$near < 100" "step $shown: $1 is not drawn as its picture ($near pixels differ)"
        for other in pillar1 pillar2 pillar10; do
            [ "$other" = "$1" ] && continue
            far=$(differing "$work/step-$shown.png" "$work/$other-picture.png")
            check "$far > 1000" "step $shown: $1 is drawn as $other ($far pixels differ)"
        done
    }
    start_viewer "$work" 'Brontavel - pillar1\.txt \(2/4\)' --pitch 20 missing.txt models
    expect_shown pillar1 2
    press Right
    expect_shown pillar2 3
    drag 3 200 100
    press Right
    expect_shown pillar10 4
    press Right
    expect_shown pillar1 2
    press Left
    expect_shown pillar10 4
    press Next
    expect_shown pillar1 2
    press Prior
    expect_shown pillar10 4
    press Prior
    expect_shown pillar2 3
    press Escape
    expect_exit 0
    [ "$(grep -c '^File Not Found : missing.txt$' "$work/out")" = 5 ] || fail "missing lines: $(grep -c 'File Not' "$work/out")"
    # One model, named in a folder of its own: titled as one model is.
    mkdir "$work/one" && cp "$models/pillar2.txt" "$models/pillar.tga" "$work/one/"
    start_viewer "$work" "Brontavel - pillar2.txt" one
    press Right
    [ "$(xdotool getwindowname "$window")" = "Brontavel - pillar2.txt" ] || fail "one model: $(xdotool getwindowname "$window")"
    press Escape
    expect_exit 0
    ;;
picture-fit)
    # --fit: each model's drawn extent spans the picture's side less 3 % at each edge, within a
    # pixel, along its longer axis, centred within a pixel along both, touching no edge; long,
    # flat and tall models, turned, posed and at several sizes, named or the built-in sample.
    for kind in bar floor pillar starship; do
        mkdir -p "$work/$kind" && "$make_model" "$kind" "$work/$kind" >/dev/null
    done
    "$make_model" binary bar "$work/bar" >/dev/null
    while read -r folder model size arguments; do
        named=$model && [ "$model" = built-in ] && named=''
        # shellcheck disable=SC2086
        [ "$(run_in "$work/$folder" -o fit.png --size "$size" --fit $arguments $named)" = 0 ] ||
            fail "$folder $model $arguments: status"
        read -r w h x y <<<"$("$convert" "$work/$folder/fit.png" -alpha extract -threshold 0 -format '%@' info: | tr 'x+' '  ')"
        wanted=$(awk "BEGIN { print $size - 2 * 0.03 * $size }")
        echo "$folder $model $size $arguments: ${w}x$h+$x+$y, wanted $wanted"
        check "($w > $h ? $w : $h) - $wanted <= 1 && $wanted - ($w > $h ? $w : $h) <= 1" \
            "$folder $model $arguments: the extent ${w}x$h does not span $wanted"
        check "$x > 0 && $y > 0 && $x + $w < $size && $y + $h < $size" "$folder $model $arguments: at the edge"
        check "($x - ($size - $x - $w))^2 <= 1 && ($y - ($size - $y - $h))^2 <= 1" \
            "$folder $model $arguments: not centred (${w}x$h+$x+$y)"
    done <<'CASES'
bar bar.txt 250
bar bar.txt 250 --yaw 30 --pitch 40
bar bar.ms3d 128 --yaw 60 --pitch 20
bar bar.txt 250 --frame 6
bar bar.txt 250 --frame 11 --yaw 30 --pitch 20
floor floor.txt 250 --pitch 90
floor floor.txt 96 --yaw 45 --pitch 30
pillar enterprise.txt 250
pillar enterprise.txt 64 --yaw 30 --pitch 20
starship enterprise.txt 256 --yaw 30 --pitch 20
starship enterprise.txt 500 --yaw=-120 --pitch=-35
starship built-in 250 --yaw 30 --pitch 20
CASES
    # The built-in view is fitted too; without --output the option is a usage error, as it is
    # given twice.
    for wrong in "--fit" "--no-maps" "-o p.png --fit --fit" "-o p.png --no-maps --no-maps"; do
        # shellcheck disable=SC2086
        [ "$(run_in "$work/pillar" $wrong)" = 2 ] || fail "$wrong: status"
        expect_usage_error "$wrong"
    done
    ;;
picture-no-maps)
    # --no-maps: the textured pillar draws as its twin whose material names no map, byte for byte,
    # with its map beside it or not, and no map is missed; without the option it is textured.
    folder=$(pillar_folder)
    sed 's/"pillar.tga"/""/' "$folder/enterprise.txt" >"$folder/twin.txt"
    "$make_model" binary pillar "$folder" >/dev/null
    [ "$(run_in "$folder" -o twin.png twin.txt)" = 0 ] || fail "twin: status"
    [ "$(run_in "$folder" -o textured.png enterprise.txt)" = 0 ] || fail "textured: status"
    cmp -s "$folder/textured.png" "$folder/twin.png" && fail "the pillar is not textured"
    for round in "beside it" "hidden"; do
        for model in enterprise.txt pillar.ms3d; do
            [ "$(run_in "$folder" -o plain.png --no-maps "$model")" = 0 ] || fail "$model, $round: status"
            diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" ||
                fail "$model, map $round: console lines differ"
            cmp -s "$folder/plain.png" "$folder/twin.png" || fail "$model, map $round: not the twin's picture"
        done
        rm -f "$folder/pillar.tga"
    done
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
