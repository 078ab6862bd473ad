#!/usr/bin/env bash
# Memory over many preview-window cycles: runs bin/host/host_cycles.exe (create, load, destroy,
# 10,000 times by default) under Wine and prints the resident memory of its process, read from
# /proc outside Wine, after 1,000 cycles and after the last one. Not a test: it prints figures.
#   BUILD_DIR=<build dir> bash tools/bench-cycles.sh [cycles]
# With "videos": the same for video cycles (5,000 by default) of a 320x240 MJPEG clip made by
# ffmpeg, one row per run of bin/host/host_video_cycles.exe, the rows side by side: a bare loop
# of DirectShow graphs (the reference), the same loop with each stream run out before its stop,
# one graph reused for every file, graphs that only parse, and preview windows on the stand-in
# engine. Then rows "sound-..." of the same clip with PCM sound, each run with a private sound
# server (tools/with-null-sink.sh): the bare loop, the loop with the stand-in engine's run-out,
# the same timed by the system clock, the engine's own windows and preview windows; without a
# sound device the platform leaves the sound unrendered. VIDEO_ROWS and SOUND_ROWS name fewer
# rows (e.g. SOUND_ROWS="cut sysclock"). A row whose process dies shows the last figure.
#   BUILD_DIR=<build dir> bash tools/bench-cycles.sh videos [cycles]
# With "photos": photo cycles of a 640x480 JPEG made by ffmpeg (3,000 by default), side by side:
# preview windows on the stand-in engine, the same without the skin library, the same with
# nothing loaded, with or without a window kept open, and the reference without the library:
# the stand-in engine's own windows, with the skin library loaded. PHOTO_ROWS names fewer rows
# (e.g. "noload nokept").
#   BUILD_DIR=<build dir> bash tools/bench-cycles.sh photos [cycles]
# Builds the program and what it stages into BUILD_DIR (default: build) when they are missing.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
PROGRAM="$BUILD_DIR/bin/host/host_cycles.exe"

if [ "${1:-}" = "videos" ] || [ "${1:-}" = "photos" ]; then
    qv_build host_video_cycles >/dev/null
    wine_prefix_init
    default_cycles=5000
    [ "$1" = "photos" ] && default_cycles=3000
    qv_in_display bash "$ROOT/tools/bench-cycles.sh" "--$1-in-display" "${2:-$default_cycles}"
    exit
fi

# The video or photo rows run side by side in one display and one wineserver.
if [ "${1:-}" = "--videos-in-display" ] || [ "${1:-}" = "--photos-in-display" ]; then
    CYCLES="$2"
    WORK="$(mktemp -d)"
    trap 'qv_wineserver_stop; rm -rf "$WORK"' EXIT
    qv_wineserver_start
    SOUND_CLIP=""
    SOUND_ROWS_RUN=""
    if [ "$1" = "--photos-in-display" ]; then
        ROWS="${PHOTO_ROWS:-preview noskin noload nokept engine}"
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=640x480 -frames:v 1 "$WORK/photo.jpg"
        CLIP="$(winepath -w "$WORK/photo.jpg")"
    else
        ROWS="${VIDEO_ROWS-bare runout onegraph parse preview}"
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25 -t 1 -c:v mjpeg -q:v 5 \
               "$WORK/clip.avi"
        ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25 \
               -f lavfi -i sine=frequency=440:sample_rate=44100 -t 1 -c:v mjpeg -q:v 5 -c:a pcm_s16le "$WORK/sound.avi"
        CLIP="$(winepath -w "$WORK/clip.avi")"
        SOUND_CLIP="$(winepath -w "$WORK/sound.avi")"
        SOUND_ROWS_RUN="${SOUND_ROWS-bare cut sysclock engine preview}"
    fi
    cd "$BUILD_DIR/bin/host"
    for row in $ROWS; do
        # The platform's graphs sometimes hang instead of dying: a row gets at most an hour.
        timeout "${ROW_TIMEOUT:-3600}" wine host_video_cycles.exe "$row" "$CLIP" "$CYCLES" >"$WORK/$row.out" \
            2>/dev/null </dev/null &
    done
    for row in $SOUND_ROWS_RUN; do
        timeout "${ROW_TIMEOUT:-3600}" bash "$ROOT/tools/with-null-sink.sh" wine host_video_cycles.exe "$row" \
            "$SOUND_CLIP" "$CYCLES" >"$WORK/sound-$row.out" 2>/dev/null </dev/null &
        ROWS="$ROWS sound-$row"
    done
    wait || true
    sed -i 's/\r$//' "$WORK"/*.out
    printf '%-14s %10s %20s %10s %12s  %s\n' row "kB at 100" "kB at last (cycle)" "growth kB" "bytes/cycle" end
    for row in $ROWS; do
        first=$(awk -F'[= ]' '/^cycles=100 / {print $4}' "$WORK/$row.out")
        last_cycles=$(awk -F'[= ]' '/^cycles=/ {n = $2} END {print n + 0}' "$WORK/$row.out")
        last=$(awk -F'[= ]' '/^cycles=/ {k = $4} END {print k + 0}' "$WORK/$row.out")
        end="done"
        if ! grep -q '^done' "$WORK/$row.out"; then
            end="ended after cycle $last_cycles: $(grep -m1 '^error=' "$WORK/$row.out" || echo 'the process died or hung')"
        fi
        if [ -n "$first" ] && [ "$last_cycles" -gt 100 ]; then
            growth=$((last - first))
            printf '%-14s %10d %12d (%5d) %10d %12d  %s\n' "$row" "$first" "$last" "$last_cycles" "$growth" \
                $((growth * 1024 / (last_cycles - 100))) "$end"
        else
            printf '%-14s %10s %20s %10s %12s  %s\n' "$row" "${first:--}" - - - "$end"
        fi
    done
    echo "goal: after $CYCLES cycles within 10240 kB of the figure after 100"
    exit
fi

if [ "${1:-}" != "--in-display" ]; then
    CYCLES="${1:-10000}"
    # Always brought up to date, and only what the program needs.
    qv_build host_cycles >/dev/null
    wine_prefix_init
    qv_in_display bash "$ROOT/tools/bench-cycles.sh" --in-display "$CYCLES"
    exit
fi

CYCLES="$2"
WORK="$(mktemp -d)"
cleanup() {
    exec 3>&- 2>/dev/null || true
    [ -n "${RUNNER:-}" ] && kill "$RUNNER" 2>/dev/null || true
    qv_wineserver_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
qv_wineserver_start

mkfifo "$WORK/continue"
cd "$BUILD_DIR/bin/host"
START=$(date +%s)
wine "$PROGRAM" "$CYCLES" <"$WORK/continue" >"$WORK/out" 2>"$WORK/err" &
RUNNER=$!
exec 3>"$WORK/continue"

# Waits until the program has printed a line starting with the text; fails on exit or timeout.
wait_for() {
    local i
    for ((i = 0; i < 6000; i++)); do
        grep -q "^$1" "$WORK/out" && return 0
        grep -q "^error=" "$WORK/out" && break
        kill -0 "$RUNNER" 2>/dev/null || break
        sleep 0.1
    done
    echo "host_cycles.exe did not reach '$1':" >&2
    cat "$WORK/out" "$WORK/err" >&2
    exit 1
}

# The Wine process running the program: the one whose command line names it and whose image is
# Wine's loader.
program_pid() {
    local p best="" best_rss=-1 rss
    for p in $(pgrep -f host_cycles.exe); do
        [ "$p" = "$$" ] && continue
        readlink "/proc/$p/exe" 2>/dev/null | grep -q 'wine' || continue
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$p/status" 2>/dev/null || echo 0)
        if [ "${rss:-0}" -gt "$best_rss" ]; then best=$p; best_rss=$rss; fi
    done
    echo "$best"
}

# Prints the figures at a checkpoint and leaves the resident memory in RSS.
report() {
    local line pid
    line=$(grep "^cycles=$1 " "$WORK/out")
    pid=$(program_pid)
    [ -n "$pid" ] || { echo "cannot find the program's process" >&2; exit 1; }
    RSS=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    printf '%6s cycles: VmRSS %7d kB   (%s, pid %s, %ds)\n' "$1" "$RSS" "${line#* }" "$pid" $(($(date +%s) - START))
}

FIRST=1000
[ "$CYCLES" -lt "$FIRST" ] && FIRST="$CYCLES"
wait_for "cycles=$FIRST "
report "$FIRST"
RSS_FIRST=$RSS
echo >&3
if [ "$CYCLES" -gt "$FIRST" ]; then
    wait_for "cycles=$CYCLES "
    report "$CYCLES"
    RSS_LAST=$RSS
    echo >&3
else
    RSS_LAST=$RSS_FIRST
fi
wait "$RUNNER" || { echo "host_cycles.exe failed:" >&2; cat "$WORK/out" "$WORK/err" >&2; exit 1; }
RUNNER=""

GROWTH=$((RSS_LAST - RSS_FIRST))
MORE=$((CYCLES - FIRST))
if [ "$MORE" -gt 0 ]; then
    echo "growth from $FIRST to $CYCLES cycles: $GROWTH kB ($((GROWTH * 1024 / MORE)) bytes per cycle)"
fi
