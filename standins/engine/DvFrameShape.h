// The picture shape a DV frame states in its video auxiliary data: the display select field of
// its video source control pack, 16:9 or 4:3.
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"

class DvFrameShape {
public:
    // The frame's first DIF sequence (its first 480 bytes suffice).
    static DisplayShape FromFrame(const uint8_t* pFrame, size_t nBytes);
    // True when the bytes begin with a DV frame's header block.
    static bool IsFrameStart(const uint8_t* pBytes, size_t nBytes);
};
