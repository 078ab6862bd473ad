#!/usr/bin/env bash
# Installs what is missing, configures and builds into $BUILD_DIR (default: build).
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
qv_build
