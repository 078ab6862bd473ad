/*
 * Converts between frame numbers and media times by one fixed frame length; input out of range
 * fails and leaves the output untouched.
 */
#include "FrameClock.h"

#include <cmath>

namespace {

// Beyond this a time no longer fits in the 64 bits of a media time.
constexpr long double kLatest = 9.0e18L;

}  // namespace

FrameClock::FrameClock(uint64_t nRate, uint64_t nScale) {
    if (nRate > 0 && nScale > 0) m_frameTime = 1.0e7L * (long double)nScale / (long double)nRate;
}

bool FrameClock::FrameAt(int64_t llTime, int64_t* pllFrame) const {
    if (!IsSet() || llTime < 0) return false;
    // At 400000 units a frame, 396000 gives frame 1 and 395999 still frame 0.
    const long double frame = std::floor(((long double)llTime + m_frameTime / 100) / m_frameTime);
    if (frame > kLatest) return false;
    *pllFrame = int64_t(frame);
    return true;
}

bool FrameClock::SeekTimeOf(int64_t llFrame, int64_t* pllTime) const {
    if (!IsSet() || llFrame < 0) return false;
    // Frame 1 at 400000 units a frame gives 500000.
    const long double time = std::ceil(((long double)llFrame + 0.25L) * m_frameTime);
    if (time > kLatest) return false;
    *pllTime = int64_t(time);
    return true;
}
