/*
 * Converts decoded YUV and 32-bit RGB frames to padded bottom-up 24-bit rows. Start checks the
 * size and settles layout, stride and colour coefficients; until it succeeds, conversions are
 * refused. ConvertInto finds the planes in the sample and picks a row loop, which lets the SSE2
 * code take the front of each row and finishes the rest in plain code, so both must round alike.
 * Convert does the same into a buffer the object keeps, so unlike ConvertInto it changes the
 * converter.
 */
#include "Rgb24Converter.h"

#include <cstring>

#include "Rgb24Sse2.h"

namespace {

uint8_t Clamp(int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

struct Chroma {
    int b, g, r;
};

// Chroma bytes are centred on 128: a grey pair (128, 128) gives three zero terms, leaving luma
// alone to set the pixel.
Chroma ChromaTerms(const YuvCoefficients& k, int u, int v) {
    const int cu = u - 128;
    const int cv = v - 128;
    return {k.bu * cu + k.bv * cv, k.gu * cu + k.gv * cv, k.ru * cu + k.rv * cv};
}

// Luma and chroma are added at full fixed-point precision and shifted once. Shifting them
// separately would round twice and give other bytes than the SSE2 rows.
void StorePixel(const YuvCoefficients& k, uint8_t* p, int y, const Chroma& chroma) {
    const int luma = k.ly * (y - k.y0) + YuvCoefficients::kRound;
    p[0] = Clamp((luma + chroma.b) >> YuvCoefficients::kShift);
    p[1] = Clamp((luma + chroma.g) >> YuvCoefficients::kShift);
    p[2] = Clamp((luma + chroma.r) >> YuvCoefficients::kShift);
}

// Full-range samples are JPEG's, whose colours are BT.601 at every size. Limited-range pictures
// of 720 rows and more are taken as BT.709, smaller ones as BT.601: the formats carry no
// colorimetry, and decoders assume the same.
YuvCoefficients CoefficientsFor(Rgb24Converter::Range range, int nRows) {
    if (range == Rgb24Converter::Range::Full) return YuvCoefficients::Bt601Full();
    // Rows decide, not width: 1280x720 gets BT.709, 720x576 gets BT.601.
    return nRows >= 720 ? YuvCoefficients::Bt709() : YuvCoefficients::Bt601();
}

// Compression codes of JPEG frames in AVI files, whatever their case. Studio-level variants
// (the editing systems' AVRn, AVDJ) are not among them.
const char* const kJpegCodes[] = {"MJPG", "JPEG", "IJPG", "DMB1", "ACDV", "QIVG", "CJPG", "SLMJ", "LJPG", "JPGL"};

}  // namespace

Rgb24Converter::Range Rgb24Converter::RangeOfCompression(uint32_t nFourCC) {
    char code[4];
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 0x67706A6D yields m, j, p, g, which the next line raises to MJPG.
        const char c = char((nFourCC >> (8 * i)) & 0xFF);
        code[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    for (const char* pszJpeg : kJpegCodes) {
        // code has no terminating zero, so exactly four bytes are compared.
        if (std::memcmp(code, pszJpeg, 4) == 0) return Range::Full;
    }
    return Range::Limited;
}

bool Rgb24Converter::Start(Layout layout, int nWidth, int nHeight, Range range) {
    // Cleared before the checks, so that a refused size leaves IsStarted() false instead of the
    // previous format in force.
    m_nWidth = 0;
    m_output.clear();
    const int nRows = nHeight < 0 ? -nHeight : nHeight;
    // At the 16384 limit the largest input, RGB32, is 1,073,741,824 bytes, which still fits a
    // 32-bit size_t.
    if (nWidth <= 0 || nRows <= 0 || nWidth > 16384 || nRows > 16384) return false;
    const bool b420 = layout == Layout::I420 || layout == Layout::YV12 || layout == Layout::NV12;
    const bool b422 = layout == Layout::YUY2 || layout == Layout::UYVY;
    // With an odd width the pairwise loops would run one pixel beyond the row.
    if ((b420 || b422) && nWidth % 2 != 0) return false;
    if (b420 && nRows % 2 != 0) return false;
    m_layout = layout;
    m_range = range;
    m_nWidth = nWidth;
    m_nHeight = nRows;
    m_bBottomUp = layout == Layout::RGB32 && nHeight > 0;
    // Rounds up to a multiple of 4: width 6 needs 18 bytes and gets 20, width 8 needs 24 and keeps
    // 24.
    m_nStride = (size_t(nWidth) * 3 + 3) & ~size_t(3);
    m_k = CoefficientsFor(range, nRows);
    m_bSse2 = Rgb24Sse2::Available();
    return true;
}

// Call it after Start, which sets the choice anew.
void Rgb24Converter::UseSse2(bool bSse2) { m_bSse2 = bSse2 && Rgb24Sse2::Available(); }

size_t Rgb24Converter::InputSize() const {
    const size_t nPixels = size_t(m_nWidth) * size_t(m_nHeight);
    switch (m_layout) {
        case Layout::I420:
        case Layout::YV12:
        case Layout::NV12:
            // A luma byte per pixel and two quarter-size chroma planes: 640x480 takes 307200 * 3 /
            // 2 = 460800 bytes.
            return nPixels * 3 / 2;
        case Layout::YUY2:
        case Layout::UYVY:
            return nPixels * 2;
        case Layout::RGB32:
            return nPixels * 4;
    }
    return 0;
}

uint8_t* Rgb24Converter::Convert(const uint8_t* pSample, size_t nBytes) {
    if (!IsStarted()) return nullptr;
    // Only the streaming thread's own conversion needs a buffer of the converter's.
    m_output.resize(OutputSize());
    return ConvertInto(pSample, nBytes, m_output.data()) ? m_output.data() : nullptr;
}

bool Rgb24Converter::ConvertInto(const uint8_t* pSample, size_t nBytes, uint8_t* pOut) const {
    // A longer sample passes and its tail is ignored. Input rows are read as lying back to back,
    // without padding.
    if (!IsStarted() || !pSample || !pOut || nBytes < InputSize()) return false;
    const size_t nLuma = size_t(m_nWidth) * size_t(m_nHeight);
    const size_t nChroma = nLuma / 4;
    switch (m_layout) {
        case Layout::I420:
            ConvertPlanar(pSample, pSample + nLuma, pSample + nLuma + nChroma, 1, m_nWidth / 2, pOut);
            break;
        case Layout::YV12:
            // YV12 stores V ahead of U, so the plane pointers trade places.
            ConvertPlanar(pSample, pSample + nLuma + nChroma, pSample + nLuma, 1, m_nWidth / 2, pOut);
            break;
        case Layout::NV12:
            // U and V alternate in one plane: V starts a byte later, the step is 2, and a chroma
            // row is as long as a luma row.
            ConvertPlanar(pSample, pSample + nLuma, pSample + nLuma + 1, 2, m_nWidth, pOut);
            break;
        case Layout::YUY2:
            // The numbers are the byte offsets of first luma, U, second luma and V in each 4-byte
            // pair of pixels.
            ConvertPacked(pSample, 0, 1, 2, 3, pOut);
            break;
        case Layout::UYVY:
            ConvertPacked(pSample, 1, 0, 3, 2, pOut);
            break;
        case Layout::RGB32:
            ConvertRgb32(pSample, pOut);
            break;
    }
    return true;
}

void Rgb24Converter::PlainPlanarRow(const uint8_t* pY, const uint8_t* pU, const uint8_t* pV, int nChromaStep, int x,
                                    uint8_t* pOut) const {
    for (; x < m_nWidth; x += 2) {
        // x is even here, being 0 or a multiple of 16. At x = 16 the chroma index is 8 for
        // separate planes and 16 for interleaved ones.
        const int c = x / 2 * nChromaStep;
        const Chroma chroma = ChromaTerms(m_k, pU[c], pV[c]);
        StorePixel(m_k, pOut + 3 * x, pY[x], chroma);
        StorePixel(m_k, pOut + 3 * x + 3, pY[x + 1], chroma);
    }
}

// Sizes are even for every YUV layout (Start refuses others): rows go in pairs that share their
// chroma row, and pixels in pairs that share their chroma.
void Rgb24Converter::ConvertPlanar(const uint8_t* pY, const uint8_t* pU, const uint8_t* pV, int nChromaStep,
                                   int nChromaStride, uint8_t* pOut) const {
    for (int y = 0; y < m_nHeight; y += 2) {
        const uint8_t* yRow0 = pY + size_t(y) * m_nWidth;
        const uint8_t* yRow1 = yRow0 + m_nWidth;
        const uint8_t* uRow = pU + size_t(y / 2) * nChromaStride;
        const uint8_t* vRow = pV + size_t(y / 2) * nChromaStride;
        // Flips the picture: of 480 rows, input row 0 lands in output row 479.
        uint8_t* out0 = OutputRow(pOut, y);
        uint8_t* out1 = OutputRow(pOut, y + 1);
        int x = 0;
        if (m_bSse2) {
            x = nChromaStep == 1 ? Rgb24Sse2::PlanarRowPair(yRow0, yRow1, uRow, vRow, m_nWidth, out0, out1, m_k)
                                 : Rgb24Sse2::InterleavedRowPair(yRow0, yRow1, uRow, m_nWidth, out0, out1, m_k);
        }
        // Must follow the SSE2 call, whose last store can spill into pixel x; this writes that
        // pixel properly.
        PlainPlanarRow(yRow0, uRow, vRow, nChromaStep, x, out0);
        PlainPlanarRow(yRow1, uRow, vRow, nChromaStep, x, out1);
    }
}

void Rgb24Converter::ConvertPacked(const uint8_t* pSample, int nY0, int nU, int nY1, int nV, uint8_t* pOut) const {
    for (int y = 0; y < m_nHeight; ++y) {
        const uint8_t* row = pSample + size_t(y) * m_nWidth * 2;
        uint8_t* out = OutputRow(pOut, y);
        // Luma at offset 1 marks UYVY.
        int x = m_bSse2 ? Rgb24Sse2::PackedRow(row, nY0 == 1, m_nWidth, out, m_k) : 0;
        for (const uint8_t* in = row + 2 * x; x < m_nWidth; x += 2, in += 4) {
            const Chroma chroma = ChromaTerms(m_k, in[nU], in[nV]);
            StorePixel(m_k, out + 3 * x, in[nY0], chroma);
            StorePixel(m_k, out + 3 * x + 3, in[nY1], chroma);
        }
    }
}

void Rgb24Converter::ConvertRgb32(const uint8_t* pSample, uint8_t* pOut) const {
    for (int y = 0; y < m_nHeight; ++y) {
        // Input row y counted in stored order; the output keeps the picture upright.
        const uint8_t* in = pSample + size_t(y) * m_nWidth * 4;
        // Bottom-up input already has the output's row order and is copied row for row; top-down
        // input is flipped.
        uint8_t* out = m_bBottomUp ? pOut + size_t(y) * m_nStride : OutputRow(pOut, y);
        int x = m_bSse2 ? Rgb24Sse2::Rgb32Row(in, m_nWidth, out) : 0;
        // Copies blue, green and red, dropping the fourth byte.
        for (; x < m_nWidth; ++x) std::memcpy(out + 3 * x, in + 4 * x, 3);
    }
}
