#!/usr/bin/env bash
# Installs, idempotently, everything a fresh Debian 12 machine lacks to build
# QVPreview and to run it under Wine on a virtual display.
set -euo pipefail

PACKAGES_NATIVE=(cmake ninja-build g++-mingw-w64-i686-posix binutils-mingw-w64-i686
                 xvfb xauth imagemagick googletest ffmpeg clang clang-format libclang-rt-14-dev
                 wine pulseaudio)
PACKAGES_I386=(wine32:i386 gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386
               gstreamer1.0-libav:i386 gstreamer1.0-plugins-ugly:i386 gstreamer1.0-plugins-bad:i386)

missing() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
    done
}

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
    NEED_UPDATE=1
fi

TODO=$(missing "${PACKAGES_NATIVE[@]}" "${PACKAGES_I386[@]}")
if [ -n "$TODO" ]; then
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $TODO
fi
