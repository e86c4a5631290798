#!/usr/bin/env bash
# Whose problem: with several models every problem line of a model begins with its path as given,
# in a batch, quiet on standard error, with --info, and for a model that cannot be read; with one
# model, or without MODEL, every line is as it was.
#   problem-owners.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
folder=$(pillar_folder)
mkdir "$folder/sub"
sed 's/^"pillar" 0 0$/"pillar" 0 5/' "$folder/enterprise.txt" >"$folder/sub/bad.txt"
cp "$folder/pillar.tga" "$folder/sub/"
mkdir "$work/pictures"
while IFS='|' read -r arguments stream expected; do
    # shellcheck disable=SC2086
    run_in "$folder" $arguments >/dev/null
    diff <(printf '%b' "$expected") <(grep -v '^Got Indices\|^freed mesh\|^$' "$work/$stream" | grep -v ': text, ') ||
        fail "$arguments: the problem lines"
done <<'CASES'
-o p.png sub/bad.txt|out|Mesh 0: material 5 does not exist\n
-o pictures/ sub/bad.txt enterprise.txt|out|sub/bad.txt: Mesh 0: material 5 does not exist\n
-q -o pictures/ enterprise.txt sub/bad.txt|err|sub/bad.txt: Mesh 0: material 5 does not exist\n
-o pictures/ missing.txt sub/bad.txt|out|missing.txt: File Not Found : missing.txt\nsub/bad.txt: Mesh 0: material 5 does not exist\n
-o pictures/ -r sub|out|Mesh 0: material 5 does not exist\n
--info missing.txt sub/bad.txt|err|missing.txt: File Not Found : missing.txt\n
--info missing.txt|err|File Not Found : missing.txt\n
CASES
# The built-in view says its own lines as ever.
[ "$(run_in "$folder" -o p.png)" = 0 ] || fail "built-in: status"
diff <(printf 'Got Indices for mesh 0\n\n\nfreed mesh 0\n') "$work/out" || fail "built-in: console"
echo "PASS: $case_name"
