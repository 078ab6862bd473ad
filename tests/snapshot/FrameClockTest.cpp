// Frame numbers and seek times at a file's own frame rate: exact for rates such as 24000/1001
// far into a file, a position a hair before a frame names that frame, and a seek lands a quarter
// into it.
#include <gtest/gtest.h>

#include "snapshot/FrameClock.h"

TEST(FrameClockTest, FramesAndSeekTimesAtTheFilesRate) {
    struct Case {
        const char* name;
        FrameClock clock;
        int64_t time;
        int64_t frame;  // at that time
        int64_t seek;   // where a seek to that frame goes
    } const cases[] = {
        {"10 fps, a frame's start", FrameClock(10, 1), 49000000, 49, 49250000},
        {"10 fps, a hair before", FrameClock(10, 1), 48999000, 49, 49250000},
        {"10 fps, inside the frame before", FrameClock(10, 1), 48980000, 48, 48250000},
        {"10 fps, the last 100 ns of a frame", FrameClock(10, 1), 49989999, 49, 49250000},
        {"24000/1001, frame 1,000,000 rounded down", FrameClock(24000, 1001), 417083333333, 1000000, 417083437605},
        {"24000/1001, frame 49", FrameClock(24000, 1001), 20437083, 49, 20541355},
        {"60 fps as an AVI main header states it", FrameClock(1000000, 16666), 8166340, 49, 8208005},
        {"the decoder's 25 fps", FrameClock::OfFrameTime(400000), 250 * 400000, 250, 250 * 400000 + 100000},
        {"the start", FrameClock(30, 1), 0, 0, 83334},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t frame = -1, seek = -1;
        EXPECT_TRUE(c.clock.FrameAt(c.time, &frame));
        EXPECT_EQ(c.frame, frame);
        EXPECT_TRUE(c.clock.SeekTimeOf(c.frame, &seek));
        EXPECT_EQ(c.seek, seek);
    }
}

TEST(FrameClockTest, NoRateOrANegativeValueConvertsNothing) {
    int64_t value = 7;
    for (const FrameClock& clock : {FrameClock(), FrameClock(0, 1), FrameClock(25, 0), FrameClock::OfFrameTime(0)}) {
        EXPECT_FALSE(clock.IsSet());
        EXPECT_FALSE(clock.FrameAt(1000000, &value));
        EXPECT_FALSE(clock.SeekTimeOf(10, &value));
    }
    EXPECT_FALSE(FrameClock(25, 1).FrameAt(-1, &value));
    EXPECT_FALSE(FrameClock(25, 1).SeekTimeOf(-1, &value));
    EXPECT_EQ(7, value);
}
