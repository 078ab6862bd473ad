// Which frame a media time names and where a seek to a frame goes, on uneven frame lengths.
#include <gtest/gtest.h>

#include "snapshot/FrameTimeline.h"

TEST(FrameTimelineTest, FrameAtATimeAndTheSeekToAFrame) {
    // Frames of 400000, then 333666, then 1000000 (100 ns).
    const FrameTimeline timeline({1000, 401000, 734666, 1734666});
    struct Case {
        int64_t time;
        bool found;
        int64_t frame;
    } atCases[] = {
        {0, false, -1},    {999, false, -1},   {1000, true, 0},
        {200000, true, 0}, {397000, true, 1},  // a hundredth of a frame (4000) before the next one
        {396999, true, 0}, {401000, true, 1},  {400999, true, 1},
        {731000, true, 1}, {1734666, true, 3}, {99999999, true, 3},
    };
    for (const Case& c : atCases) {
        SCOPED_TRACE(c.time);
        int64_t frame = -1;  // untouched when no frame is found
        EXPECT_EQ(c.found, timeline.FrameAt(c.time, &frame));
        EXPECT_EQ(c.frame, frame);
    }
    const struct {
        int64_t frame;
        bool found;
        int64_t time;
    } seekCases[] = {{0, true, 201000},  {1, true, 567833}, {2, true, 1234666},
                     {3, true, 2234666}, {4, false, -1},    {-1, false, -1}};
    for (const auto& c : seekCases) {
        SCOPED_TRACE(c.frame);
        int64_t time = -1;
        EXPECT_EQ(c.found, timeline.SeekTimeOf(c.frame, &time));
        EXPECT_EQ(c.time, time);
    }
    int64_t frame = -1;
    EXPECT_FALSE(FrameTimeline().FrameAt(0, &frame));
}
