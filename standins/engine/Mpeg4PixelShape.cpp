/*
 * Goes through the start code units to the first layer header, skips the fields before its aspect
 * code and leaves the rest to CodedPixelShape with this format's table. Without such a header the
 * shape is a default one.
 */
#include "Mpeg4PixelShape.h"

#include "BitReader.h"
#include "CodedPixelShape.h"
#include "StartCodes.h"

namespace {

const uint32_t kParByCode[][2] = {{0, 0}, {1, 1}, {12, 11}, {10, 11}, {16, 11}, {40, 33}};
// Code 15: the extended shape.
const CodedPixelShape::Coding kCoding = {4, 15, 8, kParByCode, sizeof(kParByCode) / sizeof(kParByCode[0])};

bool IsLayerHeader(uint8_t code) { return code >= 0x20 && code <= 0x2F; }

DisplayShape FromLayerHeader(const uint8_t* pBytes, size_t nBytes) {
    BitReader bits(pBytes, nBytes);
    bits.Skip(1 + 8);                   // random_accessible_vol, video_object_type_indication
    // These 7 bits are there only when the flag is set; a wrong skip would misplace the aspect
    // code.
    if (bits.Flag()) bits.Skip(4 + 3);  // verid, priority
    return CodedPixelShape::Read(bits, kCoding);
}

}  // namespace

DisplayShape Mpeg4PixelShape::FromStartCodes(const uint8_t* pBytes, size_t nBytes) {
    for (StartCodes units(pBytes, nBytes); units.Next();) {
        if (IsLayerHeader(units.Unit()[0])) return FromLayerHeader(units.Unit() + 1, units.UnitSize() - 1);
    }
    return DisplayShape{};
}
