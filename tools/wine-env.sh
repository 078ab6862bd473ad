# Sourced by the runners: a 32-bit Wine prefix inside the build tree ($BUILD_DIR).
export WINEARCH=win32
export WINEPREFIX="$BUILD_DIR/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winealsa.drv=d;mscoree=d;mshtml=d"

# First boot of a prefix: crash dialogs off (a crash then prints a backtrace instead of
# hanging the run) and Wine's own fonts installed so that dialog metrics are stable.
wine_prefix_init() {
    [ -f "$WINEPREFIX/.qv-ready" ] && return 0
    mkdir -p "$WINEPREFIX"
    wine wineboot -i >/dev/null 2>&1 </dev/null
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    wineserver -w
    touch "$WINEPREFIX/.qv-ready"
}
