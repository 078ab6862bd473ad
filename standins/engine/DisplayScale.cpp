/*
 * Works out a scale factor, fitted or fixed, and from it the centred rectangle of the content.
 */
#include "DisplayScale.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond what any caller asks for, but keeps the drawing arithmetic in range.
const int kMinPercent = 1;
const int kMaxPercent = 1000;
}  // namespace

void DisplayScale::SetPercent(int nPercent) {
    m_bFit = false;
    m_nPercent = std::clamp(nPercent, kMinPercent, kMaxPercent);
}

double DisplayScale::Factor(SIZE content, SIZE area) const {
    if (!m_bFit) return m_nPercent / 100.0;
    // An empty content or area has no ratio to fit, and dividing by a zero size is avoided.
    if (content.cx <= 0 || content.cy <= 0 || area.cx <= 0 || area.cy <= 0) return 1.0;
    // The smaller ratio lets both sides fit: 1920 x 1080 in 960 x 960 gives 0.5, which Place turns
    // into 960 x 540 at y = 210.
    double factor = std::min(double(area.cx) / content.cx, double(area.cy) / content.cy);
    return std::clamp(factor, kMinPercent / 100.0, kMaxPercent / 100.0);
}

int DisplayScale::Percent(SIZE content, SIZE area) const { return int(std::lround(Factor(content, area) * 100.0)); }

RECT DisplayScale::Place(SIZE content, SIZE area) const {
    double factor = Factor(content, area);
    // A very thin picture still gets one pixel.
    LONG cx = std::max(1L, std::lround(content.cx * factor));
    LONG cy = std::max(1L, std::lround(content.cy * factor));
    // Negative when the content is larger than the area, so the overhang is split between both
    // sides.
    LONG x = (area.cx - cx) / 2;
    LONG y = (area.cy - cy) / 2;
    return RECT{x, y, x + cx, y + cy};
}
