#include "Rgb24Sse2.h"

#include <emmintrin.h>

// Only these functions use SSE2; the callers check Available() first.
#define QV_SSE2 __attribute__((target("sse2")))

namespace {

constexpr int kBlock = 16;

struct Constants {
    __m128i luma, blue, green, red;  // madd factors: (Y - y0, 1) and (U - 128, V - 128) pairs
    __m128i y0, c128, one, zero;
};

QV_SSE2 __m128i Pair(int16_t first, int16_t second) {
    return _mm_set1_epi32(int(uint32_t(uint16_t(first)) | uint32_t(uint16_t(second)) << 16));
}

QV_SSE2 Constants MakeConstants(const YuvCoefficients& k) {
    return {Pair(k.ly, YuvCoefficients::kRound),
            Pair(k.bu, k.bv),
            Pair(k.gu, k.gv),
            Pair(k.ru, k.rv),
            _mm_set1_epi16(k.y0),
            _mm_set1_epi16(128),
            _mm_set1_epi16(1),
            _mm_setzero_si128()};
}

// The chroma terms of one channel for 16 pixels, one 32-bit term a pixel, from the (U, V) pairs
// of pixels 0-7 and 8-15 (each pair shared by two pixels).
struct ChannelTerms {
    __m128i t[4];
};

QV_SSE2 ChannelTerms Spread(__m128i lo, __m128i hi) {
    return {{_mm_unpacklo_epi32(lo, lo), _mm_unpackhi_epi32(lo, lo), _mm_unpacklo_epi32(hi, hi),
             _mm_unpackhi_epi32(hi, hi)}};
}

struct ChromaTerms {
    ChannelTerms b, g, r;
};

// uvLo, uvHi: the 8 (U - 128, V - 128) pairs of 16 pixels as 16-bit values.
QV_SSE2 ChromaTerms Terms(__m128i uvLo, __m128i uvHi, const Constants& c) {
    return {Spread(_mm_madd_epi16(uvLo, c.blue), _mm_madd_epi16(uvHi, c.blue)),
            Spread(_mm_madd_epi16(uvLo, c.green), _mm_madd_epi16(uvHi, c.green)),
            Spread(_mm_madd_epi16(uvLo, c.red), _mm_madd_epi16(uvHi, c.red))};
}

// ly * (Y - y0) + round for 16 pixels, 4 a register, from the luma of pixels 0-7 and 8-15 as
// 16-bit values.
struct LumaTerms {
    __m128i t[4];
};

QV_SSE2 LumaTerms Luma(__m128i yLo, __m128i yHi, const Constants& c) {
    yLo = _mm_sub_epi16(yLo, c.y0);
    yHi = _mm_sub_epi16(yHi, c.y0);
    return {{_mm_madd_epi16(_mm_unpacklo_epi16(yLo, c.one), c.luma),
             _mm_madd_epi16(_mm_unpackhi_epi16(yLo, c.one), c.luma),
             _mm_madd_epi16(_mm_unpacklo_epi16(yHi, c.one), c.luma),
             _mm_madd_epi16(_mm_unpackhi_epi16(yHi, c.one), c.luma)}};
}

// 16 bytes of one channel, clamped to 0..255.
QV_SSE2 __m128i Channel(const LumaTerms& l, const ChannelTerms& t) {
    const int s = YuvCoefficients::kShift;
    const __m128i a = _mm_srai_epi32(_mm_add_epi32(l.t[0], t.t[0]), s);
    const __m128i b = _mm_srai_epi32(_mm_add_epi32(l.t[1], t.t[1]), s);
    const __m128i c = _mm_srai_epi32(_mm_add_epi32(l.t[2], t.t[2]), s);
    const __m128i d = _mm_srai_epi32(_mm_add_epi32(l.t[3], t.t[3]), s);
    return _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
}

// Four pixels of blue, green, red, zero as 12 bytes at pOut; writes 14.
QV_SSE2 void Store4(__m128i bgr0, uint8_t* pOut) {
    const __m128i lowDword = _mm_set_epi32(0, -1, 0, -1);
    const __m128i highPixel = _mm_set_epi32(0xFFFF, int(0xFF000000), 0xFFFF, int(0xFF000000));
    // In each 64-bit half: the first pixel's 3 bytes, then the second's.
    const __m128i packed =
        _mm_or_si128(_mm_and_si128(bgr0, lowDword), _mm_and_si128(_mm_srli_epi64(bgr0, 8), highPixel));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pOut), packed);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pOut + 6), _mm_unpackhi_epi64(packed, packed));
}

// 16 pixels from their blue, green and red bytes: 48 bytes at pOut, 50 written.
QV_SSE2 void Store16(__m128i b, __m128i g, __m128i r, uint8_t* pOut, const Constants& c) {
    const __m128i bgLo = _mm_unpacklo_epi8(b, g), bgHi = _mm_unpackhi_epi8(b, g);
    const __m128i rLo = _mm_unpacklo_epi8(r, c.zero), rHi = _mm_unpackhi_epi8(r, c.zero);
    Store4(_mm_unpacklo_epi16(bgLo, rLo), pOut);
    Store4(_mm_unpackhi_epi16(bgLo, rLo), pOut + 12);
    Store4(_mm_unpacklo_epi16(bgHi, rHi), pOut + 24);
    Store4(_mm_unpackhi_epi16(bgHi, rHi), pOut + 36);
}

QV_SSE2 void StorePixels(const LumaTerms& l, const ChromaTerms& t, uint8_t* pOut, const Constants& c) {
    Store16(Channel(l, t.b), Channel(l, t.g), Channel(l, t.r), pOut, c);
}

QV_SSE2 LumaTerms LumaOf16(const uint8_t* pY, const Constants& c) {
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pY));
    return Luma(_mm_unpacklo_epi8(y, c.zero), _mm_unpackhi_epi8(y, c.zero), c);
}

QV_SSE2 void StoreRowPair(const uint8_t* pY0, const uint8_t* pY1, const ChromaTerms& t, uint8_t* pOut0, uint8_t* pOut1,
                          const Constants& c) {
    StorePixels(LumaOf16(pY0, c), t, pOut0, c);
    StorePixels(LumaOf16(pY1, c), t, pOut1, c);
}

// Whole blocks that leave at least one pixel of the row after them.
int Blocks(int nWidth) { return nWidth > 0 ? (nWidth - 1) / kBlock : 0; }

}  // namespace

bool Rgb24Sse2::Available() { return __builtin_cpu_supports("sse2"); }

QV_SSE2 int Rgb24Sse2::PlanarRowPair(const uint8_t* pY0, const uint8_t* pY1, const uint8_t* pU, const uint8_t* pV,
                                     int nWidth, uint8_t* pOut0, uint8_t* pOut1, const YuvCoefficients& k) {
    const Constants c = MakeConstants(k);
    const int nBlocks = Blocks(nWidth);
    for (int i = 0; i < nBlocks; ++i) {
        const int x = i * kBlock;
        const __m128i u = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pU + x / 2));
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pV + x / 2));
        const __m128i u16 = _mm_sub_epi16(_mm_unpacklo_epi8(u, c.zero), c.c128);
        const __m128i v16 = _mm_sub_epi16(_mm_unpacklo_epi8(v, c.zero), c.c128);
        const ChromaTerms t = Terms(_mm_unpacklo_epi16(u16, v16), _mm_unpackhi_epi16(u16, v16), c);
        StoreRowPair(pY0 + x, pY1 + x, t, pOut0 + 3 * x, pOut1 + 3 * x, c);
    }
    return nBlocks * kBlock;
}

QV_SSE2 int Rgb24Sse2::InterleavedRowPair(const uint8_t* pY0, const uint8_t* pY1, const uint8_t* pUV, int nWidth,
                                          uint8_t* pOut0, uint8_t* pOut1, const YuvCoefficients& k) {
    const Constants c = MakeConstants(k);
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    const int nBlocks = Blocks(nWidth);
    for (int i = 0; i < nBlocks; ++i) {
        const int x = i * kBlock;
        const __m128i uv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pUV + x));
        // U in the low byte of each 16-bit pair, V in the high one.
        const __m128i u16 = _mm_sub_epi16(_mm_and_si128(uv, lowBytes), c.c128);
        const __m128i v16 = _mm_sub_epi16(_mm_srli_epi16(uv, 8), c.c128);
        const ChromaTerms t = Terms(_mm_unpacklo_epi16(u16, v16), _mm_unpackhi_epi16(u16, v16), c);
        StoreRowPair(pY0 + x, pY1 + x, t, pOut0 + 3 * x, pOut1 + 3 * x, c);
    }
    return nBlocks * kBlock;
}

QV_SSE2 int Rgb24Sse2::PackedRow(const uint8_t* pIn, bool bLumaSecond, int nWidth, uint8_t* pOut,
                                 const YuvCoefficients& k) {
    const Constants c = MakeConstants(k);
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    const int nBlocks = Blocks(nWidth);
    for (int i = 0; i < nBlocks; ++i) {
        const int x = i * kBlock;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pIn + 2 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pIn + 2 * x + 16));
        // Each 16-bit unit holds a luma byte and a chroma byte; the chroma bytes run U V U V.
        const __m128i yA = bLumaSecond ? _mm_srli_epi16(a, 8) : _mm_and_si128(a, lowBytes);
        const __m128i yB = bLumaSecond ? _mm_srli_epi16(b, 8) : _mm_and_si128(b, lowBytes);
        const __m128i cA = bLumaSecond ? _mm_and_si128(a, lowBytes) : _mm_srli_epi16(a, 8);
        const __m128i cB = bLumaSecond ? _mm_and_si128(b, lowBytes) : _mm_srli_epi16(b, 8);
        const ChromaTerms t = Terms(_mm_sub_epi16(cA, c.c128), _mm_sub_epi16(cB, c.c128), c);
        StorePixels(Luma(yA, yB, c), t, pOut + 3 * x, c);
    }
    return nBlocks * kBlock;
}

QV_SSE2 int Rgb24Sse2::Rgb32Row(const uint8_t* pIn, int nWidth, uint8_t* pOut) {
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const int nBlocks = Blocks(nWidth);
    for (int i = 0; i < nBlocks; ++i) {
        const int x = i * kBlock;
        for (int q = 0; q < 4; ++q) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pIn + 4 * (x + 4 * q)));
            Store4(_mm_and_si128(p, colour), pOut + 3 * (x + 4 * q));
        }
    }
    return nBlocks * kBlock;
}
