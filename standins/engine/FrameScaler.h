// Scales 32-bit video frames (blue, green, red, unused) with a triangle filter as wide as a
// source pixel when enlarging (bilinear) and as wide as a drawn pixel when reducing, so that
// every source pixel counts. The platform's halftone stretch does as well but takes about 45 ms
// for a 400x225 window, more than a frame's time; this takes a few.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

class FrameScaler {
public:
    // Source rows of source.cx * 4 bytes, from the bottom up when bBottomUp; out gets target.cy
    // rows of target.cx * 4 bytes from the top down. The sizes are at least 1x1.
    void Scale(const uint8_t* pSource, SIZE source, bool bBottomUp, SIZE target, std::vector<uint8_t>& out);

private:
    // For each drawn pixel of one direction, the source pixels under its filter and their
    // weights (summing to 256), nTaps of them a pixel.
    struct Taps {
        int nTaps = 0;
        std::vector<int> index;
        std::vector<uint32_t> weight;
        void Make(int nFrom, int nTo);
    };

    SIZE m_source = {};
    SIZE m_target = {};
    Taps m_columns;
    Taps m_rows;
    // The source rows scaled across, three colours a pixel, times 256.
    std::vector<uint16_t> m_across;
    std::vector<uint32_t> m_sums;
};
