// The pixel shape an H.264 stream states in its sequence parameter set's video usability
// information (aspect_ratio_idc, or the explicit width and height of the extended code). The set
// comes in-band (start codes, as in an AVI frame) or in an MP4 sample entry's configuration record.
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"

class H264PixelShape {
public:
    // The first parameter set after a start code within the bytes.
    static DisplayShape FromStartCodes(const uint8_t* pBytes, size_t nBytes);
    // The first parameter set of an "avcC" record (the box's contents).
    static DisplayShape FromConfigRecord(const uint8_t* pBytes, size_t nBytes);
    // One parameter set unit, from its header byte on, emulation prevention bytes still in.
    static DisplayShape FromUnit(const uint8_t* pUnit, size_t nUnit);
};
