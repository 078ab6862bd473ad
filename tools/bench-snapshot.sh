#!/usr/bin/env bash
# Benchmark (not a test): our 30-frame snapshot against ffmpeg -threads 1 on the same files:
# MPEG-4 AVIs of 640x480, 1280x720 and 1920x1080 (a key frame every 250 frames) from key frame
# 250 and from frame 249 just before it, an MJPEG 1280x720 AVI from frame 250, and H.264 with
# two B-frames at 1920x1080 (a key frame every 250) in MP4 from frames 250 and 249 and in AVI
# from frame 250.
#   warm_ms            ours, the second snapshot in one process, timed inside it (open to files complete)
#   cold_ms            ours, a fresh Wine process for one snapshot, timed to the process's own exit
#   ffmpeg_ms          ffmpeg -threads 1 -ss ... -frames:v 30 -q:v 2, the whole process
#   ffmpeg_startup_ms  ffmpeg starting and ending with nothing to do, in the same rounds
#   peak_mb            peak resident memory of the fresh process of cold_ms
#   frame_ms           ours, warm: the time between the first and the last frame delivered, over 29
#   accurate           the first and the last file are the frames ffmpeg decodes at those numbers
# Rounds are interleaved over the cases; every figure is the median of RUNS rounds. Then
# resident memory of one process after 3 and after 20 snapshots at 1920x1080 from frame 249:
#   ours                     the snapshots as above
#   ours, one malloc arena   the same with MALLOC_ARENA_MAX=1 for the process's native allocator
#   bare graphs              the platform's graphs alone (bare_snapshot_graph_bench: its own
#                            source, a seek into key frame 0, frames 0 to 278 decoded,
#                            the stream run out, no conversion, no files), with the default
#                            allocator and with one arena
# The native allocator's arenas (one for each thread alive at once; the platform's decoder starts
# 16 new threads a graph on 15 cores) grow from snapshot to snapshot; with one arena they cannot.
# Then the line "mjpeg levels: ours MIN-MAX, decode MIN-MAX", the luma range of the MJPEG case's
# first file beside that of ffmpeg's decode of the same frame, with the PSNR between the two, and
# the colour conversion of one 1920x1080 frame in each decoder layout, plain and SSE2 (median of 50).
# Then the dialog itself: how long after its files are complete it closes, and its memory.
# Output: tab-separated, a header line and one line per case.
# Usage: BUILD_DIR=... tools/bench-snapshot.sh [RUNS]   (default 5)
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
RUNS="${1:-5}"
WORK="$BUILD_DIR/bench-snapshot"
FRAME_100NS=400000  # 25 frames per second

# Set-up and build as for the tests, then whatever happens the wineserver started here and the
# working folder do not outlive the run.
qv_build snapshot_bench bare_snapshot_graph_bench >/dev/null
cleanup() {
    qv_wineserver_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
wine_prefix_init
rm -rf "$WORK"
mkdir -p "$WORK"

make_video() {  # file size seconds codec-options...
    local file=$1 size=$2 seconds=$3
    shift 3
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc2=size=$size:rate=25" -t "$seconds" "$@" \
           "$WORK/$file"
}
make_video mpeg4-640x480.avi 640x480 20 -c:v mpeg4 -g 250 -bf 0 -sc_threshold 1000000000 -q:v 3
make_video mpeg4-1280x720.avi 1280x720 20 -c:v mpeg4 -g 250 -bf 0 -sc_threshold 1000000000 -q:v 3
make_video mpeg4-1920x1080.avi 1920x1080 20 -c:v mpeg4 -g 250 -bf 0 -sc_threshold 1000000000 -q:v 3
make_video mjpeg-1280x720.avi 1280x720 12 -c:v mjpeg -q:v 3 -pix_fmt yuvj420p
for container in mp4 avi; do
    make_video "h264-1920x1080.$container" 1920x1080 20 -c:v libx264 -g 250 -bf 2 -sc_threshold 0 -pix_fmt yuv420p
done

# case name, video file, first frame
CASES=(
    "mpeg4-640x480 key-250 mpeg4-640x480.avi 250"
    "mpeg4-640x480 before-key-249 mpeg4-640x480.avi 249"
    "mpeg4-1280x720 key-250 mpeg4-1280x720.avi 250"
    "mpeg4-1280x720 before-key-249 mpeg4-1280x720.avi 249"
    "mpeg4-1920x1080 key-250 mpeg4-1920x1080.avi 250"
    "mpeg4-1920x1080 before-key-249 mpeg4-1920x1080.avi 249"
    "mjpeg-1280x720 key-250 mjpeg-1280x720.avi 250"
    "h264-mp4-1920x1080 key-250 h264-1920x1080.mp4 250"
    "h264-mp4-1920x1080 before-key-249 h264-1920x1080.mp4 249"
    "h264-avi-1920x1080 key-250 h264-1920x1080.avi 250"
)

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Our snapshot program: VIDEO FIRST_FRAME OUTPUT_FOLDER RUNS, one line per run (ms, peak MB,
# current MB) into the file named last. Its output goes to a file, not a pipe, so that the time
# ends with the process and not with the last holder of the pipe.
ours() {
    local video=$1 frame=$2 out=$3 runs=$4 result=$5
    rm -rf "$out" && mkdir -p "$out"
    (cd "$BUILD_DIR/bin" && wine snapshot_bench.exe "$(winepath -w "$WORK/$video")" $((frame * FRAME_100NS)) \
        "$(winepath -w "$out")" "$runs" >"$result" 2>&1 </dev/null) || { cat "$result" >&2; return 1; }
}

# The frame ffmpeg decodes at a frame number, and one of our files, as small raw pictures.
reference_frame() {
    ffmpeg -hide_banner -loglevel error -y -i "$WORK/$1" -vf "select=eq(n\,$2),scale=160:90" -frames:v 1 \
           -f rawvideo -pix_fmt rgb24 "$3"
}
small_picture() { ffmpeg -hide_banner -loglevel error -y -i "$1" -vf scale=160:90 -f rawvideo -pix_fmt rgb24 "$2"; }

# yes when our file is closer to ffmpeg's frame n than to frames n - 1 and n + 1.
is_frame() {  # video file frame
    local dir="$WORK/check" k
    mkdir -p "$dir"
    small_picture "$2" "$dir/ours.rgb"
    for k in -1 0 1; do reference_frame "$1" $(($3 + k)) "$dir/ref$k.rgb"; done
    python3 - "$dir" <<'EOF'
import sys
d = sys.argv[1]
ours = open(d + "/ours.rgb", "rb").read()
def mad(name):
    ref = open(d + "/" + name, "rb").read()
    return sum(abs(a - b) for a, b in zip(ours, ref)) / max(1, len(ref))
m = {k: mad("ref%d.rgb" % k) for k in (-1, 0, 1)}
print("yes" if m[0] < m[-1] and m[0] < m[1] else "no")
EOF
}

# The luma of our MJPEG file against ffmpeg's decode of the same frame: the range of their 8x8
# block means (the JPEG writer's ringing stays inside its blocks and would set the extremes
# otherwise), then the PSNR of our luma against the decode's.
mjpeg_levels() {  # video file frame
    local dir="$WORK/levels"
    mkdir -p "$dir"
    ffmpeg -hide_banner -loglevel error -y -i "$2" -f rawvideo -pix_fmt yuvj420p "$dir/ours.yuv"
    ffmpeg -hide_banner -loglevel error -y -i "$WORK/$1" -vf "select=eq(n\\,$3)" -frames:v 1 -f rawvideo \
           -pix_fmt yuvj420p "$dir/decode.yuv"
    python3 - "$dir/ours.yuv" "$dir/decode.yuv" 1280 720 <<'EOF'
import math, sys
w, h = int(sys.argv[3]), int(sys.argv[4])
ours, decode = (open(name, "rb").read()[: w * h] for name in sys.argv[1:3])
def block_range(y):
    means = [sum(y[(by + j) * w + bx + i] for j in range(8) for i in range(8)) / 64
             for by in range(0, h, 8) for bx in range(0, w, 8)]
    return "%d-%d" % (round(min(means)), round(max(means)))
mse = sum((a - b) ** 2 for a, b in zip(ours, decode)) / len(decode)
print("mjpeg levels: ours %s, decode %s" % (block_range(ours), block_range(decode)))
print("mjpeg luma PSNR against the decode: %.1f dB" % (10 * math.log10(255 * 255 / mse)))
EOF
}

qv_wineserver_start
LEVELS=
declare -A WARM COLD FFMPEG STARTUP PEAK PACE ACCURATE
for ((round = 0; round < RUNS; round++)); do
    for c in "${CASES[@]}"; do
        read -r name position video frame <<<"$c"
        key="$name $position"
        # warm: the second of two snapshots in one process
        ours "$video" "$frame" "$WORK/warm" 2 "$WORK/warm.txt"
        WARM[$key]+="$(tr -d '\r' <"$WORK/warm.txt" | sed -n 2p | cut -f1) "
        PACE[$key]+="$(tr -d '\r' <"$WORK/warm.txt" | sed -n 2p | cut -f4) "
        if [ "$round" -eq 0 ]; then
            first=$(is_frame "$video" "$WORK/warm/bench.jpg" "$frame")
            last=$(is_frame "$video" "$WORK/warm/bench[030].jpg" $((frame + 29)))
            ACCURATE[$key]=$([ "$first$last" = yesyes ] && echo yes || echo no)
            [ "$name" = mjpeg-1280x720 ] && LEVELS=$(mjpeg_levels "$video" "$WORK/warm/bench.jpg" "$frame")
        fi
        # cold: one snapshot in a fresh process, to the process's exit
        start=$(now_ms)
        ours "$video" "$frame" "$WORK/cold" 1 "$WORK/cold.txt"
        COLD[$key]+="$(($(now_ms) - start)) "
        PEAK[$key]+="$(tr -d '\r' <"$WORK/cold.txt" | sed -n 1p | cut -f2) "
        # ffmpeg, whole process, one thread
        rm -rf "$WORK/ffmpeg" && mkdir -p "$WORK/ffmpeg"
        seconds=$(awk -v f="$frame" 'BEGIN { printf "%.2f", f / 25 }')
        start=$(now_ms)
        ffmpeg -hide_banner -loglevel error -y -threads 1 -ss "$seconds" -i "$WORK/$video" -frames:v 30 -q:v 2 \
               "$WORK/ffmpeg/out%03d.jpg" </dev/null
        FFMPEG[$key]+="$(($(now_ms) - start)) "
        start=$(now_ms)
        ffmpeg -hide_banner -loglevel error -f lavfi -i nullsrc=s=16x16:d=0.04 -f null - </dev/null
        STARTUP[$key]+="$(($(now_ms) - start)) "
    done
done

printf 'case\tposition\twarm_ms\tcold_ms\tffmpeg_ms\tffmpeg_startup_ms\twarm_ratio\tcold_ratio\tpeak_mb\tframe_ms\taccurate\n'
for c in "${CASES[@]}"; do
    read -r name position video frame <<<"$c"
    key="$name $position"
    warm=$(tr ' ' '\n' <<<"${WARM[$key]}" | grep . | median)
    cold=$(tr ' ' '\n' <<<"${COLD[$key]}" | grep . | median)
    theirs=$(tr ' ' '\n' <<<"${FFMPEG[$key]}" | grep . | median)
    startup=$(tr ' ' '\n' <<<"${STARTUP[$key]}" | grep . | median)
    peak=$(tr ' ' '\n' <<<"${PEAK[$key]}" | grep . | median)
    pace=$(tr ' ' '\n' <<<"${PACE[$key]}" | grep . | median)
    printf '%s\t%s\t%.0f\t%.0f\t%.0f\t%.0f\t%.2f\t%.2f\t%.0f\t%.1f\t%s\n' "$name" "$position" "$warm" "$cold" \
           "$theirs" "$startup" "$(awk -v a="$warm" -v b="$theirs" 'BEGIN { print a / b }')" \
           "$(awk -v a="$cold" -v b="$theirs" 'BEGIN { print a / b }')" "$peak" "$pace" "${ACCURATE[$key]}"
done

echo "$LEVELS"
(cd "$BUILD_DIR/bin" && wine snapshot_bench.exe --convert 1920 1080 50 </dev/null | tr -d '\r')

# Growth across snapshots: 20 in one process, resident memory after each.
after_3_and_20() {  # result file, MB in its column
    local a b
    a=$(tr -d '\r' <"$1" | sed -n 3p | cut -f"$2")
    b=$(tr -d '\r' <"$1" | sed -n 20p | cut -f"$2")
    printf 'after 3: %.0f MB, after 20: %.0f MB\n' "$a" "$b"
}
ours mpeg4-1920x1080.avi 249 "$WORK/memory" 20 "$WORK/memory.txt"
echo "memory $(after_3_and_20 "$WORK/memory.txt" 3)"
MALLOC_ARENA_MAX=1 ours mpeg4-1920x1080.avi 249 "$WORK/memory" 20 "$WORK/memory.txt"
echo "memory, one malloc arena $(after_3_and_20 "$WORK/memory.txt" 3)"
# The extractor's run from frame 249: a seek into key frame 0, 249 frames skipped, 30 delivered.
bare() {
    (cd "$BUILD_DIR/bin" && wine bare_snapshot_graph_bench.exe "$(winepath -w "$WORK/mpeg4-1920x1080.avi")" \
        $((FRAME_100NS / 2)) 279 20 >"$WORK/bare.txt" 2>&1 </dev/null) || { cat "$WORK/bare.txt" >&2; return 1; }
}
bare
echo "memory, bare graphs $(after_3_and_20 "$WORK/bare.txt" 2)"
MALLOC_ARENA_MAX=1 bare
echo "memory, bare graphs, one malloc arena $(after_3_and_20 "$WORK/bare.txt" 2)"

# The frame-extraction dialog itself, 20 runs at 1920x1080 from frame 249 in one process inside a
# virtual display: the median time from its files' completion to its end (its 500 ms pause
# included), and resident memory after 3 and after 20 dialogs (the graphs are released behind it).
qv_wineserver_stop
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
wineserver -w
rm -rf "$WORK/dialog" && mkdir -p "$WORK/dialog"
# Wine paths are asked for inside the display: a Wine process started outside it would leave a
# wineserver behind that has none.
qv_in_display bash -c 'source "$1"; qv_wineserver_start; cd "$BUILD_DIR/bin" &&
    wine snapshot_bench.exe --dialog "$(winepath -w "$2")" "$3" "$(winepath -w "$4")" 20 </dev/null >"$5" 2>&1
    rc=$?; qv_wineserver_stop; exit $rc' \
    bash "$ROOT/tools/wine-env.sh" "$WORK/mpeg4-1920x1080.avi" $((249 * FRAME_100NS)) "$WORK/dialog" "$WORK/dialog.txt" ||
    { cat "$WORK/dialog.txt" >&2; exit 1; }
close=$(tr -d '\r' <"$WORK/dialog.txt" | cut -f1 | median)
printf 'dialog closes %.0f ms after its files are complete (its 500 ms pause included), memory %s\n' "$close" \
       "$(after_3_and_20 "$WORK/dialog.txt" 2)"
