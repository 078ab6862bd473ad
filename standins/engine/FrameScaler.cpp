/*
 * Scales a frame in two passes, first across and then down, so that each pass needs weights for
 * one direction only. Taps::Make works out those weights, and Scale keeps them while the sizes
 * stay the same. The first pass leaves colours times 256 in m_across; the second multiplies by 256
 * again and divides both factors out.
 */
#include "FrameScaler.h"

#include <algorithm>
#include <cmath>

namespace {
const uint32_t kWeightSum = 256;
}  // namespace

// The filter is centred on the drawn pixel's centre in source coordinates; pixels beyond the
// edges count as the edge pixel.
void FrameScaler::Taps::Make(int nFrom, int nTo) {
    const double scale = double(nFrom) / nTo;
    const double support = std::max(1.0, scale);
    // Reducing 400 to 100 gives a support of 4 and 9 taps: at most 8 whole positions lie strictly
    // within it, and the spare tap gets weight 0.
    nTaps = int(std::ceil(2 * support)) + 1;
    index.assign(size_t(nTo) * nTaps, 0);
    weight.assign(size_t(nTo) * nTaps, 0);
    std::vector<double> exact(nTaps);
    for (int i = 0; i < nTo; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int first = int(std::floor(centre - support)) + 1;
        double total = 0;
        for (int j = 0; j < nTaps; ++j) {
            exact[j] = std::max(0.0, 1.0 - std::abs(first + j - centre) / support);
            total += exact[j];
        }
        uint32_t given = 0;
        int heaviest = 0;
        for (int j = 0; j < nTaps; ++j) {
            const size_t k = size_t(i) * nTaps + j;
            index[k] = std::clamp(first + j, 0, nFrom - 1);
            weight[k] = uint32_t(std::lround(exact[j] / total * kWeightSum));
            given += weight[k];
            if (exact[j] > exact[heaviest]) heaviest = j;
        }
        // Rounding can miss 256: 3 pixels to 1 gives 28, 57, 85, 57 and 28, which is 255, so the
        // heaviest becomes 86. Otherwise a flat colour would shift. When given exceeds 256 the
        // unsigned difference wraps, and the sum still comes out right.
        weight[size_t(i) * nTaps + heaviest] += kWeightSum - given;
    }
}

void FrameScaler::Scale(const uint8_t* pSource, SIZE source, bool bBottomUp, SIZE target, std::vector<uint8_t>& out) {
    // The remembered sizes start at 0, so the first call builds both tables.
    if (source.cx != m_source.cx || target.cx != m_target.cx) m_columns.Make(source.cx, target.cx);
    if (source.cy != m_source.cy || target.cy != m_target.cy) m_rows.Make(source.cy, target.cy);
    m_source = source;
    m_target = target;
    const size_t nAcross = size_t(target.cx) * 3;
    m_across.resize(size_t(source.cy) * nAcross);
    for (int y = 0; y < source.cy; ++y) {
        const uint8_t* pRow = pSource + size_t(bBottomUp ? source.cy - 1 - y : y) * source.cx * 4;
        uint16_t* pOut = &m_across[size_t(y) * nAcross];
        for (int x = 0; x < target.cx; ++x, pOut += 3) {
            uint32_t b = 0, g = 0, r = 0;
            for (int j = 0; j < m_columns.nTaps; ++j) {
                const size_t k = size_t(x) * m_columns.nTaps + j;
                const uint8_t* p = pRow + size_t(m_columns.index[k]) * 4;
                const uint32_t w = m_columns.weight[k];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            // At most 255 * 256 = 65280, which fits 16 bits only because the weights sum to 256.
            pOut[0] = uint16_t(b);
            pOut[1] = uint16_t(g);
            pOut[2] = uint16_t(r);
        }
    }
    out.resize(size_t(target.cx) * target.cy * 4);
    m_sums.resize(nAcross);
    for (int y = 0; y < target.cy; ++y) {
        std::fill(m_sums.begin(), m_sums.end(), 0u);
        for (int j = 0; j < m_rows.nTaps; ++j) {
            const size_t k = size_t(y) * m_rows.nTaps + j;
            const uint32_t w = m_rows.weight[k];
            if (w == 0) continue;
            const uint16_t* pRow = &m_across[size_t(m_rows.index[k]) * nAcross];
            for (size_t i = 0; i < nAcross; ++i) m_sums[i] += w * pRow[i];
        }
        uint8_t* pOut = &out[size_t(y) * target.cx * 4];
        for (size_t i = 0; i < nAcross; i += 3, pOut += 4) {
            // Adding half of 65536 rounds to nearest; a sum is at most 65280 * 256, well within 32
            // bits.
            pOut[0] = uint8_t((m_sums[i] + kWeightSum * kWeightSum / 2) / (kWeightSum * kWeightSum));
            pOut[1] = uint8_t((m_sums[i + 1] + kWeightSum * kWeightSum / 2) / (kWeightSum * kWeightSum));
            pOut[2] = uint8_t((m_sums[i + 2] + kWeightSum * kWeightSum / 2) / (kWeightSum * kWeightSum));
            pOut[3] = 0;
        }
    }
}
