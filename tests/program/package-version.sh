#!/usr/bin/env bash
# The package's version grows with every commit: packages built at two commits of a clone of this
# checkout are 0.1.N and 0.1.N+1 (N the commits since the version was set), the later upgrades
# the earlier, and the viewer says the same version; a copy without git's history is 0.1.0.
#   package-version.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
source_folder=$(dirname "$assets")
git -C "$source_folder" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "SKIP: the source is not a git checkout"; exit 77; }
git clone -q "$source_folder" "$work/repo"
build_package() {
    cmake -S "$work/repo" -B "$work/build" -DBRONTAVEL_TESTS=OFF >"$work/build.log" 2>&1 &&
        cmake --build "$work/build" -j 4 --target brontavel compressed_docs >>"$work/build.log" 2>&1 &&
        (cd "$work/build" && cpack -G DEB -B "$work/packages" >>"$work/build.log" 2>&1) ||
        { cat "$work/build.log"; fail "the package was not built"; }
}
build_package
set_at=$(git -C "$work/repo" log -n 1 --format=%H '-G^project\(Brontavel VERSION' -- CMakeLists.txt)
n=$(git -C "$work/repo" rev-list --count "$set_at..HEAD")
first=$work/packages/brontavel_0.1.${n}_amd64.deb
[ -f "$first" ] || fail "no package 0.1.$n: $(ls "$work/packages")"
[ "$("$work/build/brontavel" --version)" = "brontavel 0.1.$n" ] || fail "--version: $("$work/build/brontavel" --version)"
git -C "$work/repo" -c user.name=test -c user.email=test@brontavel.invalid commit -q --allow-empty -m "One more"
# The commit configures the build again by itself.
build_package
second=$work/packages/brontavel_0.1.$((n + 1))_amd64.deb
[ -f "$second" ] || fail "no package 0.1.$((n + 1)): $(ls "$work/packages")"
versions=("$(dpkg-deb -f "$first" Version)" "$(dpkg-deb -f "$second" Version)")
dpkg --compare-versions "${versions[1]}" gt "${versions[0]}" || fail "${versions[1]} does not upgrade ${versions[0]}"
[ "$("$work/build/brontavel" --version)" = "brontavel 0.1.$((n + 1))" ] || fail "--version after the commit"
# Without git's history.
mkdir "$work/plain"
git -C "$work/repo" archive HEAD | tar -x -C "$work/plain"
cmake -S "$work/plain" -B "$work/plain-build" -DBRONTAVEL_TESTS=OFF >"$work/build.log" 2>&1 || fail "plain configure"
grep -qx 'set(CPACK_PACKAGE_VERSION "0.1.0")' "$work/plain-build/CPackConfig.cmake" ||
    fail "without git: $(grep CPACK_PACKAGE_VERSION "$work/plain-build/CPackConfig.cmake")"
echo "PASS: $case_name"
