#!/usr/bin/env bash
# Builds the MP4 sample-table reader natively with libFuzzer and AddressSanitizer and fuzzes it
# for SECONDS seconds, starting from seeds made by the MP4 box writer.
# Usage: tools/fuzz/run-mp4-tables-fuzz.sh SECONDS
set -euo pipefail
SECONDS_TO_RUN="${1:?usage: $0 SECONDS}"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$ROOT/tools/setup.sh"
OUT="${FUZZ_DIR:-$ROOT/build-fuzz}/mp4"
mkdir -p "$OUT/corpus" "$OUT/artifacts"

CXXFLAGS=(-std=c++17 -g -O1 -Wall -Wextra -I"$ROOT")
clang++ "${CXXFLAGS[@]}" -fsanitize=fuzzer,address,undefined \
    "$ROOT/tools/fuzz/Mp4TablesFuzz.cpp" "$ROOT/snapshot/Mp4SampleTableReader.cpp" -o "$OUT/mp4-tables-fuzz"
clang++ "${CXXFLAGS[@]}" "$ROOT/tools/fuzz/MakeSeeds.cpp" "$ROOT/tools/avi/AviFixture.cpp" \
    "$ROOT/tools/mp4/Mp4Fixture.cpp" "$ROOT/tools/exif/ExifFixture.cpp" -o "$OUT/make-seeds"

"$OUT/make-seeds" mp4 "$ROOT/tools/fuzz/seeds-mp4"
# New inputs go to the scratch corpus; the committed seeds stay as the box writer made them.
"$OUT/mp4-tables-fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/artifacts/" -print_final_stats=1 "$OUT/corpus" "$ROOT/tools/fuzz/seeds-mp4"
