#!/usr/bin/env bash
# Runs inside the virtual display: one wineserver for the whole run, stopped again whatever ctest
# returns.
set -uo pipefail
source "$(dirname "$0")/wine-env.sh"
qv_wineserver_start
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 300 -j "$(nproc)" "$@"
rc=$?
qv_wineserver_stop
exit $rc
