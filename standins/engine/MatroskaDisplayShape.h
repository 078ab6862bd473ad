// The display shape a Matroska or WebM file states for its first video track: the track's
// display width and height (in pixels, centimetres, inches or as a ratio; an unknown unit states
// nothing). Walks the elements within the first bytes only, where writers put the tracks before
// the first cluster.
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"

class MatroskaDisplayShape {
public:
    // True when the bytes begin with an EBML header.
    static bool IsMatroskaStart(const uint8_t* pBytes, size_t nBytes);
    static DisplayShape FromHead(const uint8_t* pBytes, size_t nBytes);
};
