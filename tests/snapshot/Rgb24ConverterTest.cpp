// The colour converter behind the extractor: each YUV and 32-bit layout, read from its own
// plane order, gives the same upright RGB24 picture.
#include <gtest/gtest.h>

#include <cmath>

#include "snapshot/Rgb24Converter.h"

namespace {

using Layout = Rgb24Converter::Layout;

struct Yuv {
    int y, u, v;
};

// BT.601 limited range, the reference the fixed-point code must meet within one step.
void Reference601(const Yuv& c, uint8_t bgr[3]) {
    const double l = 1.164384 * (c.y - 16);
    const double r = l + 1.596027 * (c.v - 128);
    const double g = l - 0.391762 * (c.u - 128) - 0.812968 * (c.v - 128);
    const double b = l + 2.017232 * (c.u - 128);
    auto clamp = [](double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : std::lround(v)); };
    bgr[0] = clamp(b);
    bgr[1] = clamp(g);
    bgr[2] = clamp(r);
}

// A 6x4 picture of 2x2 blocks, each its own colour: a swapped plane or a wrong row order shows.
constexpr int kW = 6;
constexpr int kH = 4;
const Yuv kBlocks[2][3] = {{{16, 128, 128}, {235, 128, 128}, {81, 90, 240}},
                           {{145, 54, 34}, {41, 240, 110}, {170, 166, 16}}};

const Yuv& At(int x, int y) { return kBlocks[y / 2][x / 2]; }

std::vector<uint8_t> Encode(Layout layout) {
    std::vector<uint8_t> out;
    auto plane = [&](auto value, int w, int h, int step) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) out.push_back(uint8_t(value(At(x * step, y * step))));
        }
    };
    auto Y = [](const Yuv& c) { return c.y; };
    auto U = [](const Yuv& c) { return c.u; };
    auto V = [](const Yuv& c) { return c.v; };
    switch (layout) {
        case Layout::I420:
            plane(Y, kW, kH, 1);
            plane(U, kW / 2, kH / 2, 2);
            plane(V, kW / 2, kH / 2, 2);
            break;
        case Layout::YV12:
            plane(Y, kW, kH, 1);
            plane(V, kW / 2, kH / 2, 2);
            plane(U, kW / 2, kH / 2, 2);
            break;
        case Layout::NV12:
            plane(Y, kW, kH, 1);
            for (int y = 0; y < kH; y += 2) {
                for (int x = 0; x < kW; x += 2) out.insert(out.end(), {uint8_t(At(x, y).u), uint8_t(At(x, y).v)});
            }
            break;
        case Layout::YUY2:
        case Layout::UYVY:
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; x += 2) {
                    const Yuv& c = At(x, y);
                    if (layout == Layout::YUY2) {
                        out.insert(out.end(), {uint8_t(c.y), uint8_t(c.u), uint8_t(c.y), uint8_t(c.v)});
                    } else {
                        out.insert(out.end(), {uint8_t(c.u), uint8_t(c.y), uint8_t(c.v), uint8_t(c.y)});
                    }
                }
            }
            break;
        case Layout::RGB32:
            break;
    }
    return out;
}

}  // namespace

TEST(Rgb24ConverterTest, EveryYuvLayoutGivesTheUprightPicture) {
    for (Layout layout : {Layout::I420, Layout::YV12, Layout::NV12, Layout::YUY2, Layout::UYVY}) {
        SCOPED_TRACE(int(layout));
        Rgb24Converter converter;
        ASSERT_TRUE(converter.Start(layout, kW, kH));
        const std::vector<uint8_t> sample = Encode(layout);
        const uint8_t* rgb = converter.Convert(sample.data(), sample.size());
        ASSERT_NE(nullptr, rgb);
        const int stride = 20;  // 6 * 3 rounded up to 4
        ASSERT_EQ(size_t(stride * kH), converter.OutputSize());
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                uint8_t expected[3];
                Reference601(At(x, y), expected);
                const uint8_t* p = rgb + (kH - 1 - y) * stride + 3 * x;  // bottom-up rows
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(expected[c], p[c], 1) << "x " << x << " y " << y;
            }
        }
        EXPECT_EQ(nullptr, converter.Convert(sample.data(), sample.size() - 1));
    }
}

TEST(Rgb24ConverterTest, Rgb32KeepsItsRowOrderMeaning) {
    // Two rows of one pixel each: blue-ish on row 0, red-ish on row 1 of the stored bytes.
    const std::vector<uint8_t> sample = {200, 10, 20, 0, 30, 40, 250, 0};
    struct Case {
        int height;
        uint8_t bottomRowFirstByte;  // first stored row of the output is the picture's bottom
    } cases[] = {{2, 200}, {-2, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Rgb24Converter converter;
        ASSERT_TRUE(converter.Start(Layout::RGB32, 1, c.height));
        const uint8_t* rgb = converter.Convert(sample.data(), sample.size());
        ASSERT_NE(nullptr, rgb);
        EXPECT_EQ(c.bottomRowFirstByte, rgb[0]);
        EXPECT_EQ(2, converter.Height());
    }
}

TEST(Rgb24ConverterTest, RefusesSizesItsLayoutCannotHold) {
    struct Case {
        Layout layout;
        int width, height;
        bool ok;
    } cases[] = {
        {Layout::I420, 6, 4, true},  {Layout::I420, 5, 4, false},  {Layout::I420, 6, 3, false},
        {Layout::NV12, 0, 4, false}, {Layout::YUY2, 6, 3, true},   {Layout::YUY2, 7, 2, false},
        {Layout::RGB32, 7, 3, true}, {Layout::RGB32, 7, 0, false}, {Layout::YV12, 100000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.layout) << " " << c.width << "x" << c.height);
        Rgb24Converter converter;
        EXPECT_EQ(c.ok, converter.Start(c.layout, c.width, c.height));
        EXPECT_EQ(c.ok, converter.IsStarted());
    }
}

TEST(Rgb24ConverterTest, HighDefinitionPicturesUseBt709) {
    Rgb24Converter converter;
    ASSERT_TRUE(converter.Start(Layout::YUY2, 2, 720));
    std::vector<uint8_t> yuy2;
    for (int i = 0; i < 720; ++i) yuy2.insert(yuy2.end(), {128, 100, 128, 160});
    const uint8_t* rgb = converter.Convert(yuy2.data(), yuy2.size());
    ASSERT_NE(nullptr, rgb);
    const double l = 1.164384 * (128 - 16);
    // BT.601 would give red 181, green 115, blue 74.
    EXPECT_NEAR(l + 1.792741 * 32, rgb[2], 1.0);
    EXPECT_NEAR(l - 0.213249 * -28 - 0.532909 * 32, rgb[1], 1.0);
    EXPECT_NEAR(l + 2.112402 * -28, rgb[0], 1.0);
}
