#!/usr/bin/env bash
# The whole test suite: set-up, build, then ctest under Wine inside one virtual X display.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
bash "$ROOT/tools/build.sh"
bash "$ROOT/tools/check-format.sh"
source "$ROOT/tools/wine-env.sh"
wine_prefix_init
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$ROOT/tools/ctest-in-display.sh" "$@"
