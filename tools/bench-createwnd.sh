#!/usr/bin/env bash
# Benchmark (not a test): CreateWnd of 1, 10 and 50 preview windows in one host window, with the
# stand-in skin library and without it (the demo's folder copied without HookWndU.DLL): the first
# window, the median of the others, all of them, their DestroyWnd, and where a window's time goes
# (seen by the host's window hooks); then the bare platform's floor for the same templates.
# Usage: BUILD_DIR=... tools/bench-createwnd.sh [COUNT...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"

bench() { (cd "$1" && wine createwnd_bench.exe "${@:2}" </dev/null 2>/dev/null | tr -d '\r'); }

rows() {
    printf 'windows\tfirst_ms\tnext_median_ms\tall_ms\tcpu_ms_per_window\tdestroy_all_ms\n'
    for count in "${COUNTS[@]}"; do bench "$1" windows "$count"; done
    printf 'phases of 10 windows, under the hooks (ms)\n'
    bench "$1" phases 10
}

if [ -n "${QV_IN_DISPLAY:-}" ]; then
    COUNTS=("$@")
    qv_wineserver_start
    echo "with the stand-in skin"
    rows "$BUILD_DIR/demo"
    echo "without a skin library"
    rows "$UNSKINNED"
    echo "the platform's floor (medians of 20)"
    bench "$BUILD_DIR/demo" floor 20
    qv_wineserver_stop
    exit 0
fi

COUNTS=("$@")
[ ${#COUNTS[@]} -gt 0 ] || COUNTS=(1 10 50)
qv_build createwnd_bench >/dev/null
UNSKINNED="$(mktemp -d)"
export UNSKINNED
trap 'rm -rf "$UNSKINNED"' EXIT
cp -r "$BUILD_DIR/demo/." "$UNSKINNED/"
rm -rf "$UNSKINNED/CMakeFiles" "$UNSKINNED/HookWndU.DLL"
wine_prefix_init
QV_IN_DISPLAY=1 qv_in_display bash "$0" "${COUNTS[@]}"
