#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from the build folder, passed by lintian
# with no error or warning, unpacked into a scratch root with the desktop's files in place, and
# the installed viewer started in the installed sample folder under Xvfb.
#   package_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d /tmp/brontavel-package-XXXXXX)
xvfb='' viewer=''
trap '[ -n "$viewer" ] && kill "$viewer" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >cpack.log 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libopengl0 libglx0 libegl1 libglu1 libglut3 libgl1-mesa-dri libegl-mesa0 libstb0 \
    libwebpmux3 libwebp7; do
    grep -q "$package" <<<"$depends" || fail "no dependency on $package"
done
# Informational tags are shown too; only errors and warnings fail.
lintian_status=0
lintian --display-info --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' ||
    lintian_status=${PIPESTATUS[0]}
[ "$lintian_status" = 0 ] || fail "lintian: errors or warnings"
dpkg -x "$deb" "$work/root"
installed=$work/root/usr
man -l "$installed/share/man/man1/brontavel.1.gz" 2>/dev/null | grep -q 'File Not Found : enterprise.txt' ||
    fail "the manual page does not read"
grep -q '^License: Expat$' "$installed/share/doc/brontavel/copyright" || fail "no copyright file"
# What the desktop needs, where dpkg's triggers look for it.
for file in applications/brontavel.desktop mime/packages/brontavel.xml thumbnailers/brontavel.thumbnailer \
    metainfo/invalid.brontavel.Brontavel.metainfo.xml bash-completion/completions/brontavel \
    icons/hicolor/48x48/apps/brontavel.png icons/hicolor/128x128/apps/brontavel.png \
    icons/hicolor/256x256/apps/brontavel.png; do
    [ -f "$installed/share/$file" ] || fail "no /usr/share/$file"
done

source "$(dirname "$0")/sanitizer_env.sh"
viewer_sanitizer_env "$installed/bin/brontavel"
source "$(dirname "$0")/../../tools/virtual_display.sh"
start_virtual_display "$work" || fail "Xvfb did not start"
xvfb=$virtual_display_pid
(cd "$installed/share/brontavel" && exec env "${viewer_env[@]}" "$installed/bin/brontavel" >"$work/out" 2>&1) &
viewer=$!
window=$(timeout 30 xdotool search --sync --name '^Brontavel$' | head -n 1) || fail "no window"
sleep 1
xdotool key --window "$window" Escape 2>/dev/null || true
status=0
timeout 30 tail --pid="$viewer" -f /dev/null || fail "the viewer did not quit"
wait "$viewer" || status=$?
viewer=''
[ "$status" = 0 ] || { cat "$work/out"; fail "exit status $status"; }
grep -q '^freed mesh 9$' "$work/out" || { cat "$work/out"; fail "the sample model was not read"; }
grep -q ' - ' "$work/out" && { cat "$work/out"; fail "a colour map was refused"; }
# The installed viewer makes a clip of the installed sample, with no display.
(cd "$installed/share/brontavel" && env -u DISPLAY "${viewer_env[@]}" "$installed/bin/brontavel" \
    -o "$work/turn.webp" >"$work/out" 2>&1) || { cat "$work/out"; fail "no clip"; }
[ "$(head -c 4 "$work/turn.webp")" = RIFF ] || fail "the clip is no WebP file"
echo "PASS: package $(basename "$deb")"
