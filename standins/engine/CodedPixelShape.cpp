/*
 * Turns a coded pixel shape into a DisplayShape, with the code's widths and table supplied by the
 * caller.
 */
#include "CodedPixelShape.h"

DisplayShape CodedPixelShape::Read(BitReader& bits, const Coding& coding) {
    const uint32_t code = bits.Bits(coding.nCodeBits);
    if (code == coding.extendedCode) {
        const uint32_t x = bits.Bits(coding.nExtendedBits);
        const uint32_t y = bits.Bits(coding.nExtendedBits);
        return bits.Failed() ? DisplayShape{} : DisplayShape::Pixel(x, y);
    }
    // A failed read returns 0, which could pass for a table index, so both are checked.
    if (bits.Failed() || code >= coding.nTable) return DisplayShape{};
    return DisplayShape::Pixel(coding.pTable[code][0], coding.pTable[code][1]);
}
