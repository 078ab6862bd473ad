// Frame numbers and media times (100 ns units) of a video whose frames come at a constant rate of
// rate / scale frames a second, as an AVI stream header states it.
#pragma once
#include <cstdint>

class FrameClock {
public:
    FrameClock() = default;
    // Not set (every conversion fails) unless both are above 0.
    FrameClock(uint64_t nRate, uint64_t nScale);
    // Frames of a fixed length in 100 ns units.
    static FrameClock OfFrameTime(int64_t llFrameTime) {
        return FrameClock(10000000, llFrameTime > 0 ? llFrameTime : 0);
    }

    bool IsSet() const { return m_frameTime > 0; }
    // The frame shown at the time; a time a hair (a hundredth of a frame) before a frame's start
    // names that frame, so that rounded positions are not taken for the frame before.
    bool FrameAt(int64_t llTime, int64_t* pllFrame) const;
    // A time a quarter into the frame: a seek there lands on it whether its start was rounded or
    // the decoder takes its frames for shorter than they are (a stream whose own timing states
    // twice the file's rate).
    bool SeekTimeOf(int64_t llFrame, int64_t* pllTime) const;

private:
    long double m_frameTime = 0;  // 100 ns units, exact for any rate / scale the header holds
};
