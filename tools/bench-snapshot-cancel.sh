#!/usr/bin/env bash
# Benchmark (not a test): the snapshot on crafted AVI files (sparse files, no gigabytes written),
# one fresh Wine process per shape and measure:
#   check_ms            the layout check alone, the best of three, and its answer
#   open_ms             the extractor's OpenFile, to its result
#   render_ms           the platform's bare RenderFile of the file, to its result
#   cancel_to_close_ms  the frame-extraction dialog, Cancel pressed CANCEL_MS after it opened,
#                       to its close (its own 500 ms close delay included), and to the worker's
#                       report of the end (worker_end_ms, negative when the run was over before
#                       Cancel); a dialog that closed before Cancel prints closed_before_cancel_ms
# A measure not over after LIMIT_S seconds prints "> LIMIT_S s". The dialogs run in a Wine prefix
# of their own whose X11 driver does not manage windows: without a window manager, ending a
# managed dialog costs another 2 s.
# Usage: BUILD_DIR=... tools/bench-snapshot-cancel.sh [CANCEL_MS [LIMIT_S [SHAPE...]]]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
export WINEPREFIX="$BUILD_DIR/wineprefix-unmanaged"

# One shape: one line of every measure.
one_shape() {
    local shape=$1 folder
    folder="$(winepath -w "$WORK")\\$shape"
    mkdir -p "$WORK/$shape"
    bench() { (cd "$BUILD_DIR/bin" && wine snapshot_cancel_bench.exe "$folder" "$shape" "$@" </dev/null 2>&1 | tr -d '\r'); }
    printf '%s\t%s\t%s\t%s\t%s\n' "$shape" "$(bench check)" "$(bench open 0 "$LIMIT_S")" \
           "$(bench render 0 "$LIMIT_S")" "$(bench dialog "$CANCEL_MS" "$LIMIT_S")"
    rm -rf "${WORK:?}/$shape"
}

# Inside the virtual display: every shape named, or all of them.
if [ -n "${QV_IN_DISPLAY:-}" ]; then
    qv_wineserver_start
    shapes=("$@")
    [ ${#shapes[@]} -gt 0 ] || mapfile -t shapes < <(cd "$BUILD_DIR/bin" && wine snapshot_cancel_bench.exe --shapes | tr -d '\r')
    for shape in "${shapes[@]}"; do one_shape "$shape"; done
    qv_wineserver_stop
    exit 0
fi

export CANCEL_MS="${1:-1000}" LIMIT_S="${2:-60}"
shift $(($# > 2 ? 2 : $#))
qv_build snapshot_cancel_bench >/dev/null
WORK="$(mktemp -d)"
export WORK
cleanup() {
    qv_wineserver_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
wine_prefix_init
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
wineserver -w
QV_IN_DISPLAY=1 qv_in_display bash "$0" "$@"
