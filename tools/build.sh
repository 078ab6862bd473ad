#!/usr/bin/env bash
# Installs what is missing, configures and builds into $BUILD_DIR (default: build).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
bash "$ROOT/tools/setup.sh"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/tools/mingw-i686.cmake" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
