# The round trip of a model file written back, shared by the cases that take it over different
# models: sourced after helpers.sh.

# The source's pictures, at the start, turned and framed tightly, and at a frame of its animation,
# drawn once as source-N.png with their statuses (a usage error where it has no such frame).
picture_options=("" "--yaw 30 --pitch -20 --fit --size 96" "--frame 6.5 --yaw 60 --no-maps")
draw_source_pictures() {
    local i
    source_statuses=()
    for i in "${!picture_options[@]}"; do
        # shellcheck disable=SC2086
        source_statuses[i]=$(run_status -o "$work/source-$i.png" ${picture_options[i]} "$1")
    done
}

# expect_same_pictures WRITTEN: it draws the source's pictures byte for byte, with their statuses.
expect_same_pictures() {
    local i
    for i in "${!picture_options[@]}"; do
        # shellcheck disable=SC2086
        [ "$(run_status -o "$work/written.png" ${picture_options[i]} "$1")" = "${source_statuses[i]}" ] ||
            fail "$1 ${picture_options[i]}: picture status"
        [ "${source_statuses[i]}" = 0 ] || continue
        cmp -s "$work/source-$i.png" "$work/written.png" || fail "$1 ${picture_options[i]}: not the source's picture"
        rm -f "$work/written.png"
    done
}

# round_trip SOURCE: written as .txt and as .ms3d, each of those into the other, and once into
# another folder, whose maps' names still lead back to its maps; each draws the source's pictures.
# The console is the model's read lines, and -q says nothing.
round_trip() {
    local source=$1 folder first second written
    folder=$(dirname "$source")
    draw_source_pictures "$source"
    for first in txt ms3d; do
        second=$([ "$first" = txt ] && echo ms3d || echo txt)
        written=$folder/written-$$.$first
        [ "$(run_status -o "$written" "$source")" = 0 ] || fail "$source -> .$first: status"
        [ -s "$work/err" ] && fail "$source -> .$first: wrote to standard error: $(cat "$work/err")"
        grep -q '^freed mesh 0$' "$work/out" || fail "$source -> .$first: not the read's lines"
        expect_same_pictures "$written"
        [ "$(run_status -q -o "$folder/again-$$.$second" "$written")" = 0 ] || fail "$written -> .$second: status"
        [ -s "$work/out" ] && fail "-q: $(cat "$work/out")"
        expect_same_pictures "$folder/again-$$.$second"
        mkdir -p "$work/elsewhere/deeper"
        [ "$(run_status -q -o "$work/elsewhere/deeper/moved.$first" "$source")" = 0 ] || fail "$source -> elsewhere: status"
        expect_same_pictures "$work/elsewhere/deeper/moved.$first"
        rm -f "$written" "$folder/again-$$.$second"
    done
}
