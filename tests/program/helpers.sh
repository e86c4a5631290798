# Sourced by each whole-program case, tests/program/CASE.sh: the built viewer started in a fresh
# folder, on an X server of the case's own when it opens a window, driven with real X input
# (xdotool) and captured (ImageMagick). Every case is run as
#   CASE.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
# and prints "PASS: CASE" at its end, "FAIL: ..." with the last run's console when a check fails,
# or "SKIP: ..." with the status 77 when what it needs is not in this clone.

case_name=$(basename "$0" .sh)
brontavel=$(realpath "$1") make_model=$(realpath "$2") assets=$(realpath "$3") fixtures=$4
work=$(mktemp -d "/tmp/brontavel-$case_name-XXXXXX")
xvfb_pid='' viewer_pid=''
source "$(dirname "${BASH_SOURCE[0]}")/sanitizer_env.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual_display.sh"
viewer_sanitizer_env "$brontavel"
convert=$(command -v convert-im6.q16 || command -v convert)
compare=$(command -v compare-im6.q16 || command -v compare)
# No case uses the display it was started on (tools/test's xvfb-run, a desktop's): the cases run
# side by side, and one case's input must never reach another's window. A case that opens a
# window starts a server of its own with start_x.
unset DISPLAY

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

# An X server of this case's own, so that no other test's input reaches this window; only the
# cases that open a window start one, as the pictures are made without any display. Its display
# number comes in a file of its own in the case's work folder, new at each start.
start_x() {
    start_virtual_display "$work" || fail "Xvfb did not start"
    xvfb_pid=$virtual_display_pid
}

# Ends the case's X server, and waits for it to go, so that the next start_x starts another.
stop_x() {
    kill "$xvfb_pid" && { wait "$xvfb_pid" 2>/dev/null || true; }
    xvfb_pid=''
    unset DISPLAY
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

# expect_unread_as_pictures FOLDER FILE...: a model that cannot be read (missing, not a model, a
# FIFO) written as each output FILE fails as its picture would, with the same lines, and leaves no
# file in FOLDER.
expect_unread_as_pictures() {
    local folder=$1 model file picture_status
    shift
    printf 'not a model\n' >"$folder/notes.txt"
    mkfifo "$folder/fifo.txt"
    touch "$work/started"
    for model in missing.txt notes.txt fifo.txt; do
        picture_status=$(run_in "$folder" -o "$work/p.png" "$model")
        cp "$work/out" "$work/picture-out"
        for file in "$@"; do
            [ "$(run_in "$folder" -o "$file" "$model")" = "$picture_status" ] || fail "$model, $file: status"
            diff "$work/picture-out" "$work/out" || fail "$model, $file: not the picture's lines"
        done
    done
    expect_no_files "$folder"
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
        # Among many, each problem line of a model begins with its path.
        awk -v owner="${list[$i]}: " '/^(Got Indices for mesh [0-9]+|freed mesh [0-9]+|)$/ { print; next }
            { print owner $0 }' "$work/out" >>"$work/separate.console"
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

# What a case leaves behind is what it makes from here on (expect_no_files).
touch "$work/started"
