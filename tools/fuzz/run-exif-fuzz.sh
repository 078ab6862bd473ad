#!/usr/bin/env bash
# Builds the stand-in engine's EXIF orientation reader natively with libFuzzer and
# AddressSanitizer and fuzzes it for SECONDS seconds, starting from seeds made by the test
# fixture writer.
# Usage: tools/fuzz/run-exif-fuzz.sh SECONDS
set -euo pipefail
SECONDS_TO_RUN="${1:?usage: $0 SECONDS}"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
bash "$ROOT/tools/setup.sh"
OUT="${FUZZ_DIR:-$ROOT/build-fuzz}/exif"
mkdir -p "$OUT/corpus" "$OUT/seeds" "$OUT/artifacts"

CXXFLAGS=(-std=c++17 -g -O1 -Wall -Wextra -I"$ROOT")
clang++ "${CXXFLAGS[@]}" -fsanitize=fuzzer,address,undefined \
    "$ROOT/tools/fuzz/ExifOrientationFuzz.cpp" "$ROOT/standins/engine/ExifOrientation.cpp" -o "$OUT/exif-fuzz"
clang++ "${CXXFLAGS[@]}" "$ROOT/tools/fuzz/MakeSeeds.cpp" "$ROOT/tools/avi/AviFixture.cpp" \
    "$ROOT/tools/mp4/Mp4Fixture.cpp" "$ROOT/tools/exif/ExifFixture.cpp" -o "$OUT/make-seeds"

"$OUT/make-seeds" exif "$OUT/seeds"
"$OUT/exif-fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=70000 -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$OUT/artifacts/" -print_final_stats=1 "$OUT/corpus" "$OUT/seeds"
