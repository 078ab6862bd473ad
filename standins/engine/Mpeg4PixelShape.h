// The pixel shape an MPEG-4 Visual stream states in its video object layer header
// (aspect_ratio_info, or the explicit width and height of the extended code). The header comes in
// the first frame or the stream's configuration (an AVI's format extra bytes, an MP4's "esds").
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"

class Mpeg4PixelShape {
public:
    // The first layer header after a start code within the bytes.
    static DisplayShape FromStartCodes(const uint8_t* pBytes, size_t nBytes);
};
