#!/usr/bin/env bash
# An output folder that takes no file (no right to write in it, a read-only filesystem, a full
# disk) stops a batch at its first failure: one line, exit 1, and no other model drawn for
# nothing. A file that cannot be written among others that can (a folder in its place) still
# fails alone. Permission is tried as a user who is not the folder's owner (as root, nobody), the
# read-only and the full filesystem in a mount namespace of the case's own.
#   unwritable-folder.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder=$(pillar_folder)
for name in a b c; do cp "$folder/enterprise.txt" "$folder/$name.txt"; done
chmod 755 "$work"
chmod -R a+rX "$folder"

# expect_stopped WHAT OUTPUT REASON: the last run, into OUTPUT, stopped at a.txt with one line of
# REASON, having read no model but a.txt, and written nothing.
expect_stopped() {
    [ "$status" = 1 ] || fail "$1: status $status"
    diff <(echo "a.txt: Cannot write $1: $2: $3") <(grep -v -e '^Got Indices for mesh [0-9]*$' -e '^freed mesh [0-9]*$' -e '^$' "$work/out") ||
        fail "$1 into $2: not one line"
    [ "$(grep -c '^Got Indices' "$work/out" || true)" -le 1 ] || fail "$1 into $2: $(grep -c '^Got Indices' "$work/out") models read"
    [ -z "$(find "$work" -name '*.png' -o -name '*.webp' -o -name '*.glb')" ] || fail "$1 into $2: files written"
}

# Each kind of batch: pictures, clips and glTF files.
kinds="picture|.png|
clip|.webp|--clip
glTF file|.glb|--glb"

# Permission: a folder there, and one to be made inside it.
as_user=()
if [ "$(id -u)" = 0 ]; then
    if command -v setpriv >/dev/null && getent passwd 65534 >/dev/null; then
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    else
        echo "no setpriv or no user nobody: permission is not tried"
        as_user=(skip)
    fi
fi
mkdir "$work/locked"
chmod 555 "$work/locked"
if [ "${as_user[*]}" != skip ]; then
    while IFS='|' read -r what extension option; do
        for output in locked/ locked/made/; do
            status=0
            # shellcheck disable=SC2086
            (cd "$folder" && env "${viewer_env[@]}" "${as_user[@]}" "$brontavel" -o "$work/$output" $option \
                a.txt b.txt c.txt >"$work/out" 2>"$work/err") || status=$?
            expect_stopped "$what" "$work/${output}a$extension" "Permission denied"
        done
    done <<<"$kinds"
fi

# A read-only filesystem, and a full one: a folder of the case's mounted over in a namespace.
namespace=(unshare -m)
[ "$(id -u)" = 0 ] || namespace=(unshare -rm)
if "${namespace[@]}" true 2>/dev/null; then
    mkdir "$work/mounted"
    while IFS='|' read -r reason mount; do
        while IFS='|' read -r what extension option; do
            status=0
            # shellcheck disable=SC2016,SC2086
            "${namespace[@]}" bash -c "$mount"' && cd "$2" && shift 2 && exec "$@"' _ "$work/mounted" "$folder" \
                env "${viewer_env[@]}" "$brontavel" -o "$work/mounted/pictures/" $option a.txt b.txt c.txt \
                >"$work/out" 2>"$work/err" || status=$?
            expect_stopped "$what" "$work/mounted/pictures/a$extension" "$reason"
        done <<<"$kinds"
    done <<'MOUNTS'
Read-only file system|mkdir -p "$1/pictures" && mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"
No space left on device|mount -t tmpfs -o size=64k tmpfs "$1" && mkdir "$1/pictures" && { dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null || true; }
MOUNTS
else
    echo "no mount namespace: a read-only or full filesystem is not tried"
fi

# One file that cannot be written, a folder in its place, fails alone; the batch goes on.
mkdir -p "$work/some/b.png"
[ "$(run_in "$folder" -o "$work/some/" a.txt b.txt c.txt)" = 1 ] || fail "one file: status"
diff <(echo "b.txt: Cannot write picture: $work/some/b.png: Is a directory") \
    <(grep -v -e '^Got Indices for mesh [0-9]*$' -e '^freed mesh [0-9]*$' -e '^$' "$work/out") || fail "one file: its line"
[ "$(cd "$work/some" && find . -type f | sort | xargs)" = "./a.png ./c.png" ] || fail "one file: wrote $(cd "$work/some" && find . | xargs)"
echo "PASS: $case_name"
