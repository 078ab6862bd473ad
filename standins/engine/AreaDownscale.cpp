/*
 * Reduces a picture by area averaging in fixed point, 256 standing for one whole picture pixel.
 * Spans works out once for the columns and once for the rows which picture pixels each drawn pixel
 * covers, and with what weights. Draw locks only the part those spans reach, adds the weighted
 * picture rows into one Sums per drawn column, then divides by the total weight. Whatever weight
 * the alpha leaves over goes to the background.
 */
#include "AreaDownscale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// How much of a picture pixel lies under a drawn pixel, in 1/256.
const uint32_t kWhole = 256;

// The picture pixels [first, last) under one drawn pixel: the first and the last only partly.
struct Span {
    // last is exclusive; total is the sum of the weights over the span, which Draw divides by.
    UINT first, last;
    uint32_t firstWeight, lastWeight, total;
    uint32_t Weight(UINT v) const { return v == first ? firstWeight : v + 1 == last ? lastWeight : kWhole; }
};

// With 1000 picture pixels placed on 400 the scale is 2.5, so drawn pixel 1 covers 2.5 to 5.0:
// first 2, last 5, weights 128, 256 and 256, total 640.
std::vector<Span> Spans(LONG shownFrom, LONG shownTo, LONG placedFrom, LONG placedLength, UINT pictureLength) {
    std::vector<Span> spans;
    const double scale = double(pictureLength) / placedLength;
    for (LONG v = shownFrom; v < shownTo; ++v) {
        // Both limits keep the span inside the picture despite rounding, and at least 1/256 long,
        // so every span holds at least one pixel.
        const double from = std::min<double>((v - placedFrom) * scale, pictureLength - 1);
        const double to = std::clamp<double>((v + 1 - placedFrom) * scale, from + 1.0 / kWhole, pictureLength);
        Span s;
        s.first = UINT(from);
        s.last = std::max(s.first + 1, UINT(std::ceil(to)));
        if (s.last == s.first + 1) {
            // The share of a lone pixel cancels out in the division, so it simply gets the full
            // weight.
            s.firstWeight = s.lastWeight = s.total = kWhole;
        } else {
            // An edge sliver that would round to 0 still counts as 1.
            s.firstWeight = std::max(1u, uint32_t(std::lround((s.first + 1 - from) * kWhole)));
            s.lastWeight = std::max(1u, uint32_t(std::lround((to - (s.last - 1)) * kWhole)));
            s.total = s.firstWeight + s.lastWeight + (s.last - s.first - 2) * kWhole;
        }
        spans.push_back(s);
    }
    return spans;
}

struct Sums {
    uint64_t b = 0, g = 0, r = 0, a = 0;
};

// Adds one picture row, weighed by how much of it lies under the drawn row, to each drawn
// pixel's sums: colours times weight, and the weights. Opaque rows weigh the edges of each span
// alone; with straight alpha the alpha weighs the colours too, so that a transparent pixel gives
// the background.
void AddOpaqueRow(const BYTE* pRow, UINT left, uint32_t rowWeight, const std::vector<Span>& columns,
                  std::vector<Sums>& sums) {
    for (size_t x = 0; x < columns.size(); ++x) {
        const Span& span = columns[x];
        // Picture columns are counted from the locked area's left edge; the bytes run blue, green,
        // red.
        const BYTE* p = pRow + (span.first - left) * 3;
        uint32_t b = span.firstWeight * p[0], g = span.firstWeight * p[1], r = span.firstWeight * p[2];
        if (span.last > span.first + 1) {
            // Inner pixels all weigh 256, so they are summed plainly and multiplied once. The loop
            // leaves p on the span's last pixel, which the lines after it read. The 32-bit sums
            // have room for some 65,000 inner pixels.
            uint32_t ib = 0, ig = 0, ir = 0;
            for (p += 3; p < pRow + (span.last - 1 - left) * 3; p += 3) {
                ib += p[0];
                ig += p[1];
                ir += p[2];
            }
            b += ib * kWhole + span.lastWeight * p[0];
            g += ig * kWhole + span.lastWeight * p[1];
            r += ir * kWhole + span.lastWeight * p[2];
        }
        Sums& s = sums[x];
        s.b += uint64_t(b) * rowWeight;
        s.g += uint64_t(g) * rowWeight;
        s.r += uint64_t(r) * rowWeight;
        // Over all rows this adds up to exactly the divisor in Draw, so an opaque picture leaves
        // no share for the background.
        s.a += uint64_t(span.total) * rowWeight;
    }
}

void AddAlphaRow(const BYTE* pRow, UINT left, uint32_t rowWeight, const std::vector<Span>& columns,
                 std::vector<Sums>& sums) {
    for (size_t x = 0; x < columns.size(); ++x) {
        const Span& span = columns[x];
        uint64_t b = 0, g = 0, r = 0, a = 0;
        for (UINT sx = span.first; sx < span.last; ++sx) {
            const BYTE* p = pRow + (sx - left) * 4;
            // Alpha is part of the weight, so a fully opaque area sums to 255 times its total;
            // Draw's divisor has the same factor.
            const uint32_t w = span.Weight(sx) * p[3];
            b += w * p[0];
            g += w * p[1];
            r += w * p[2];
            a += w;
        }
        Sums& s = sums[x];
        s.b += b * rowWeight;
        s.g += g * rowWeight;
        s.r += r * rowWeight;
        s.a += a * rowWeight;
    }
}

}  // namespace

bool AreaDownscale::Suits(SIZE picture, const RECT& rcPlaced) {
    // Equal size in either direction does not count as reduced. The placed lengths must be
    // positive because Spans divides by them.
    return rcPlaced.right - rcPlaced.left > 0 && rcPlaced.bottom - rcPlaced.top > 0 &&
           picture.cx > rcPlaced.right - rcPlaced.left && picture.cy > rcPlaced.bottom - rcPlaced.top;
}

bool AreaDownscale::Draw(Gdiplus::Bitmap& picture, const RECT& rcPlaced, const RECT& rcShown, BYTE* pDib,
                         int nDibStride, COLORREF crBackground) {
    const std::vector<Span> columns =
        Spans(rcShown.left, rcShown.right, rcPlaced.left, rcPlaced.right - rcPlaced.left, picture.GetWidth());
    const std::vector<Span> rows =
        Spans(rcShown.top, rcShown.bottom, rcPlaced.top, rcPlaced.bottom - rcPlaced.top, picture.GetHeight());
    // Nothing to show is no failure, and front() and back() below need at least one span.
    if (columns.empty() || rows.empty()) return true;
    // Opaque pictures are read as they are stored; others as straight alpha, for the background.
    const bool bOpaque = picture.GetPixelFormat() == PixelFormat24bppRGB;
    // Spans ascend, so the first one's start and the last one's end bound all the pixels needed.
    const UINT left = columns.front().first, top = rows.front().first;
    Gdiplus::Rect area(INT(left), INT(top), INT(columns.back().last - left), INT(rows.back().last - top));
    Gdiplus::BitmapData data = {};
    if (picture.LockBits(&area, Gdiplus::ImageLockModeRead, bOpaque ? PixelFormat24bppRGB : PixelFormat32bppARGB,
                         &data) != Gdiplus::Ok)
        return false;
    const uint64_t background[3] = {GetBValue(crBackground), GetGValue(crBackground), GetRValue(crBackground)};
    std::vector<Sums> sums(columns.size());
    for (size_t y = 0; y < rows.size(); ++y) {
        // The sums are reused, so they must be cleared for each drawn row.
        std::fill(sums.begin(), sums.end(), Sums{});
        for (UINT sy = rows[y].first; sy < rows[y].last; ++sy) {
            // Signed arithmetic, as a GDI+ stride can be negative.
            const BYTE* pRow = static_cast<const BYTE*>(data.Scan0) + ptrdiff_t(sy - top) * data.Stride;
            if (bOpaque)
                AddOpaqueRow(pRow, left, rows[y].Weight(sy), columns, sums);
            else
                AddAlphaRow(pRow, left, rows[y].Weight(sy), columns, sums);
        }
        // The DIB covers the whole window, so rcShown's coordinates index it directly.
        BYTE* pOut = pDib + ptrdiff_t(rcShown.top + LONG(y)) * nDibStride + rcShown.left * 4;
        for (size_t x = 0; x < columns.size(); ++x, pOut += 4) {
            const Sums& s = sums[x];
            // The whole of the drawn pixel, opaque: the picture's share and the background's.
            const uint64_t whole = uint64_t(rows[y].total) * columns[x].total * (bOpaque ? 1 : 255);
            const uint64_t colours[3] = {s.b, s.g, s.r};
            // Adding half the divisor rounds to nearest. Colour 200 at alpha 51 over background
            // 100 gives (200 * 51 + 100 * 204) / 255 = 120.
            for (int c = 0; c < 3; ++c)
                pOut[c] = BYTE((colours[c] + background[c] * (whole - s.a) + whole / 2) / whole);
            pOut[3] = 255;
        }
    }
    picture.UnlockBits(&data);
    return true;
}
