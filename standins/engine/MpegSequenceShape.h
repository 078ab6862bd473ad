// The picture shape an MPEG-2 stream states in its first sequence header.
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"

class MpegSequenceShape {
public:
    static DisplayShape FromBytes(const uint8_t* pBytes, size_t nBytes);
};
