#include "Mpeg4PixelShape.h"

#include "BitReader.h"
#include "StartCodes.h"

namespace {

const uint32_t kExtendedPar = 15;
const uint32_t kParByCode[][2] = {{0, 0}, {1, 1}, {12, 11}, {10, 11}, {16, 11}, {40, 33}};

bool IsLayerHeader(uint8_t code) { return code >= 0x20 && code <= 0x2F; }

DisplayShape FromLayerHeader(const uint8_t* pBytes, size_t nBytes) {
    BitReader bits(pBytes, nBytes);
    bits.Skip(1 + 8);                   // random_accessible_vol, video_object_type_indication
    if (bits.Flag()) bits.Skip(4 + 3);  // verid, priority
    const uint32_t code = bits.Bits(4);
    if (code == kExtendedPar) {
        const uint32_t x = bits.Bits(8);
        const uint32_t y = bits.Bits(8);
        return bits.Failed() ? DisplayShape{} : DisplayShape::Pixel(x, y);
    }
    if (bits.Failed() || code >= sizeof(kParByCode) / sizeof(kParByCode[0])) return DisplayShape{};
    return DisplayShape::Pixel(kParByCode[code][0], kParByCode[code][1]);
}

}  // namespace

DisplayShape Mpeg4PixelShape::FromStartCodes(const uint8_t* pBytes, size_t nBytes) {
    for (StartCodes units(pBytes, nBytes); units.Next();) {
        if (IsLayerHeader(units.Unit()[0])) return FromLayerHeader(units.Unit() + 1, units.UnitSize() - 1);
    }
    return DisplayShape{};
}
