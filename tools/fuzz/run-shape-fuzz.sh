#!/usr/bin/env bash
# Builds the stand-in engine's display shape readers natively with libFuzzer and
# AddressSanitizer and fuzzes them for SECONDS seconds, starting from one-frame seeds that the
# machine's ffmpeg makes: DV, H.264 and MPEG-4 in AVI (also without their video properties
# chunk), MP4 and QuickTime, Matroska and WebM, raw DV and an MPEG-2 program stream.
# Usage: tools/fuzz/run-shape-fuzz.sh SECONDS
set -euo pipefail
SECONDS_TO_RUN="${1:?usage: $0 SECONDS}"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$ROOT/tools/setup.sh"
OUT="${FUZZ_DIR:-$ROOT/build-fuzz}/shape"
mkdir -p "$OUT/corpus" "$OUT/seeds" "$OUT/artifacts"

READERS=(DisplayRatio AviDisplayShape Mp4DisplayShape MatroskaDisplayShape MpegSequenceShape StreamCodec DvFrameShape H264PixelShape
         Mpeg4PixelShape CodedPixelShape StartCodes BitReader)
clang++ -std=c++17 -g -O1 -Wall -Wextra -I"$ROOT" -I"$ROOT/mediaformat" -fsanitize=fuzzer,address,undefined \
    "$ROOT/tools/fuzz/DisplayRatioFuzz.cpp" $(printf "$ROOT/standins/engine/%s.cpp " "${READERS[@]}") \
    -o "$OUT/shape-fuzz"

# One frame each, small: a few KB, one DV frame 144 KB.
make_seed() {
    local name="$1"
    shift
    ffmpeg -loglevel error -y -f lavfi -i testsrc=size=176x144:rate=25 -frames:v 1 "$@" "$OUT/seeds/$name"
}
make_seed h264.avi -aspect 16:9 -c:v libx264 -pix_fmt yuv420p
make_seed h264.mp4 -aspect 16:9 -c:v libx264 -pix_fmt yuv420p
make_seed h264-high.mov -aspect 4:3 -c:v libx264 -pix_fmt yuv444p -profile:v high444
make_seed mpeg4.avi -aspect 16:9 -c:v mpeg4
make_seed mpeg4.mp4 -aspect 16:9 -c:v mpeg4
make_seed mpeg2.mpg -aspect 16:9 -c:v mpeg2video -f vob
make_seed h264.mkv -aspect 16:9 -c:v libx264 -pix_fmt yuv420p
make_seed vp9.webm -aspect 4:3 -c:v libvpx-vp9 -deadline realtime
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=720x576:rate=25 -frames:v 1 -aspect 16:9 -c:v dvvideo \
    -pix_fmt yuv420p "$OUT/seeds/dv.avi"
ffmpeg -loglevel error -y -i "$OUT/seeds/dv.avi" -c copy -f dv "$OUT/seeds/dv.dv"
# As a writer without the video properties chunk leaves them.
for avi in h264 mpeg4 dv; do
    LC_ALL=C sed 's/vprp/JUNK/' "$OUT/seeds/$avi.avi" >"$OUT/seeds/$avi-noprops.avi"
done

# -max_len: a DV frame, after the headers of its AVI.
"$OUT/shape-fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=160000 -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/artifacts/" -print_final_stats=1 "$OUT/corpus" "$OUT/seeds"
