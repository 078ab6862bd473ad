#!/usr/bin/env bash
# The whole test suite: set-up, build, then ctest under Wine inside one virtual X display.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
qv_build
bash "$ROOT/tools/check-format.sh"
wine_prefix_init
# Runs in one build tree take turns: each ends by stopping the tree's wineserver, which ends every
# Wine process of a run still going (its test program stops short, without a word).
qv_in_display flock -o "$BUILD_DIR/.qv-tests.lock" bash "$ROOT/tools/ctest-in-display.sh" "$@"
