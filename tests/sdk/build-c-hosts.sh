#!/usr/bin/env bash
# build-c-hosts.sh BUILD_DIR SDK_DIR C_COMPILER EveryExport.c
# Installs the SDK into a fresh SDK_DIR and builds, as C and with nothing but that folder: the
# sample with its own build line, and a program calling every export once against each of the two
# import libraries.
set -euo pipefail
BUILD_DIR=$1 SDK=$2 CC=$3 EVERY_EXPORT=$4
rm -rf "$SDK"
cmake --install "$BUILD_DIR" --prefix "$SDK" >/dev/null
cd "$SDK/samples"
# -x c: compiled as C whatever the driver would guess.
C_FLAGS=(-std=c99 -Wall -Wextra -Werror -municode -I../include)
"$CC" "${C_FLAGS[@]}" -x c MinimalHost.c -x none -L../lib -lQVPreview -o ../bin/MinimalHost.exe
"$CC" "${C_FLAGS[@]}" -x c "$EVERY_EXPORT" -x none -L../lib -lQVPreview -o ../bin/EveryExportMingw.exe
"$CC" "${C_FLAGS[@]}" -x c "$EVERY_EXPORT" -x none ../lib/QVPreview.lib -o ../bin/EveryExportMsvcLib.exe
echo "SDK in $SDK; C hosts built"
