// Turns a decoded frame of a YUV or 32-bit RGB layout into the frame callback's layout: bottom-up
// rows of blue, green, red, each padded to a multiple of 4 bytes. Lets the graph hand over the
// decoder's own format, so that frames that are only skipped cost no colour conversion.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "YuvCoefficients.h"

class Rgb24Converter {
public:
    enum class Layout { I420, YV12, NV12, YUY2, UYVY, RGB32 };
    // Limited: video levels (luma 16-235). Full: samples over the whole 0-255, as JPEG has them.
    enum class Range { Limited, Full };

    // nHeight as the format states it: YUV rows are top-down whatever its sign, RGB32 rows are
    // bottom-up for a positive height. False when the size does not suit the layout (4:2:0 and
    // 4:2:2 need even sizes).
    bool Start(Layout layout, int nWidth, int nHeight, Range range = Range::Limited);
    // The range a stream's decoder hands over, from the stream's compression code (as its four
    // bytes read little-endian): full for JPEG frames, limited for the rest.
    static Range RangeOfCompression(uint32_t nFourCC);
    bool IsStarted() const { return m_nWidth > 0; }
    // The SSE2 rows where the processor has them (the default), or the plain ones; both give the
    // same bytes.
    void UseSse2(bool bSse2);

    // The converted frame, valid until the next call; null when the sample is too small.
    uint8_t* Convert(const uint8_t* pSample, size_t nBytes);
    // The same into the caller's buffer of OutputSize() bytes; false when the sample is too small.
    // Leaves the converter as it is, so that several threads may share one.
    bool ConvertInto(const uint8_t* pSample, size_t nBytes, uint8_t* pOut) const;
    // Bytes of one frame in the layout read, and of one converted frame.
    size_t InputSize() const;
    size_t OutputSize() const { return m_nStride * size_t(m_nHeight); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    Range SampleRange() const { return m_range; }

private:
    uint8_t* OutputRow(uint8_t* pOut, int y) const { return pOut + size_t(m_nHeight - 1 - y) * m_nStride; }
    void ConvertPlanar(const uint8_t* pY, const uint8_t* pU, const uint8_t* pV, int nChromaStep, int nChromaStride,
                       uint8_t* pOut) const;
    void ConvertPacked(const uint8_t* pSample, int nY0, int nU, int nY1, int nV, uint8_t* pOut) const;
    void ConvertRgb32(const uint8_t* pSample, uint8_t* pOut) const;
    // Pixels from x on of one row: luma, and chroma bytes nChromaStep apart, each pair of
    // pixels sharing one.
    void PlainPlanarRow(const uint8_t* pY, const uint8_t* pU, const uint8_t* pV, int nChromaStep, int x,
                        uint8_t* pOut) const;

    Layout m_layout = Layout::I420;
    Range m_range = Range::Limited;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bBottomUp = false;
    bool m_bSse2 = false;
    size_t m_nStride = 0;
    YuvCoefficients m_k = YuvCoefficients::Bt601();
    std::vector<uint8_t> m_output;
};
