// The colour converter behind the extractor: each YUV and 32-bit layout, read from its own
// plane order, gives the same upright RGB24 picture, with the colours of the standard bars.
#include <gtest/gtest.h>

#include <vector>

#include "snapshot/Rgb24Converter.h"

namespace {

using Layout = Rgb24Converter::Layout;

struct Bar {
    const char* name;
    int y, u, v;
    uint8_t r, g, b;
};

// The 75% colour bars as published in 8-bit studio range, and the RGB they stand for: 75% of
// 255 is 191. The YUV values are rounded, so a correct converter lands within 2 of these.
const Bar kBars601[8] = {
    {"white", 180, 128, 128, 191, 191, 191}, {"yellow", 162, 44, 142, 191, 191, 0},
    {"cyan", 131, 156, 44, 0, 191, 191},     {"green", 112, 72, 58, 0, 191, 0},
    {"magenta", 84, 184, 198, 191, 0, 191},  {"red", 65, 100, 212, 191, 0, 0},
    {"blue", 35, 212, 114, 0, 0, 191},       {"black", 16, 128, 128, 0, 0, 0},
};
const Bar kBars709[8] = {
    {"white", 180, 128, 128, 191, 191, 191}, {"yellow", 168, 44, 136, 191, 191, 0},
    {"cyan", 145, 147, 44, 0, 191, 191},     {"green", 134, 63, 52, 0, 191, 0},
    {"magenta", 63, 193, 204, 191, 0, 191},  {"red", 51, 109, 212, 191, 0, 0},
    {"blue", 28, 212, 120, 0, 0, 191},       {"black", 16, 128, 128, 0, 0, 0},
};
constexpr int kTolerance = 2;

// A picture of 2x2 blocks, four across and two down, each one bar: a swapped plane or a wrong
// row order shows as a wrong colour in a known place.
struct BarPicture {
    const Bar* bars;
    int width;
    int height;

    const Bar& At(int x, int y) const { return bars[(y * 2 / height) * 4 + x * 4 / width]; }

    std::vector<uint8_t> Encode(Layout layout) const {
        std::vector<uint8_t> out;
        auto plane = [&](int Bar::*value, int step) {
            for (int y = 0; y < height; y += step) {
                for (int x = 0; x < width; x += step) out.push_back(uint8_t(At(x, y).*value));
            }
        };
        switch (layout) {
            case Layout::I420:
                plane(&Bar::y, 1);
                plane(&Bar::u, 2);
                plane(&Bar::v, 2);
                break;
            case Layout::YV12:
                plane(&Bar::y, 1);
                plane(&Bar::v, 2);
                plane(&Bar::u, 2);
                break;
            case Layout::NV12:
                plane(&Bar::y, 1);
                for (int y = 0; y < height; y += 2) {
                    for (int x = 0; x < width; x += 2)
                        out.insert(out.end(), {uint8_t(At(x, y).u), uint8_t(At(x, y).v)});
                }
                break;
            case Layout::YUY2:
            case Layout::UYVY:
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; x += 2) {
                        const Bar& c = At(x, y);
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

    // Every pixel of the bottom-up BGR output against its bar's published colour.
    void ExpectColours(const uint8_t* rgb) const {
        const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Bar& bar = At(x, y);
                const uint8_t* p = rgb + size_t(height - 1 - y) * stride + 3 * size_t(x);
                const int got[3] = {p[2], p[1], p[0]};
                const int want[3] = {bar.r, bar.g, bar.b};
                for (int c = 0; c < 3; ++c) {
                    ASSERT_NEAR(want[c], got[c], kTolerance) << bar.name << " at " << x << "," << y << " channel " << c;
                }
            }
        }
    }
};

}  // namespace

TEST(Rgb24ConverterTest, EveryYuvLayoutGivesTheBarsUpright) {
    const BarPicture picture{kBars601, 8, 4};
    for (Layout layout : {Layout::I420, Layout::YV12, Layout::NV12, Layout::YUY2, Layout::UYVY}) {
        SCOPED_TRACE(int(layout));
        Rgb24Converter converter;
        ASSERT_TRUE(converter.Start(layout, picture.width, picture.height));
        const std::vector<uint8_t> sample = picture.Encode(layout);
        const uint8_t* rgb = converter.Convert(sample.data(), sample.size());
        ASSERT_NE(nullptr, rgb);
        ASSERT_EQ(size_t(24 * picture.height), converter.OutputSize());
        picture.ExpectColours(rgb);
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
    // 720 rows and more are HD: their bars are coded with BT.709, whose yellow read as BT.601
    // would come out near 190, 203, 8 and its red near 175, 0, 2.
    const BarPicture picture{kBars709, 8, 720};
    Rgb24Converter converter;
    ASSERT_TRUE(converter.Start(Layout::I420, picture.width, picture.height));
    const std::vector<uint8_t> sample = picture.Encode(Layout::I420);
    const uint8_t* rgb = converter.Convert(sample.data(), sample.size());
    ASSERT_NE(nullptr, rgb);
    picture.ExpectColours(rgb);
}
