# Sourced by the whole-program tests. A viewer built with the address sanitizer also checks for
# leaks at exit. The GL driver is preloaded so that it stays mapped to the end and its own
# allocations can be told by name (tests/lsan.supp); the sanitizer's runtime must come first.
viewer_sanitizer_env() {
    local asan dri
    asan=$(ldd "$1" | awk '/libasan/ { print $3 }')
    [ -n "$asan" ] || return 0
    dri=$(find /usr/lib -name swrast_dri.so -print -quit)
    export LD_PRELOAD="$asan${dri:+ $dri}"
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0"
}
