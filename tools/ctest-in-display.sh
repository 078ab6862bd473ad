#!/usr/bin/env bash
# Runs inside the virtual display: one wineserver for the whole run, started with its output
# detached (otherwise ctest waits on it), stopped again whatever ctest returns.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/tools/wine-env.sh"
wineserver -p >/dev/null 2>&1 </dev/null
wine wineboot >/dev/null 2>&1 </dev/null
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$(nproc)" "$@"
rc=$?
wineserver -k >/dev/null 2>&1
exit $rc
