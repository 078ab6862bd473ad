// The write queue: frames pushed faster than they are encoded, more of them than the queue may
// hold at once, all end up as complete files.
#include <gtest/gtest.h>

#include "AviFixture.h"
#include "SnapTestFiles.h"
#include "snapshot/FrameWriteQueue.h"
#include "GdiplusSession.h"

TEST(FrameWriteQueueTest, WritesEveryFrameWhenTheQueueFillsUp) {
    GdiplusSession gdiplus;
    SnapTestFiles files;
    // 30 frames of 6 MB: about three times what the queue holds.
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    std::vector<std::wstring> paths;
    {
        FrameWriteQueue queue;
        for (uint32_t n = 0; n < 30; ++n) {
            std::vector<uint8_t> bits = AviFixture::FramePixels(kWidth, kHeight, n);
            paths.push_back(files.Path(L"f" + std::to_wstring(n) + L".jpg"));
            queue.Push(paths.back().c_str(), kWidth, kHeight, bits.data(), long(bits.size()));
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
    FrameWriteQueue queue;
    // Fewer bytes than the size needs, and a folder that does not exist.
    queue.Push(stale.c_str(), 64, 48, bits.data(), long(bits.size() - 1));
    queue.Push(files.Path(L"none\\x.jpg").c_str(), 64, 48, bits.data(), long(bits.size()));
    queue.Push(files.Path(L"empty.jpg").c_str(), 0, 48, bits.data(), long(bits.size()));
    queue.Finish();
    EXPECT_TRUE(files.FileNames().empty());
}
