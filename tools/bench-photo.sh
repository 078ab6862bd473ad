#!/usr/bin/env bash
# Benchmark (not a test): photos in a 960x640 preview window on the stand-in engine, beside the
# platform's floor (a bare GDI+ program: decode, one bicubic draw into the picture area), ROUNDS
# rounds interleaved, medians; then COUNT windows of a 12 MP photo.
# The photos are made here by ffmpeg (and ImageMagick for the progressive JPEG).
# Usage: BUILD_DIR=... tools/bench-photo.sh [ROUNDS [COUNT...]]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"

photo_rows() {
    printf 'photo\tfirst_ms\tfine_ms\trepaint_ms\tkept_MB\tfloor_ms\tfloor_repaint_ms\tfloor_kept_MB\tfirst/floor\n'
    for name in 1mp.jpg 12mp.jpg 24mp.jpg 48mp.jpg 12mp-progressive.jpg 24mp.png; do
        printf '%s\t%s\n' "$name" "$(bench photo "$(winepath -w "$WORK/$name")" "$ROUNDS")"
    done
}

window_rows() {
    printf 'windows\tms_per_window\tMB_all\tfailed_loads\n'
    for count in "${COUNTS[@]}"; do bench windows "$count" "$(winepath -w "$WORK/12mp.jpg")"; done
}

bench() { (cd "$BUILD_DIR/demo" && wine photo_bench.exe "$@" </dev/null 2>/dev/null | tr -d '\r'); }

if [ -n "${QV_IN_DISPLAY:-}" ]; then
    COUNTS=("$@")
    qv_wineserver_start
    photo_rows
    window_rows
    qv_wineserver_stop
    exit 0
fi

export ROUNDS="${1:-5}"
shift $(($# > 0 ? 1 : 0))
COUNTS=("$@")
[ ${#COUNTS[@]} -gt 0 ] || COUNTS=(1 10 50)
qv_build photo_bench >/dev/null
WORK="$(mktemp -d)"
export WORK
trap 'rm -rf "$WORK"' EXIT
make_photo() { ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=$1:rate=1" -frames:v 1 "${@:3}" "$WORK/$2"; }
make_photo 1152x864 1mp.jpg -q:v 3
make_photo 4000x3000 12mp.jpg -q:v 3
make_photo 6000x4000 24mp.jpg -q:v 3
make_photo 8000x6000 48mp.jpg -q:v 3
make_photo 6000x4000 24mp.png
/usr/bin/convert "$WORK/12mp.jpg" -interlace JPEG -quality 90 "$WORK/12mp-progressive.jpg"
wine_prefix_init
QV_IN_DISPLAY=1 qv_in_display bash "$0" "${COUNTS[@]}"
