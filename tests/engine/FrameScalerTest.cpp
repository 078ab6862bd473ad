// The stand-in engine's scaler of video frames: what it gives a flat picture and a smooth ramp
// enlarged and reduced, and which way up it reads the rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "standins/engine/FrameScaler.h"

namespace {

// 32-bit pixels of blue, green, red and an unused byte, rows top to bottom unless stated.
std::vector<uint8_t> Picture(SIZE size, uint8_t (*colour)(int x, int y, int channel)) {
    std::vector<uint8_t> pixels(size_t(size.cx) * size.cy * 4);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            for (int c = 0; c < 3; ++c) pixels[(size_t(y) * size.cx + x) * 4 + c] = colour(x, y, c);
    return pixels;
}

const uint8_t* Pixel(const std::vector<uint8_t>& pixels, SIZE size, int x, int y) {
    return &pixels[(size_t(y) * size.cx + x) * 4];
}

struct Scaling {
    SIZE source, target;
};
const Scaling kScalings[] = {{{640, 360}, {480, 270}},   {{640, 360}, {1280, 720}}, {{320, 180}, {1280, 720}},
                             {{1920, 1080}, {474, 266}}, {{64, 48}, {64, 48}},      {{7, 5}, {1, 1}}};

}  // namespace

TEST(FrameScaler, FlatPictureStaysFlatAtEverySize) {
    FrameScaler scaler;
    for (const Scaling& s : kScalings) {
        SCOPED_TRACE(testing::Message() << s.source.cx << "x" << s.source.cy << " to " << s.target.cx << "x"
                                        << s.target.cy);
        std::vector<uint8_t> source = Picture(s.source, [](int, int, int c) {
            return uint8_t(c == 0 ? 17 : c == 1 ? 128 : 251);
        });
        std::vector<uint8_t> out;
        scaler.Scale(source.data(), s.source, false, s.target, out);
        ASSERT_EQ(out.size(), size_t(s.target.cx) * s.target.cy * 4);
        for (int y = 0; y < s.target.cy; ++y)
            for (int x = 0; x < s.target.cx; ++x) {
                const uint8_t* p = Pixel(out, s.target, x, y);
                ASSERT_TRUE(p[0] == 17 && p[1] == 128 && p[2] == 251) << "at " << x << "," << y;
            }
    }
}

// Red rises across and green down, by one level a pixel: each drawn pixel has the ramp's value
// at its centre, within a level, away from the edges where the edge pixels repeat.
TEST(FrameScaler, SmoothRampKeepsItsValueAtEachDrawnPixelsCentre) {
    const Scaling scalings[] = {{{200, 100}, {150, 75}},
                                {{100, 50}, {200, 100}},
                                {{100, 50}, {250, 125}},
                                {{240, 240}, {60, 60}},
                                {{160, 90}, {474, 266}}};
    FrameScaler scaler;
    for (const Scaling& s : scalings) {
        SCOPED_TRACE(testing::Message() << s.source.cx << "x" << s.source.cy << " to " << s.target.cx << "x"
                                        << s.target.cy);
        std::vector<uint8_t> source = Picture(s.source, [](int x, int y, int c) {
            return uint8_t(c == 2 ? x : c == 1 ? y : 0);
        });
        std::vector<uint8_t> out;
        scaler.Scale(source.data(), s.source, false, s.target, out);
        const double sx = double(s.source.cx) / s.target.cx, sy = double(s.source.cy) / s.target.cy;
        for (int y = 4; y < s.target.cy - 4; ++y)
            for (int x = 4; x < s.target.cx - 4; ++x) {
                const uint8_t* p = Pixel(out, s.target, x, y);
                ASSERT_NEAR(p[2], (x + 0.5) * sx - 0.5, 1.0) << "red at " << x << "," << y;
                ASSERT_NEAR(p[1], (y + 0.5) * sy - 0.5, 1.0) << "green at " << x << "," << y;
            }
    }
}

// A frame stored from the bottom up is drawn with its last stored row at the top.
TEST(FrameScaler, BottomUpRowsAreTurnedTheRightWayUp) {
    const SIZE source = {8, 8}, target = {16, 16};
    std::vector<uint8_t> stored = Picture(source, [](int, int y, int c) { return uint8_t(c == 2 && y < 4 ? 255 : 0); });
    FrameScaler scaler;
    std::vector<uint8_t> out;
    scaler.Scale(stored.data(), source, true, target, out);
    EXPECT_EQ(Pixel(out, target, 8, 0)[2], 0) << "top";
    EXPECT_EQ(Pixel(out, target, 8, 15)[2], 255) << "bottom";
    scaler.Scale(stored.data(), source, false, target, out);
    EXPECT_EQ(Pixel(out, target, 8, 0)[2], 255) << "top, stored top down";
    EXPECT_EQ(Pixel(out, target, 8, 15)[2], 0) << "bottom, stored top down";
}
