// The start times of a video's frames in presentation order, as read from the file's own tables:
// which frame a media time shows, and where a seek lands on a given frame.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

class FrameTimeline {
public:
    FrameTimeline() = default;
    explicit FrameTimeline(std::vector<int64_t> starts) : m_starts(std::move(starts)) {}

    bool Empty() const { return m_starts.empty(); }
    // The frame shown at time (100 ns): the last one starting at or before it, or the next one
    // when that starts a hair (a hundredth of a frame) later. False before the first frame.
    bool FrameAt(int64_t time, int64_t* pnFrame) const;
    // A time inside the frame, its middle, so that a seek there lands on it even when its start
    // was rounded to 100 ns. False for a frame the timeline does not have.
    bool SeekTimeOf(int64_t nFrame, int64_t* pTime) const;

private:
    std::vector<int64_t> m_starts;
};
