#!/usr/bin/env bash
# A model with coordinates that are not finite, as a user hands it over: the pillar with a
# triangle cornered at "nan", and a vertex and a normal no triangle names holding "inf" and
# "-inf". The run says so in one line, exits as the pillar's does, draws the pillar's very
# picture, and writes glTF files that Khronos' validator passes (when it is installed).
#   not-finite.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

"$make_model" pillar "$work"
mv "$work/enterprise.txt" "$work/pillar.txt"
# The first mesh's sections, each grown by its extra line: a vertex at no place, one lying on the
# first vertex with an infinite texture coordinate, a normal of -inf, and the triangle at the first.
awk '
    section == 0 && /^Meshes:/ { section = 1; print; next }
    section == 1 { section = 2; print; next }
    section == 2 { vertices = $1; print vertices + 2; section = 3; left = vertices; next }
    section == 3 {
        print; if (left == vertices) first = $2 " " $3 " " $4
        if (--left == 0) { print "0 nan 0 0 0 0 -1"; print "0 " first " inf 0 -1"; section = 4 }
        next
    }
    section == 4 { normals = $1; print normals + 1; section = 5; left = normals; next }
    section == 5 { print; if (--left == 0) { print "-inf 0 0"; section = 6 }; next }
    section == 6 { print $1 + 1; section = 7; left = $1; next }
    section == 7 { print; if (--left == 0) { print "0 " vertices " 0 1 0 0 0 1"; section = 8 }; next }
    { print }
' "$work/pillar.txt" >"$work/roof.txt"
grep -q '^0 nan 0 0 0 0 -1$' "$work/roof.txt" || fail "the fixture was not patched"
line="Coordinates that are not finite: 1 triangles left out, 2 normals, texture coordinates and joint places taken as 0: roof.txt"

[ "$(run_in "$work" -o "$work/pillar.png" pillar.txt)" = 0 ] || fail "the pillar's picture"
for output in roof.png roof.glb roof.gltf; do
    [ "$(run_in "$work" -o "$work/$output" roof.txt)" = 0 ] || fail "$output: status"
    [ "$(grep -cxF "$line" "$work/out")" = 1 ] || fail "$output: not said once"
    [ -s "$work/err" ] && fail "$output: wrote to standard error: $(cat "$work/err")"
done
cmp -s "$work/pillar.png" "$work/roof.png" || fail "not the pillar's picture"
[ "$(run_in "$work" --info roof.txt)" = 0 ] || fail "--info: status"

validator=${XDG_CACHE_HOME:-$HOME/.cache}/brontavel/gltf-validator/node_modules/gltf-validator
if [ -f "$validator/package.json" ] && command -v node >/dev/null; then
    GLTF_VALIDATOR=$validator node "$(dirname "$0")/../validate_gltf.js" "$work/roof.glb" "$work/roof.gltf" \
        >"$work/out" 2>&1 || fail "the validator"
else
    echo "no node or gltf-validator (tools/setup --gltf-validator installs them): the files go unvalidated"
fi
echo "PASS: $case_name"
