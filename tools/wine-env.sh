# Sourced by every runner: ROOT (the tree), BUILD_DIR (default: build), a 32-bit Wine prefix inside
# the build tree, and the steps the runners share.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export WINEARCH=win32
export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winealsa.drv=d;mscoree=d;mshtml=d"

# The build tree, for the cross compiler.
qv_configure() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$ROOT/tools/mingw-i686.cmake" >/dev/null
}

# Installs what the machine lacks, configures, and builds the given targets (everything without any).
qv_build() {
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    bash "$ROOT/tools/setup.sh"
    qv_configure
    cmake --build "$BUILD_DIR" -j "$(nproc)" "${targets[@]}"
}

# Runs the command inside a virtual X display of its own.
qv_in_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

# One persistent wineserver and Wine's service processes, their output detached: a runner that
# waits on its children (ctest) would otherwise wait for them too.
qv_wineserver_start() {
    wineserver -p >/dev/null 2>&1 </dev/null
    wine wineboot >/dev/null 2>&1 </dev/null
}

qv_wineserver_stop() {
    wineserver -k >/dev/null 2>&1 || true
}

# First boot of a prefix: crash dialogs off (a crash then prints a backtrace instead of
# hanging the run) and Wine's own fonts installed so that dialog metrics are stable. Debian's
# wine leaves those fonts to the package fonts-wine: without it the folder is empty, which is said,
# and the dialogs are measured with the fonts the system substitutes.
wine_prefix_init() {
    [ -f "$WINEPREFIX/.qv-ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    wine wineboot -i >/dev/null 2>&1 </dev/null
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
    local fonts=(/usr/share/wine/fonts/*.ttf)
    if [ -e "${fonts[0]}" ]; then
        cp "${fonts[@]}" "$WINEPREFIX/drive_c/windows/Fonts/"
    else
        echo "wine-env: no Wine fonts in /usr/share/wine/fonts (package fonts-wine); dialogs use substitute fonts" >&2
    fi
    wineserver -w
    touch "$WINEPREFIX/.qv-ready"
}

# Copies its input to stderr without the two GStreamer assertions Wine 8.0's DirectShow bridge
# sets off when a video's renderer reports a frame early by more than its time stamp: that quality
# message is dropped and the video plays on. Any other line passes.
qv_drop_known_noise() {
    awk '
        /GStreamer-CRITICAL \*\*: .*gst_event_new_qos: assertion .diff >= 0 \|\| -diff <= timestamp. failed/ ||
        /GStreamer-CRITICAL \*\*: .*gst_pad_push_event: assertion .GST_IS_EVENT \(event\). failed/ { blank = 0; next }
        /^$/ { if (blank) print ""; blank = 1; next }
        { if (blank) print ""; blank = 0; print; fflush() }
        END { if (blank) print "" }
    ' >&2
}
