#!/usr/bin/env bash
# The button pictures of the skins the SDK ships, drawn by the stand-in skin's painter: the
# default skin's in its text colour, the light skin's in a warm brown. Run after changing the
# painter, then commit the pictures.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
qv_build QVMakeSkinPictures
wine_prefix_init
SKINS="$ROOT/standins/skin/skins/Skins"
TOOL="$BUILD_DIR/bin/QVMakeSkinPictures.exe"
wine "$TOOL" "Z:${SKINS//\//\\}\\Default" E6EAEE 32
wine "$TOOL" "Z:${SKINS//\//\\}\\Sunny" 8A3A10 32
ls "$SKINS"/Default "$SKINS"/Sunny
