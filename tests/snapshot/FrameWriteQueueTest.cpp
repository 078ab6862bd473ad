// The write queue: frames pushed faster than they are encoded, more of them than the queue may
// hold at once, all end up as complete files; decoder frames are converted by its writers.
#include <gtest/gtest.h>

#include "AviFixture.h"
#include "SnapTestFiles.h"
#include "snapshot/FrameWriteQueue.h"
#include "snapshot/Rgb24Converter.h"
#include "GdiplusSession.h"

TEST(FrameWriteQueueTest, WritesEveryFrameWhenTheQueueFillsUp) {
    GdiplusSession gdiplus;
    SnapTestFiles files;
    // 30 frames of 6 MB: about three times what the queue holds.
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    std::vector<std::wstring> paths;
    {
        FrameWriteQueue queue(kWidth, kHeight);
        EXPECT_GE(queue.WriterCount(), 1u);
        for (uint32_t n = 0; n < 30; ++n) {
            std::vector<uint8_t> bits = AviFixture::FramePixels(kWidth, kHeight, n);
            paths.push_back(files.Path(L"f" + std::to_wstring(n) + L".jpg"));
            queue.Push(paths.back().c_str(), bits.data(), long(bits.size()));
        }
        queue.Finish();
        EXPECT_EQ(30u, files.FileNames().size());
    }
    for (size_t n = 0; n < paths.size(); ++n) {
        SCOPED_TRACE(n);
        DecodedImage image;
        ASSERT_TRUE(image.Load(paths[n]));
        EXPECT_EQ(int(n), image.FrameNumber());
    }
}

TEST(FrameWriteQueueTest, FramesThatCannotBeWrittenLeaveNoFile) {
    GdiplusSession gdiplus;
    SnapTestFiles files;
    std::vector<uint8_t> bits = AviFixture::FramePixels(64, 48, 3);
    const std::wstring stale = files.Write(L"short.jpg", std::vector<uint8_t>(100, 1));
    {
        FrameWriteQueue queue(64, 48);
        // Fewer bytes than the size needs, and a folder that does not exist.
        queue.Push(stale.c_str(), bits.data(), long(bits.size() - 1));
        queue.Push(files.Path(L"none\\x.jpg").c_str(), bits.data(), long(bits.size()));
    }
    {
        FrameWriteQueue noPicture(0, 48);
        noPicture.Push(files.Path(L"empty.jpg").c_str(), bits.data(), long(bits.size()));
    }
    EXPECT_TRUE(files.FileNames().empty());
}

// An I420 frame whose top half is the red bar and bottom half the blue bar, as a decoder hands
// it over: the writers turn it into an upright picture of those colours.
TEST(FrameWriteQueueTest, DecoderFramesAreConvertedUprightByTheWriters) {
    GdiplusSession gdiplus;
    SnapTestFiles files;
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    struct Yuv {
        uint8_t y, u, v;
    } red{65, 100, 212}, blue{35, 212, 114};
    std::vector<uint8_t> sample;
    for (int y = 0; y < kHeight; ++y) sample.insert(sample.end(), kWidth, y < kHeight / 2 ? red.y : blue.y);
    for (const auto plane : {&Yuv::u, &Yuv::v}) {
        for (int y = 0; y < kHeight / 2; ++y)
            sample.insert(sample.end(), kWidth / 2, (y < kHeight / 4 ? red : blue).*plane);
    }
    Rgb24Converter converter;
    ASSERT_TRUE(converter.Start(Rgb24Converter::Layout::I420, kWidth, kHeight));
    const std::wstring stale = files.Write(L"short.jpg", std::vector<uint8_t>(100, 1));
    {
        FrameWriteQueue queue(kWidth, converter.Height(), &converter);
        for (int n = 0; n < 10; ++n) {
            queue.Push(files.Path(L"f" + std::to_wstring(n) + L".jpg").c_str(), sample.data(), long(sample.size()));
        }
        // Too short for its layout: not written, and nothing stays under its name.
        queue.Push(stale.c_str(), sample.data(), long(sample.size() - 1));
    }
    ASSERT_EQ(10u, files.FileNames().size());
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        DecodedImage image;
        ASSERT_TRUE(image.Load(files.Path(L"f" + std::to_wstring(n) + L".jpg")));
        ASSERT_EQ(kWidth, image.width);
        ASSERT_EQ(kHeight, image.height);
        // Blue, green, red bytes of the top-left and bottom-left pixels, within JPEG's error.
        const uint8_t* top = &image.bgr[0];
        const uint8_t* bottom = &image.bgr[size_t(kHeight - 1) * image.stride];
        const int expected[2][3] = {{0, 0, 191}, {191, 0, 0}};
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(expected[0][c], top[c], 12) << "top, byte " << c;
            EXPECT_NEAR(expected[1][c], bottom[c], 12) << "bottom, byte " << c;
        }
    }
}
