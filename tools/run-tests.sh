#!/usr/bin/env bash
# The whole test suite: set-up, build, then ctest under Wine inside one virtual X display.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
qv_build
bash "$ROOT/tools/check-format.sh"
wine_prefix_init
qv_in_display bash "$ROOT/tools/ctest-in-display.sh" "$@"
