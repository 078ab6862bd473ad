#!/usr/bin/env bash
# The demo: set-up, build, then the demo host under Wine. With a real display it opens there;
# without one it runs inside a virtual display and takes its screenshot tour into build/tour.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
TOUR="${QV_TOUR_DIR:-$BUILD_DIR/tour}"

if [ "${1:-}" = "--in-display" ]; then
    shift
    cd "$BUILD_DIR/demo"
    qv_wineserver_start
    rc=0
    # A private sound server gives the video's volume and mute a real mixer to act on.
    { bash "$ROOT/tools/with-null-sink.sh" wine QVDemo.exe --screenshot-tour "Z:${TOUR//\//\\}" "$@" 2>&1 1>&3 3>&- |
        qv_drop_known_noise; } 3>&1 || rc=$?
    # Before the display goes away, so that Wine's processes end quietly.
    qv_wineserver_stop
    exit $rc
fi

qv_build QVDemo
wine_prefix_init
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    cd "$BUILD_DIR/demo"
    { wine QVDemo.exe "$@" 2>&1 1>&3 3>&- | qv_drop_known_noise; } 3>&1
    exit
fi
mkdir -p "$TOUR"
rm -f "$TOUR"/*.png
rc=0
qv_in_display bash "$ROOT/tools/run-demo.sh" --in-display "$@" || rc=$?
echo "Screenshot tour: $TOUR"
exit $rc
