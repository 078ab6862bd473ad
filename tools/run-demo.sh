#!/usr/bin/env bash
# The demo: set-up, build, then the demo host under Wine. With a real display it opens there;
# without one it runs inside a virtual display and takes its screenshot tour into build/tour.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
TOUR="${QV_TOUR_DIR:-$BUILD_DIR/tour}"

if [ "${1:-}" = "--in-display" ]; then
    shift
    cd "$BUILD_DIR/demo"
    qv_wineserver_start
    rc=0
    # A private sound server gives the video's volume and mute a real mixer to act on.
    { bash "$ROOT/tools/with-null-sink.sh" wine QVDemo.exe --screenshot-tour "Z:${TOUR//\//\\}" "$@" 2>&1 1>&3 3>&- |
        qv_drop_known_noise; } 3>&1 || rc=$?
    # Before the display goes away, so that Wine's processes end quietly.
    qv_wineserver_stop
    exit $rc
fi

# The demo cannot write H.264 itself: for the tour, the machine's ffmpeg makes a short MP4 (once,
# kept in the build tree), which goes among the demo's samples while the tour runs (the demo's
# App.vni opts in to .mp4); without ffmpeg the tour says so and goes on without it.
TOUR_MP4=""
add_tour_mp4() {
    local made="$BUILD_DIR/tour-media/River.mp4"
    if [ ! -f "$made" ]; then
        if ! command -v ffmpeg >/dev/null; then
            echo "run-demo: no ffmpeg, so no MP4 among the samples" >&2
            return 0
        fi
        mkdir -p "$(dirname "$made")"
        ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=640x360:rate=25 -f lavfi -i sine=frequency=330 \
               -t 6 -c:v libx264 -pix_fmt yuv420p -c:a aac -movflags +faststart -f mp4 "$made.part" &&
            mv "$made.part" "$made" || { echo "run-demo: ffmpeg could not make an MP4" >&2; return 0; }
    fi
    local local_appdata folder
    local_appdata="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null </dev/null | tr -d '\r')"
    folder="$(winepath -u "$local_appdata" 2>/dev/null)" || folder=""
    wineserver -w
    if [ -z "$local_appdata" ] || [ -z "$folder" ]; then
        echo "run-demo: the demo's sample folder was not found, so no MP4 among the samples" >&2
        return 0
    fi
    folder="$folder/QVDemo/Samples"
    [ -f "$folder/River.mp4" ] && return 0
    mkdir -p "$folder"
    cp "$made" "$folder/River.mp4" && TOUR_MP4="$folder/River.mp4"
}

qv_build QVDemo
wine_prefix_init
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
    cd "$BUILD_DIR/demo"
    { wine QVDemo.exe "$@" 2>&1 1>&3 3>&- | qv_drop_known_noise; } 3>&1
    exit
fi
mkdir -p "$TOUR"
rm -f "$TOUR"/*.png
add_tour_mp4
# The sample set stays as the demo makes it.
trap '[ -z "$TOUR_MP4" ] || rm -f "$TOUR_MP4"' EXIT
rc=0
qv_in_display bash "$ROOT/tools/run-demo.sh" --in-display "$@" || rc=$?
echo "Screenshot tour: $TOUR"
exit $rc
