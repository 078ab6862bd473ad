#!/usr/bin/env bash
# build-sdk-hosts.sh BUILD_DIR SDK_DIR C_COMPILER CXX_COMPILER EveryExport.c WrapperChecks.cpp TOOLCHAIN_FILE HOST_DIR
# Installs the SDK into a fresh SDK_DIR and builds hosts with nothing but that folder, as a
# developer would: the two samples into samples/bin by their README's lines (the C++ one through
# pkg-config), a program calling every export once against each of the two import libraries, the
# C++ wrapper's checks, and a CMake project of a few lines in HOST_DIR that finds the SDK with find_package.
set -euo pipefail
BUILD_DIR=$1 SDK=$2 CC=$3 CXX=$4 EVERY_EXPORT=$5 WRAPPER_CHECKS=$6 TOOLCHAIN=$7 HOST=$8
rm -rf "$SDK" "$HOST"
cmake --install "$BUILD_DIR" --prefix "$SDK" >/dev/null
cd "$SDK/samples"
cmake -E copy_directory ../bin bin
cmake -E copy App.vni bin/App.vni
# -x c: compiled as C whatever the driver would guess.
C_FLAGS=(-std=c99 -Wall -Wextra -Werror -municode -I../include)
"$CC" "${C_FLAGS[@]}" -x c MinimalHost.c -x none -L../lib -lQVPreview -o bin/MinimalHost.exe
# shellcheck disable=SC2046
"$CXX" -std=c++17 -Wall -Wextra -Werror -municode $(PKG_CONFIG_PATH=../lib/pkgconfig pkg-config --cflags QVPreview) \
    PhotoListHost.cpp $(PKG_CONFIG_PATH=../lib/pkgconfig pkg-config --libs QVPreview) -static -o bin/PhotoListHost.exe
"$CC" "${C_FLAGS[@]}" -x c "$EVERY_EXPORT" -x none -L../lib -lQVPreview -o ../bin/EveryExportMingw.exe
"$CC" "${C_FLAGS[@]}" -x c "$EVERY_EXPORT" -x none ../lib/QVPreview.lib -o ../bin/EveryExportMsvcLib.exe
"$CXX" -std=c++17 -Wall -Wextra -Werror -municode -I../include "$WRAPPER_CHECKS" -L../lib -lQVPreview -static \
    -o bin/WrapperChecks.exe

mkdir -p "$HOST"
cat >"$HOST/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(CMakeHost CXX)
find_package(QVPreview 1.0 CONFIG REQUIRED)
add_executable(CMakeHost "$SDK/samples/PhotoListHost.cpp")
set_target_properties(CMakeHost PROPERTIES CXX_STANDARD 17)
target_link_libraries(CMakeHost PRIVATE QVPreview::QVPreview)
target_link_options(CMakeHost PRIVATE -municode -static)
qvpreview_copy_runtime(CMakeHost)
file(WRITE \${CMAKE_BINARY_DIR}/App.vni "[Main]\nAPPID=QVCMakeHost\n")
# Not the host's business, the test's: the version file turns down another major version.
find_package(QVPreview 2 CONFIG QUIET)
if(QVPreview_FOUND)
    message(FATAL_ERROR "version 2 was accepted")
endif()
CMAKE
# The toolchain file searches packages only below the compilers' root: the package's folder is given.
cmake -S "$HOST" -B "$HOST/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
      -DQVPreview_DIR="$SDK/lib/cmake/QVPreview" >/dev/null
cmake --build "$HOST/build" >/dev/null
grep -q 'libQVPreview\.dll\.a' "$HOST/build/build.ninja" || { echo "not linked against libQVPreview.dll.a" >&2; exit 1; }
echo "SDK in $SDK; C, C++ and CMake hosts built"
