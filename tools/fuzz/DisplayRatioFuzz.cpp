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
    const long cx = shape.DisplayedWidth(720, 576);
    if (cx < 180 || cx > 2880) std::abort();
    return 0;
}
