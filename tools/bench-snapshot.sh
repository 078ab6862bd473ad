#!/usr/bin/env bash
# Benchmark (not a test): our 30-frame snapshot against ffmpeg on the same 640x480 MPEG-4 AVI
# (a key frame every 250 frames), from a key frame and from the frame before one. Prints the
# medians of RUNS runs each and the ratio ours / ffmpeg.
# Usage: BUILD_DIR=... tools/bench-snapshot.sh [RUNS]   (default 7)
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
RUNS="${1:-7}"
WORK="$BUILD_DIR/bench-snapshot"

# Set-up and build as for the tests, then whatever happens the wineserver started here and the
# working folder do not outlive the run.
qv_build snapshot_bench >/dev/null
cleanup() {
    qv_wineserver_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
wine_prefix_init
rm -rf "$WORK"
mkdir -p "$WORK/ours" "$WORK/ffmpeg"

VIDEO="$WORK/bench.avi"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=640x480:rate=25 -t 20 \
       -c:v mpeg4 -g 250 -bf 0 -sc_threshold 1000000000 -q:v 3 "$VIDEO"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds of each of RUNS ffmpeg runs from SECONDS, whole process, one thread.
ffmpeg_runs() {
    local i start end
    for ((i = 0; i < RUNS; i++)); do
        start=$(date +%s%N)
        ffmpeg -hide_banner -loglevel error -y -threads 1 -ss "$1" -i "$VIDEO" -frames:v 30 -q:v 2 \
               "$WORK/ffmpeg/out%03d.jpg"
        end=$(date +%s%N)
        echo $(((end - start) / 1000000))
    done
}

# Milliseconds of each of RUNS snapshot runs from SECONDS, timed inside the program (open,
# extract, write), after one warm-up run.
our_runs() {
    local start100ns
    start100ns=$(awk -v s="$1" 'BEGIN { printf "%d", s * 10000000 + 0.5 }')
    (cd "$BUILD_DIR/bin" && wine snapshot_bench.exe "$(winepath -w "$VIDEO")" "$start100ns" \
        "$(winepath -w "$WORK/ours")" $((RUNS + 1)) </dev/null | tr -d '\r' | tail -n "$RUNS")
}

qv_wineserver_start
printf '%-26s %10s %10s %8s\n' "start" "ours ms" "ffmpeg ms" "ratio"
for position in "10.00 key frame 250" "9.96 frame 249 (before a key frame)"; do
    seconds="${position%% *}"
    label="${position#* }"
    ours=$(our_runs "$seconds" | median)
    theirs=$(ffmpeg_runs "$seconds" | median)
    printf '%-26s %10.1f %10.1f %8.2f\n' "$label" "$ours" "$theirs" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')"
done
