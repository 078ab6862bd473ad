#!/usr/bin/env bash
# The demo: set-up, build, then the demo host under Wine. With a real display it opens there;
# without one it runs inside a virtual display and saves a screenshot of its window.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
SHOT="$BUILD_DIR/demo-screenshot.png"

if [ "${1:-}" = "--in-display" ]; then
    shift
    cd "$BUILD_DIR/demo"
    qv_wineserver_start
    rc=0
    wine QVDemo.exe --screenshot "Z:${SHOT//\//\\}" "$@" || rc=$?
    # Before the display goes away, so that Wine's processes end quietly.
    qv_wineserver_stop
    exit $rc
fi

qv_build
wine_prefix_init
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    cd "$BUILD_DIR/demo"
    exec wine QVDemo.exe "$@"
fi
qv_in_display bash "$ROOT/tools/run-demo.sh" --in-display "$@"
echo "Demo screenshot: $SHOT"
