# Sourced by the whole-program tests. A viewer built with the address sanitizer also checks for
# leaks at exit. The GL driver is preloaded so that it stays mapped to the end and its own
# allocations can be told by name (tests/program/lsan.supp); the sanitizer's runtime must come
# first.
# Sets viewer_env, the environment to start that viewer with (empty for a plain build).
viewer_sanitizer_env() {
    local asan dri
    viewer_env=()
    asan=$(ldd "$1" | awk '/libasan/ { print $3 }')
    [ -n "$asan" ] || return 0
    dri=$(find /usr/lib -name swrast_dri.so -print -quit)
    viewer_env=("LD_PRELOAD=$asan${dri:+ $dri}" ASAN_OPTIONS=detect_leaks=1
        "LSAN_OPTIONS=suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0")
}
