// Turns a decoded frame of a YUV or 32-bit RGB layout into the frame callback's layout: bottom-up
// rows of blue, green, red, each padded to a multiple of 4 bytes. Lets the graph hand over the
// decoder's own format, so that frames that are only skipped cost no colour conversion.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class Rgb24Converter {
public:
    enum class Layout { I420, YV12, NV12, YUY2, UYVY, RGB32 };

    // nHeight as the format states it: YUV rows are top-down whatever its sign, RGB32 rows are
    // bottom-up for a positive height. False when the size does not suit the layout (4:2:0 and
    // 4:2:2 need even sizes).
    bool Start(Layout layout, int nWidth, int nHeight);
    bool IsStarted() const { return m_nWidth > 0; }

    // The converted frame, valid until the next call; null when the sample is too small.
    uint8_t* Convert(const uint8_t* pSample, size_t nBytes);
    size_t OutputSize() const { return m_output.size(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    struct Matrix {
        int rv, gu, gv, bu;  // 16.16 fixed point, limited-range luma scaled by ly
        int ly;
    };
    size_t InputSize() const;
    uint8_t* OutputRow(int y) { return m_output.data() + size_t(m_nHeight - 1 - y) * m_nStride; }
    void ConvertPlanar(const uint8_t* pY, const uint8_t* pU, const uint8_t* pV, int nChromaStep, int nChromaStride);
    void ConvertPacked(const uint8_t* pSample, int nY0, int nU, int nY1, int nV);
    void ConvertRgb32(const uint8_t* pSample);
    void StorePixel(uint8_t* p, int y, int u, int v) const;

    Layout m_layout = Layout::I420;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bBottomUp = false;
    size_t m_nStride = 0;
    Matrix m_matrix = {};
    std::vector<uint8_t> m_output;
};
