// YUV to RGB in 13-bit fixed point, the one arithmetic of the converter's plain and SSE2 paths:
// a channel is (ly * (Y - y0) + 4096 + chroma term) >> 13, clamped to 0..255, its chroma term
// the sum of the channel's two factors times U - 128 and V - 128. Every factor fits 16 bits.
#pragma once
#include <cstdint>

struct YuvCoefficients {
    int16_t y0, ly;
    int16_t bu, bv;  // blue: bu * U (bv is 0)
    int16_t gu, gv;  // green: negative factors
    int16_t ru, rv;  // red: rv * V (ru is 0)

    static constexpr int kShift = 13;
    static constexpr int kRound = 1 << (kShift - 1);

    // Limited-range video: BT.601 and BT.709.
    static YuvCoefficients Bt601() { return {16, 9539, 16525, 0, -3209, -6660, 0, 13075}; }
    static YuvCoefficients Bt709() { return {16, 9539, 17305, 0, -1747, -4366, 0, 14686}; }
    // Full-range samples, as JPEG stores them: BT.601 over the whole 0..255.
    static YuvCoefficients Bt601Full() { return {0, 8192, 14516, 0, -2819, -5850, 0, 11485}; }
};
