#!/usr/bin/env bash
# A model file's bad requests write nothing: --txt and --ms3d without a folder, with each other or
# with --glb or --clip, and the options of pictures and clips with a model file are usage errors;
# an output over the model being read is refused and leaves it untouched; an unwritable path, a
# model the binary format cannot hold and a model that cannot be read each exit 1 and leave
# nothing; a damaged model is written as far as it goes and fails, as its picture does.
#   model-errors.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"

mkdir -p "$work/m"
"$make_model" bar "$work/m"
cp "$assets"/enterprise.txt "$assets"/*.tga "$work/m/"
touch "$work/started"
while IFS='|' read -r wrong line; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/m" $wrong)" = 2 ] || fail "$wrong: status"
    expect_usage_error "$wrong"
    [ "$(head -n 1 "$work/err")" = "brontavel: $line" ] || fail "$wrong: $(cat "$work/err")"
    expect_no_files "$work/m"
    [ -e "$work/m/out" ] && fail "$wrong: a folder was made"
done <<'CASES'
--txt bar.txt|--txt makes DIR/NAME.txt of each model: it needs --output DIR/
-o p.png --ms3d bar.txt|--ms3d makes DIR/NAME.ms3d of each model: it needs --output DIR/
-o m.ms3d --txt bar.txt|--txt makes DIR/NAME.txt of each model: it needs --output DIR/
-o out/ --txt --ms3d bar.txt|--txt and --ms3d each make one file of a model: give one of them
-o out/ --glb --ms3d bar.txt|--glb and --ms3d each make one file of a model: give one of them
-o out/ --clip --txt bar.txt|--clip and --txt each make one file of a model: give one of them
-o m.txt --glb bar.txt|--glb makes DIR/NAME.glb of each model: it needs --output DIR/
-o m.txt --clip bar.txt|--clip makes a clip of each model: it needs --output DIR/
-o m.txt --lossless bar.txt|--lossless is for pictures and clips: a model file takes none
-o m.ms3d --frames 1:3 bar.txt|--frames is for pictures and clips: a model file takes none
-o m.txt --fit bar.txt|--fit is for pictures and clips: a model file takes none
-o m.ms3d --size 250 bar.txt|--size is for pictures and clips: a model file takes none
-o out/ --txt --size 64 bar.txt|--size is for pictures and clips: a model file takes none
-o out/ --ms3d --ms3d bar.txt|--ms3d given twice
-o m.txt bar.txt enterprise.txt|several models need a folder for --output (DIR/), not 'm.txt'
-o m.obj bar.txt|--output takes FILE.png, FILE.webp, FILE-###.png, FILE.glb, FILE.gltf, FILE.txt, FILE.ms3d or a folder DIR/, not 'm.obj'
CASES

# The model being read is never written over: by the same path, or the same file by another.
cp "$work/m/bar.txt" "$work/bar.before"
ln "$work/m/bar.txt" "$work/m/linked.txt"
ln -s bar.txt "$work/m/symbolic.ms3d"
while IFS='|' read -r output model; do
    # shellcheck disable=SC2086
    [ "$(run_in "$work/m" -o "$output" $model)" = 1 ] || fail "$output $model: status"
    [ "$(cat "$work/out")" = "Cannot write model file: $output: it is the model being read" ] ||
        fail "$output $model: $(cat "$work/out")"
    cmp -s "$work/bar.before" "$work/m/bar.txt" || fail "$output $model: the model was changed"
    cmp -s "$assets/enterprise.txt" "$work/m/enterprise.txt" || fail "$output $model: the built-in model was changed"
done <<CASES
bar.txt|bar.txt
./bar.txt|bar.txt
$work/m/bar.txt|bar.txt
linked.txt|bar.txt
symbolic.ms3d|bar.txt
enterprise.txt|
./enterprise.txt|enterprise.txt
CASES
expect_no_files "$work/m"

# An unwritable path says so before the model is read, exits 1 and leaves nothing behind.
for target in "$work/no such folder/m.txt" /proc/m.ms3d "$work/no such folder/m.ms3d"; do
    [ "$(run_in "$work/m" -o "$target" bar.txt)" = 1 ] || fail "$target: status"
    [ "$(cat "$work/out")" = "Cannot write model file: $target: No such file or directory" ] ||
        fail "$target: $(cat "$work/out")"
done
if [ "$(id -u)" != 0 ]; then
    mkdir "$work/read-only" && chmod 555 "$work/read-only"
    [ "$(run_in "$work/m" -o "$work/read-only/m.txt" bar.txt)" = 1 ] || fail "no permission: status"
    grep -qx "Cannot write model file: $work/read-only/m.txt: Permission denied" "$work/out" ||
        fail "no permission: $(cat "$work/out")"
fi
expect_no_files "$work/m"
[ -e "$work/no such folder" ] && fail "a folder was made"

# A model that cannot be read fails as its picture would, with the same lines, and leaves nothing.
expect_unread_as_pictures "$work/m" m.txt m.ms3d

# Over 65,535 vertices the binary format cannot count them: its one line, and nothing written; the
# text format holds them.
awk 'BEGIN {
    print "Frames: 1"; print "Frame: 1"; print "Meshes: 1"; print "\"many\" 0 -1"
    print 65536
    for (i = 0; i < 65536; ++i) printf "0 %d %d 0 0 0 -1\n", i % 256, int(i / 256)
    print 1; print "0 0 1"
    print 1; print "0 0 1 256 0 0 0 1"
    print "Materials: 0"; print "Bones: 0"
}' >"$work/m/many.txt"
touch "$work/started"
[ "$(run_in "$work/m" -o many.ms3d many.txt)" = 1 ] || fail "many vertices: status"
grep -qx 'Too many vertices for a binary model file: 65536 (at most 65535)' "$work/out" ||
    fail "many vertices: $(cat "$work/out")"
[ "$(grep -c 'binary model file' "$work/out")" = 1 ] || fail "many vertices: more than one line"
expect_no_files "$work/m"
[ "$(run_in "$work/m" -q -o many-vertices.txt many.txt)" = 0 ] || fail "many vertices, text: status"
[ -s "$work/m/many-vertices.txt" ] || fail "many vertices, text: not written"

# Names longer than the binary format's fields are cut, said once on standard error; the text
# format keeps them whole.
long=a-mesh-name-longer-than-the-binary-format-holds
sed "s/^\"bar\" /\"$long\" /" "$work/m/bar.txt" >"$work/m/long.txt"
grep -q "^\"$long\" " "$work/m/long.txt" || fail "the long name was not made"
[ "$(run_in "$work/m" -q -o long.ms3d long.txt)" = 0 ] || fail "long names: status"
[ "$(cat "$work/err")" = "Names cut to fit a binary model file: 1 (at most 31 bytes, 127 for a map)" ] ||
    fail "long names: $(cat "$work/err")"
[ "$(run_in "$work/m" -q -o long-written.txt long.txt)" = 0 ] && [ ! -s "$work/err" ] || fail "long names, text: $(cat "$work/err")"
grep -q "^\"$long\" " "$work/m/long-written.txt" || fail "long names, text: the name was cut"

# A damaged model is written as far as it goes, with its picture's lines and status.
head -n 3000 "$assets/enterprise.txt" >"$work/m/cut.txt"
[ "$(run_in "$work/m" -o "$work/cut.png" cut.txt)" = 1 ] || fail "cut: picture status"
cp "$work/out" "$work/picture-out"
for file in cut-written.txt cut-written.ms3d; do
    [ "$(run_in "$work/m" -o "$file" cut.txt)" = 1 ] || fail "cut, $file: status"
    diff "$work/picture-out" "$work/out" || fail "cut, $file: not the picture's lines"
    [ -s "$work/m/$file" ] || fail "cut, $file: not written"
done
echo "PASS: $case_name"
