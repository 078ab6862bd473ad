#!/usr/bin/env bash
# The demo: set-up, build, then the demo host under Wine. With a real display it opens there;
# without one it runs inside a virtual display and saves a screenshot of its window.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
bash "$ROOT/tools/build.sh"
source "$ROOT/tools/wine-env.sh"
wine_prefix_init
cd "$BUILD_DIR/demo"
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    exec wine QVDemo.exe "$@"
fi
SHOT="$BUILD_DIR/demo-screenshot.png"
# wineserver is stopped before the display goes away, so that Wine's processes end quietly.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c 'wine QVDemo.exe --screenshot "$0" "$@"; wineserver -k' \
    'Z:'"${SHOT//\//\\}" "$@"
echo "Demo screenshot: $SHOT"
