#!/usr/bin/env bash
# Benchmark (not a test): seconds the AVI index reader takes on crafted files, a header followed
# by 1 GB and by 2 GB of zeros (sparse files in a temporary folder) and an index of one million
# key frames with the trace lines going to OutputDebugStringW.
# Usage: BUILD_DIR=... tools/bench-avi-walk.sh
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
qv_build avi_walk_bench >/dev/null
wine_prefix_init
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
wine "$BUILD_DIR/bin/avi_walk_bench.exe" "$(winepath -w "$WORK")"
