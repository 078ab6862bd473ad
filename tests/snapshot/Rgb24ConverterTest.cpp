// The colour converter behind the extractor: each YUV and 32-bit layout, read from its own
// plane order, gives the same upright RGB24 picture, with the colours of the standard bars in
// video levels and in JPEG's full range; the SSE2 rows give the plain rows' bytes.
#include <gtest/gtest.h>

#include <vector>

#include "snapshot/Rgb24Converter.h"
#include "snapshot/Rgb24Sse2.h"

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
// The same bars as JPEG codes them: BT.601 over the whole 0..255.
const Bar kBarsFullRange[8] = {
    {"white", 191, 128, 128, 191, 191, 191}, {"yellow", 169, 32, 144, 191, 191, 0},
    {"cyan", 134, 160, 32, 0, 191, 191},     {"green", 112, 65, 48, 0, 191, 0},
    {"magenta", 79, 191, 208, 191, 0, 191},  {"red", 57, 96, 224, 191, 0, 0},
    {"blue", 22, 224, 112, 0, 0, 191},       {"black", 0, 128, 128, 0, 0, 0},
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

// JPEG samples span 0..255: read as video levels their black would be clipped and their white
// pushed past 255, as MJPEG snapshots were.
TEST(Rgb24ConverterTest, FullRangeSamplesGiveTheBarsAtEverySize) {
    for (int height : {4, 720}) {
        SCOPED_TRACE(height);
        const BarPicture picture{kBarsFullRange, 8, height};
        for (Layout layout : {Layout::I420, Layout::NV12, Layout::YUY2}) {
            SCOPED_TRACE(int(layout));
            Rgb24Converter converter;
            ASSERT_TRUE(converter.Start(layout, picture.width, picture.height, Rgb24Converter::Range::Full));
            const std::vector<uint8_t> sample = picture.Encode(layout);
            const uint8_t* rgb = converter.Convert(sample.data(), sample.size());
            ASSERT_NE(nullptr, rgb);
            picture.ExpectColours(rgb);
        }
    }
}

TEST(Rgb24ConverterTest, JpegCompressionCodesAreFullRange) {
    using Range = Rgb24Converter::Range;
    auto code = [](const char(&c)[5]) {
        return uint32_t(uint8_t(c[0])) | uint32_t(uint8_t(c[1])) << 8 | uint32_t(uint8_t(c[2])) << 16 |
               uint32_t(uint8_t(c[3])) << 24;
    };
    struct Case {
        uint32_t fourcc;
        Range range;
    } const cases[] = {
        {code("MJPG"), Range::Full},    {code("mjpg"), Range::Full},
        {code("JPEG"), Range::Full},    {code("dmb1"), Range::Full},
        {code("H264"), Range::Limited}, {code("XVID"), Range::Limited},
        {code("AVRn"), Range::Limited}, {0, Range::Limited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fourcc);
        EXPECT_EQ(c.range, Rgb24Converter::RangeOfCompression(c.fourcc));
    }
}

// Every layout and range at widths around the SSE2 rows' 16-pixel blocks, odd ones where the
// layout has them: the same bytes as the plain rows, row padding untouched.
TEST(Rgb24ConverterTest, Sse2RowsGiveThePlainRowsBytes) {
    if (!Rgb24Sse2::Available()) GTEST_SKIP() << "the processor has no SSE2";
    struct Size {
        int width, height;
    };
    const Size evenSizes[] = {{2, 2}, {14, 2}, {16, 2}, {18, 4}, {30, 2}, {32, 6}, {34, 2}, {66, 4}, {1922, 2}};
    const Size oddSizes[] = {{1, 3}, {15, 1}, {17, 2}, {33, 3}, {1919, 1}};
    struct Case {
        Layout layout;
        const Size* sizes;
        size_t count;
    } const cases[] = {
        {Layout::I420, evenSizes, 9}, {Layout::YV12, evenSizes, 9}, {Layout::NV12, evenSizes, 9},
        {Layout::YUY2, evenSizes, 9}, {Layout::UYVY, evenSizes, 9}, {Layout::RGB32, evenSizes, 9},
        {Layout::RGB32, oddSizes, 5},
    };
    uint32_t seed = 12345;
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.count; ++i) {
            for (Rgb24Converter::Range range : {Rgb24Converter::Range::Limited, Rgb24Converter::Range::Full}) {
                const Size& size = c.sizes[i];
                SCOPED_TRACE(testing::Message()
                             << int(c.layout) << " " << size.width << "x" << size.height << " range " << int(range));
                Rgb24Converter plain, sse2;
                ASSERT_TRUE(plain.Start(c.layout, size.width, size.height, range));
                ASSERT_TRUE(sse2.Start(c.layout, size.width, size.height, range));
                plain.UseSse2(false);
                sse2.UseSse2(true);
                std::vector<uint8_t> sample(plain.InputSize());
                for (uint8_t& b : sample) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
                std::vector<uint8_t> want(plain.OutputSize(), 0xCD), got(sse2.OutputSize(), 0xCD);
                ASSERT_TRUE(plain.ConvertInto(sample.data(), sample.size(), want.data()));
                ASSERT_TRUE(sse2.ConvertInto(sample.data(), sample.size(), got.data()));
                ASSERT_EQ(want, got);
            }
        }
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
