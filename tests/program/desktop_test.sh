#!/usr/bin/env bash
# The viewer on the desktop, installed into a scratch prefix as `cmake --install` lays it out: its
# desktop entry and AppStream metadata pass their validators; the MIME database built from its
# package file knows a binary model by its name and, renamed, by its first bytes; the thumbnailer's
# own Exec line, run as a thumbnail factory runs it (the model alone in an empty folder, no display,
# no home), makes the picture --fit --no-maps makes of the same view; and the shell completion
# offers models, not colour maps.
#   desktop_test.sh BUILD_FOLDER MAKE_MODEL
set -euo pipefail

build=$(realpath "$1") make_model=$(realpath "$2")
work=$(mktemp -d /tmp/brontavel-desktop-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
# A PNG's width and height, from its header's big-endian words at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
for tool in desktop-file-validate appstreamcli update-mime-database gio; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool (tools/test installs it)"; exit 77; }
done

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
share=$prefix/share
source "$(dirname "$0")/sanitizer_env.sh"
viewer_sanitizer_env "$prefix/bin/brontavel"

# The validators say nothing of an entry they find right.
report=$(desktop-file-validate "$share/applications/brontavel.desktop" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "AppStream metadata"; }
grep -q '<launchable type="desktop-id">brontavel.desktop</launchable>' "$metainfo" || fail "no launchable"

# The MIME type, from this prefix's database alone (a home of its own has none).
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" || fail "update-mime-database"
mkdir "$work/models" "$work/home"
"$make_model" binary pillar "$work/models" >/dev/null
cp "$work/models/pillar.ms3d" "$work/models/renamed"
for model in pillar.ms3d renamed; do
    type=$(env XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/home" HOME="$work/home" \
        gio info -a standard::content-type "$work/models/$model" | awk '/content-type:/ { print $2 }')
    [ "$type" = application/x-ms3d ] || fail "$model: content type $type"
done
type=$(env XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/home" HOME="$work/home" \
    gio info -a standard::content-type "$work/models/pillar-twin.txt" | awk '/content-type:/ { print $2 }')
[ "$type" = text/plain ] || fail "a text model: content type $type"

# The thumbnailer's Exec line split into words, as a factory splits it, with %i, %o and %s
# given; run with PATH alone.
exec_line=$(sed -n 's/^Exec=//p' "$share/thumbnailers/brontavel.thumbnailer")
grep -qx 'MimeType=application/x-ms3d;' "$share/thumbnailers/brontavel.thumbnailer" || fail "thumbnailer: MimeType"
mkdir "$work/sandbox"
cp "$work/models/pillar.ms3d" "$work/sandbox/gnome-desktop-file-to-thumbnail"
read -ra words <<<"$exec_line"
for size in 128 256; do
    command=()
    for word in "${words[@]}"; do
        case $word in
        %i) command+=("$work/sandbox/gnome-desktop-file-to-thumbnail") ;;
        %o) command+=("$work/sandbox/thumbnail-$size.png") ;;
        %s) command+=("$size") ;;
        *) command+=("$word") ;;
        esac
    done
    status=0
    (cd "$work/sandbox" && env -i PATH="$prefix/bin:/usr/bin:/bin" "${viewer_env[@]}" \
        "${command[@]}" >"$work/thumbnail.log" 2>&1) || status=$?
    [ "$status" = 0 ] || { cat "$work/thumbnail.log"; fail "thumbnailer at $size: status $status"; }
    grep -q ' - ' "$work/thumbnail.log" && fail "thumbnailer: a colour map was missed"
    [ "$(png_size "$work/sandbox/thumbnail-$size.png")" = "$size $size" ] ||
        fail "thumbnail at $size: $(png_size "$work/sandbox/thumbnail-$size.png")"
    view=$(sed -n 's/.*\(--yaw [^ ]* --pitch [^ ]*\).*/\1/p' <<<"$exec_line")
    # shellcheck disable=SC2086
    (cd "$work/models" && env -u DISPLAY "${viewer_env[@]}" "$prefix/bin/brontavel" --output \
        "$work/wanted-$size.png" --size "$size" $view --fit --no-maps pillar.ms3d >/dev/null)
    cmp -s "$work/sandbox/thumbnail-$size.png" "$work/wanted-$size.png" ||
        fail "thumbnail at $size: not the --fit --no-maps picture"
done
left=$(ls "$work/sandbox" | grep -v '^gnome-desktop-file-to-thumbnail$\|^thumbnail-' || true)
[ -z "$left" ] || fail "the thumbnailer left $left"

# The completion, as bash calls it, in a folder of models, colour maps and a subfolder.
mkdir "$work/completion" "$work/completion/ships"
touch "$work/completion/"{a.ms3d,B.MS3D,c.txt,hull.tga,nacelle.png}
complete() {
    (cd "$work/completion" && bash -c 'source "$1"; shift; COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1)); _brontavel; printf "%s\n" "${COMPREPLY[@]}" | sort | xargs' \
        sh "$share/bash-completion/completions/brontavel" "$@")
}
[ "$(complete brontavel '')" = "B.MS3D a.ms3d c.txt ships" ] || fail "completion of a model: $(complete brontavel '')"
[ "$(complete brontavel -o '')" = "B.MS3D a.ms3d c.txt hull.tga nacelle.png ships" ] ||
    fail "completion of --output: $(complete brontavel -o '')"
[ "$(complete brontavel --no)" = "--no-maps" ] || fail "completion of an option: $(complete brontavel --no)"
[ "$(complete brontavel --fit --size '')" = "1024 128 250 256 512" ] || fail "completion of --size"
# Every long option the help names, and no other.
helped=$(env "${viewer_env[@]}" "$prefix/bin/brontavel" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u | xargs)
[ "$(complete brontavel --)" = "$helped" ] || fail "completion of the options: $(complete brontavel --), not $helped"
echo "PASS: desktop"
