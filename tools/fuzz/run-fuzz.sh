#!/usr/bin/env bash
# Builds one of the file readers natively with libFuzzer and AddressSanitizer and fuzzes it for
# SECONDS seconds, starting from seeds made by the test fixture writers:
#   avi  the AVI index reader (seeds/, from the AVI writer)
#   mp4  the MP4 sample-table reader (seeds-mp4/, from the MP4 box writer)
# Usage: tools/fuzz/run-fuzz.sh avi|mp4 SECONDS
set -euo pipefail
KIND="${1:?usage: $0 avi|mp4 SECONDS}"
SECONDS_TO_RUN="${2:?usage: $0 avi|mp4 SECONDS}"
case "$KIND" in
    avi) TARGET=AviIndexFuzz READERS=(AviIndexReader.cpp ByteBlockReader.cpp) SEEDS=seeds ;;
    mp4) TARGET=Mp4TablesFuzz READERS=(Mp4SampleTableReader.cpp) SEEDS=seeds-mp4 ;;
    *) echo "usage: $0 avi|mp4 SECONDS" >&2; exit 2 ;;
esac
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$ROOT/tools/setup.sh"
OUT="${FUZZ_DIR:-$ROOT/build-fuzz}/$KIND"
mkdir -p "$OUT/corpus" "$OUT/artifacts"

CXXFLAGS=(-std=c++17 -g -O1 -Wall -Wextra -I"$ROOT" -I"$ROOT/mediaformat")
clang++ "${CXXFLAGS[@]}" -fsanitize=fuzzer,address,undefined \
    "$ROOT/tools/fuzz/$TARGET.cpp" "${READERS[@]/#/$ROOT/mediaformat/}" -o "$OUT/fuzz"
clang++ "${CXXFLAGS[@]}" "$ROOT/tools/fuzz/MakeSeeds.cpp" "$ROOT/tools/avi/AviFixture.cpp" \
    "$ROOT/tools/mp4/Mp4Fixture.cpp" "$ROOT/tools/exif/ExifFixture.cpp" -o "$OUT/make-seeds"

mkdir -p "$ROOT/tools/fuzz/$SEEDS"
"$OUT/make-seeds" "$KIND" "$ROOT/tools/fuzz/$SEEDS"
# New inputs go to the scratch corpus; the committed seeds stay as the writers made them.
"$OUT/fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/artifacts/" -print_final_stats=1 "$OUT/corpus" "$ROOT/tools/fuzz/$SEEDS"
