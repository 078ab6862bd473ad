#include "Rgb24Converter.h"

#include <cstring>

namespace {

// Limited-range YUV to RGB, 16.16 fixed point. Pictures of 720 rows and more are taken as
// BT.709, smaller ones as BT.601: the formats carry no colorimetry, and decoders assume the same.
constexpr int kScale = 1 << 16;
constexpr int Fixed(double v) { return int(v * kScale + 0.5); }

uint8_t Clamp(int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

bool Rgb24Converter::Start(Layout layout, int nWidth, int nHeight) {
    m_nWidth = 0;
    m_output.clear();
    const int nRows = nHeight < 0 ? -nHeight : nHeight;
    if (nWidth <= 0 || nRows <= 0 || nWidth > 16384 || nRows > 16384) return false;
    const bool b420 = layout == Layout::I420 || layout == Layout::YV12 || layout == Layout::NV12;
    const bool b422 = layout == Layout::YUY2 || layout == Layout::UYVY;
    if ((b420 || b422) && nWidth % 2 != 0) return false;
    if (b420 && nRows % 2 != 0) return false;
    m_layout = layout;
    m_nWidth = nWidth;
    m_nHeight = nRows;
    m_bBottomUp = layout == Layout::RGB32 && nHeight > 0;
    m_nStride = (size_t(nWidth) * 3 + 3) & ~size_t(3);
    if (nRows >= 720) {
        m_matrix = {Fixed(1.792741), Fixed(0.213249), Fixed(0.532909), Fixed(2.112402), Fixed(1.164384)};
    } else {
        m_matrix = {Fixed(1.596027), Fixed(0.391762), Fixed(0.812968), Fixed(2.017232), Fixed(1.164384)};
    }
    return true;
}

size_t Rgb24Converter::InputSize() const {
    const size_t nPixels = size_t(m_nWidth) * size_t(m_nHeight);
    switch (m_layout) {
        case Layout::I420:
        case Layout::YV12:
        case Layout::NV12:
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
    if (!IsStarted() || !pSample || !pOut || nBytes < InputSize()) return false;
    const size_t nLuma = size_t(m_nWidth) * size_t(m_nHeight);
    const size_t nChroma = nLuma / 4;
    switch (m_layout) {
        case Layout::I420:
            ConvertPlanar(pSample, pSample + nLuma, pSample + nLuma + nChroma, 1, m_nWidth / 2, pOut);
            break;
        case Layout::YV12:
            ConvertPlanar(pSample, pSample + nLuma + nChroma, pSample + nLuma, 1, m_nWidth / 2, pOut);
            break;
        case Layout::NV12:
            ConvertPlanar(pSample, pSample + nLuma, pSample + nLuma + 1, 2, m_nWidth, pOut);
            break;
        case Layout::YUY2:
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

Rgb24Converter::Chroma Rgb24Converter::ChromaTerms(int u, int v) const {
    const int cu = u - 128;
    const int cv = v - 128;
    return {m_matrix.bu * cu, -m_matrix.gu * cu - m_matrix.gv * cv, m_matrix.rv * cv};
}

void Rgb24Converter::StorePixel(uint8_t* p, int y, const Chroma& chroma) const {
    const int luma = (y - 16) * m_matrix.ly + kScale / 2;
    p[0] = Clamp((luma + chroma.b) >> 16);
    p[1] = Clamp((luma + chroma.g) >> 16);
    p[2] = Clamp((luma + chroma.r) >> 16);
}

// Widths are even for every YUV layout (Start refuses others): pixels go in pairs that share
// their chroma.
void Rgb24Converter::ConvertPlanar(const uint8_t* pY, const uint8_t* pU, const uint8_t* pV, int nChromaStep,
                                   int nChromaStride, uint8_t* pOut) const {
    for (int y = 0; y < m_nHeight; ++y) {
        const uint8_t* yRow = pY + size_t(y) * m_nWidth;
        const uint8_t* uRow = pU + size_t(y / 2) * nChromaStride;
        const uint8_t* vRow = pV + size_t(y / 2) * nChromaStride;
        uint8_t* out = OutputRow(pOut, y);
        for (int x = 0; x < m_nWidth; x += 2, uRow += nChromaStep, vRow += nChromaStep) {
            const Chroma chroma = ChromaTerms(*uRow, *vRow);
            StorePixel(out + 3 * x, yRow[x], chroma);
            StorePixel(out + 3 * x + 3, yRow[x + 1], chroma);
        }
    }
}

void Rgb24Converter::ConvertPacked(const uint8_t* pSample, int nY0, int nU, int nY1, int nV, uint8_t* pOut) const {
    for (int y = 0; y < m_nHeight; ++y) {
        const uint8_t* in = pSample + size_t(y) * m_nWidth * 2;
        uint8_t* out = OutputRow(pOut, y);
        for (int x = 0; x < m_nWidth; x += 2, in += 4) {
            const Chroma chroma = ChromaTerms(in[nU], in[nV]);
            StorePixel(out + 3 * x, in[nY0], chroma);
            StorePixel(out + 3 * x + 3, in[nY1], chroma);
        }
    }
}

void Rgb24Converter::ConvertRgb32(const uint8_t* pSample, uint8_t* pOut) const {
    for (int y = 0; y < m_nHeight; ++y) {
        // Input row y counted in stored order; the output keeps the picture upright.
        const uint8_t* in = pSample + size_t(y) * m_nWidth * 4;
        uint8_t* out = m_bBottomUp ? pOut + size_t(y) * m_nStride : OutputRow(pOut, y);
        for (int x = 0; x < m_nWidth; ++x) std::memcpy(out + 3 * x, in + 4 * x, 3);
    }
}
