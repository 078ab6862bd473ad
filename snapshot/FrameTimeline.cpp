/*
 * Finds frames by binary search, so the start times must be in ascending order.
 */
#include "FrameTimeline.h"

#include <algorithm>

bool FrameTimeline::FrameAt(int64_t time, int64_t* pnFrame) const {
    auto next = std::upper_bound(m_starts.begin(), m_starts.end(), time);
    if (next == m_starts.begin()) return false;
    // With starts 0 and 400000, time 396000 is 4000 short, a hundredth, and gives frame 1.
    if (next != m_starts.end() && *next - time <= (*next - *(next - 1)) / 100) ++next;
    *pnFrame = next - m_starts.begin() - 1;
    return true;
}

bool FrameTimeline::SeekTimeOf(int64_t nFrame, int64_t* pTime) const {
    if (nFrame < 0 || uint64_t(nFrame) >= m_starts.size()) return false;
    const int64_t start = m_starts[size_t(nFrame)];
    // With starts 0 and 400000, frame 0 gives 200000; a lone frame gives its start.
    if (uint64_t(nFrame) + 1 < m_starts.size()) {
        *pTime = start + (m_starts[size_t(nFrame) + 1] - start) / 2;
    } else {
        // The last frame's length is that of the one before it.
        *pTime = nFrame > 0 ? start + (start - m_starts[size_t(nFrame) - 1]) / 2 : start;
    }
    return true;
}
