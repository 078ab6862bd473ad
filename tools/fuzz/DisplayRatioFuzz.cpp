// libFuzzer target for the readers of a video file's stated display shape: any input gives
// nothing, or a shape whose width and height are within four times each other (AddressSanitizer
// checks the reads).
#include <cstdlib>

#include "MemoryByteSource.h"
#include "standins/engine/DisplayRatio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource source(data, size);
    const DisplayShape shape = DisplayRatio::Read(source);
    if (!shape.IsKnown()) return 0;
    if (shape.x == 0 || shape.y == 0 || shape.x > 4ull * shape.y || shape.y > 4ull * shape.x) std::abort();
    // Within four times the height for a picture's shape, the stored width for a pixel's.
    const long cx = shape.DisplayedWidth(720, 576);
    const long base = shape.kind == DisplayShape::Kind::Picture ? 576 : 720;
    if (cx * 4 < base || cx > base * 4) std::abort();
    return 0;
}
