#!/usr/bin/env bash
# The window's tools on a model named, driven with real keys: s writes the window's frame as
# NAME-1.png, NAME-2.png, ... in the working folder, past a file of that name already there, and
# says so; ] and [ put the speed in the title; l draws the edges alone and back; i shows the
# overlay and hides it again. The built-in view takes none of them, and --background paints the
# window. The pillar looks the same as it spins, so a screenshot is held against its picture.
#   window-tools.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
start_x

folder=$(pillar_folder)
mv "$folder/enterprise.txt" "$folder/pillar.txt"
[ "$(run_in "$folder" -o "$work/picture.png" pillar.txt)" = 0 ] || fail "picture"
echo "someone else's" >"$folder/pillar-2.png"

# The overlay's lines stand in the top left corner, where the pillar never is.
overlay_lit() {
    "$convert" "$work/$1.png" -crop 120x40+4+4 +repage -colorspace gray -threshold 50% \
        -format '%[fx:mean]' info:
}

start_viewer "$folder" "Brontavel - pillar.txt" pillar.txt
capture_drawn plain 0.02
press s
press s
[ -f "$folder/pillar-1.png" ] && [ -f "$folder/pillar-3.png" ] || fail "s: $(ls "$folder")"
[ "$(cat "$folder/pillar-2.png")" = "someone else's" ] || fail "s wrote over pillar-2.png"
[ "$(grep -c '^Screenshot written: pillar-[13].png$' "$work/out")" = 2 ] || fail "s: not said"
read -r width height channels _ <<<"$(picture_facts "$folder/pillar-1.png")"
[ "$width x $height $channels" = "250 x 250 srgba" ] || fail "s: $width x $height $channels"
"$convert" "$folder/pillar-1.png" -background black -alpha remove -alpha off "$work/shot.png"
"$convert" "$work/picture.png" -background black -alpha remove -alpha off "$work/flat.png"
near=$("$compare" -metric AE -fuzz 8% "$work/shot.png" "$work/flat.png" null: 2>&1 || true)
check "$near < 100" "s: the screenshot is not the picture ($near pixels differ)"

press bracketright
[ "$(xdotool getwindowname "$window")" = "Brontavel - pillar.txt at 2x speed" ] ||
    fail "]: title $(xdotool getwindowname "$window")"
press bracketleft bracketleft
[ "$(xdotool getwindowname "$window")" = "Brontavel - pillar.txt at 1/2 speed" ] ||
    fail "[: title $(xdotool getwindowname "$window")"
press bracketright
[ "$(xdotool getwindowname "$window")" = "Brontavel - pillar.txt" ] ||
    fail "back to 1: title $(xdotool getwindowname "$window")"

press l
capture edges
filled=$(coverage plain) edged=$(coverage edges)
check "$edged < $filled * 0.8 && $edged > 0.005" "l: coverage $edged of $filled"
press l
capture_drawn refilled 0.02
near=$(differing "$work/refilled.png" "$work/picture.png")
check "$near < 100" "l again: not the picture ($near pixels differ)"

check "$(overlay_lit plain) == 0" "the overlay is shown before i"
press i
capture overlay
check "$(overlay_lit overlay) > 0.02" "i: no overlay"
press i
capture hidden
check "$(overlay_lit hidden) == 0" "i again: the overlay is still shown"
press Escape
expect_exit 0

# The built-in view: the same keys do nothing.
cp "$folder/pillar.txt" "$folder/enterprise.txt"
[ "$(run_in "$folder" -o "$work/builtin-picture.png")" = 0 ] || fail "built-in picture"
start_viewer "$folder"
press s bracketright l i period comma bracketleft
capture builtin
[ "$(xdotool getwindowname "$window")" = "Brontavel" ] || fail "built-in: title $(xdotool getwindowname "$window")"
check "$(overlay_lit builtin) == 0" "built-in: an overlay"
near=$(differing "$work/builtin.png" "$work/builtin-picture.png")
check "$near < 100" "built-in: not drawn filled ($near pixels differ)"
[ -z "$(find "$folder" -name 'enterprise-*')" ] || fail "built-in: a screenshot"
press Escape
expect_exit 0

# --background paints the window, and so its screenshots, opaque.
start_viewer "$folder" "Brontavel - pillar.txt" --background '#3060a0' pillar.txt
capture painted
expect_pixel painted 10 10 48 96 160
press s
read -r _ _ _ mean _ <<<"$(picture_facts "$folder/pillar-4.png")"
check "$mean == 1" "--background: the screenshot's alpha mean $mean"
press Escape
expect_exit 0
echo "PASS: $case_name"
