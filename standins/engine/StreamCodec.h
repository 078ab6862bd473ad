// The codecs whose own headers state a display shape, by the four-character codes containers
// name them with.
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"

class StreamCodec {
public:
    enum Kind { Other, Dv, H264, Mpeg4 };

    // Case-insensitive: writers spell the same codec "h264" and "H264".
    static Kind FromFourCc(const uint8_t* pFourCc);
    // The shape stated in a stream's first frame or configuration bytes, as the codec keeps it.
    static DisplayShape FromStreamBytes(Kind kind, const uint8_t* pBytes, size_t nBytes);
};
