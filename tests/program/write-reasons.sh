#!/usr/bin/env bash
# Every "Cannot write" line ends with the system's reason: a folder that is not there for one
# picture or clip, a file where a folder of pictures should be made, and a folder without
# permission (as a user without rights to it when the tests run as root).
#   write-reasons.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder=$(pillar_folder)
cp "$folder/enterprise.txt" "$folder/other.txt"
touch "$work/file"
while IFS='|' read -r output models expected; do
    # shellcheck disable=SC2086
    [ "$(run_in "$folder" -o "$work/$output" $models)" = 1 ] || fail "$output: status"
    diff <(printf '%b' "${expected//WORK/$work}") <(grep 'Cannot write' "$work/out") || fail "$output: the reason"
    [ -e "$work/missing" ] && fail "$output: a folder was made"
done <<'CASES'
missing/p.png|enterprise.txt|Cannot write picture: WORK/missing/p.png: No such file or directory\n
missing/c.webp|enterprise.txt|Cannot write clip: WORK/missing/c.webp: No such file or directory\n
missing/p-##.png|enterprise.txt|Cannot write picture: WORK/missing/p-01.png: No such file or directory\n
file/pictures/|enterprise.txt other.txt|enterprise.txt: Cannot write picture: WORK/file/pictures/enterprise.png: Not a directory\nother.txt: Cannot write picture: WORK/file/pictures/other.png: Not a directory\n
file/p.png|enterprise.txt|Cannot write picture: WORK/file/p.png: Not a directory\n
CASES

# Permission: a folder its owner alone may write, for a user who is not its owner: as root, the
# runs are made as nobody.
as_user=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || { echo "no setpriv: the permission's reason is not checked as root"; echo "PASS: $case_name"; exit 0; }
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$work"
    chmod -R a+rX "$folder"
fi
mkdir "$work/locked"
chmod 555 "$work/locked"
for output in locked/p.png locked/c.webp locked/pictures/; do
    status=0
    (cd "$folder" && env "${viewer_env[@]}" "${as_user[@]}" "$brontavel" -q -o "$work/$output" \
        enterprise.txt >"$work/out" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "$output: status $status"
    case $output in
    */) line="Cannot write picture: $work/${output}enterprise.png: Permission denied" ;;
    *.webp) line="Cannot write clip: $work/$output: Permission denied" ;;
    *) line="Cannot write picture: $work/$output: Permission denied" ;;
    esac
    grep -qxF "$line" "$work/out" || fail "$output: $(cat "$work/out")"
done
echo "PASS: $case_name"
