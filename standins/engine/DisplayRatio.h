// The display aspect a video file states in its own headers, which the platform's graph does not
// pass on (its renderer gets plain RGB frames of the stored size): an AVI's video properties
// chunk ("vprp", within the stream headers) or an MPEG-2 sequence header. Reads the first 64 KB
// only; every offset is checked against what was read, and the walk is bounded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ByteSource.h"

struct AspectRatio {
    uint32_t x = 0;
    uint32_t y = 0;
    bool IsKnown() const { return x > 0 && y > 0; }
};

class DisplayRatio {
public:
    // Unknown when the file states none, or states square pixels.
    static AspectRatio Read(ByteSource& source);
    // The same over bytes already in memory (the start of a file).
    static AspectRatio FromBytes(const uint8_t* pBytes, size_t nBytes);

private:
    static AspectRatio FromAvi(const uint8_t* pBytes, size_t nBytes);
    static AspectRatio FromMpegSequence(const uint8_t* pBytes, size_t nBytes);
};
