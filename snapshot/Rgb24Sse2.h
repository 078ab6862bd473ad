// The converter's SSE2 rows: 16 pixels at a time, the same arithmetic as its plain path (the
// results are the same bytes). Each call converts the row's pixels up to its last block of 16
// that leaves at least one pixel after it, and returns how many: its stores may run two bytes
// past that block, into pixels the caller converts afterwards, never past the row.
#pragma once
#include <cstdint>

#include "YuvCoefficients.h"

class Rgb24Sse2 {
public:
    static bool Available();

    // Two rows of 4:2:0 luma sharing one row of chroma, from separate U and V planes, or from
    // interleaved UV pairs (NV12).
    static int PlanarRowPair(const uint8_t* pY0, const uint8_t* pY1, const uint8_t* pU, const uint8_t* pV, int nWidth,
                             uint8_t* pOut0, uint8_t* pOut1, const YuvCoefficients& k);
    static int InterleavedRowPair(const uint8_t* pY0, const uint8_t* pY1, const uint8_t* pUV, int nWidth,
                                  uint8_t* pOut0, uint8_t* pOut1, const YuvCoefficients& k);
    // One row of 4:2:2 pairs: Y U Y V (YUY2) or, with bLumaSecond, U Y V Y (UYVY).
    static int PackedRow(const uint8_t* pIn, bool bLumaSecond, int nWidth, uint8_t* pOut, const YuvCoefficients& k);
    // One row of blue, green, red, unused.
    static int Rgb32Row(const uint8_t* pIn, int nWidth, uint8_t* pOut);
};
