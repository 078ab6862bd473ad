#!/usr/bin/env bash
# Builds the AVI index reader natively with libFuzzer and AddressSanitizer and fuzzes it for
# SECONDS seconds, starting from seeds made by the test fixture writer.
# Usage: tools/fuzz/run-avi-index-fuzz.sh SECONDS
set -euo pipefail
SECONDS_TO_RUN="${1:?usage: $0 SECONDS}"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$ROOT/tools/setup.sh"
OUT="${FUZZ_DIR:-$ROOT/build-fuzz}"
mkdir -p "$OUT/corpus" "$OUT/artifacts"

CXXFLAGS=(-std=c++17 -g -O1 -Wall -Wextra -I"$ROOT")
clang++ "${CXXFLAGS[@]}" -fsanitize=fuzzer,address,undefined \
    "$ROOT/tools/fuzz/AviIndexFuzz.cpp" "$ROOT/snapshot/AviIndexReader.cpp" -o "$OUT/avi-index-fuzz"
clang++ "${CXXFLAGS[@]}" "$ROOT/tools/fuzz/MakeSeeds.cpp" "$ROOT/tools/avi/AviFixture.cpp" \
    "$ROOT/tools/mp4/Mp4Fixture.cpp" "$ROOT/tools/exif/ExifFixture.cpp" -o "$OUT/make-seeds"

"$OUT/make-seeds" avi "$ROOT/tools/fuzz/seeds"
# New inputs go to the scratch corpus; the committed seeds stay as the fixture writer made them.
"$OUT/avi-index-fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/artifacts/" -print_final_stats=1 "$OUT/corpus" "$ROOT/tools/fuzz/seeds"
