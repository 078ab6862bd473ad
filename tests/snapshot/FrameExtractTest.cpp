// The frame extractor through the platform's real DirectShow on fixture AVIs: which frames are
// delivered, how many, and how a run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <thread>

#include "AviFixture.h"
#include "SnapTestFiles.h"
#include "snapshot/CQVFrameExtract.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr LONGLONG kFrameTime = 400000;  // 25 frames per second, in 100 ns

std::mutex g_traceMutex;
std::vector<std::wstring> g_trace;

void WINAPI RecordTrace(LPCWSTR pszLine) {
    std::lock_guard<std::mutex> lock(g_traceMutex);
    g_trace.push_back(pszLine);
}

// What the callback saw: the frame numbers painted into the delivered pixels.
struct Delivery {
    CQVFrameExtract* pExtract = nullptr;
    std::vector<int> frames;
    std::vector<long> byteCounts;
    bool keepPixels = false;
    std::vector<std::vector<uint8_t>> pixels;
    int nAbortAt = 0;  // calls AbortCapture from inside this delivery (1-based); 0: never

    static void Callback(BYTE* pBits, long nBytes, void* pUser) {
        Delivery* self = static_cast<Delivery*>(pUser);
        self->byteCounts.push_back(nBytes);
        if (self->keepPixels) self->pixels.emplace_back(pBits, pBits + nBytes);
        // The grabber's RGB24 rows are bottom-up: turn them for the decoder.
        const int stride = AviFixture::RowStride(kWidth);
        std::vector<uint8_t> topDown(size_t(stride) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            memcpy(&topDown[size_t(y) * stride], pBits + size_t(kHeight - 1 - y) * stride, stride);
        }
        self->frames.push_back(AviFixture::DecodeFrameNumber(topDown.data(), stride, kWidth, kHeight));
        if (int(self->frames.size()) == self->nAbortAt) self->pExtract->AbortCapture();
    }
};

// The trace lines naming the key frame a run starts from.
std::vector<std::wstring> KeyLines() {
    std::vector<std::wstring> lines;
    std::copy_if(g_trace.begin(), g_trace.end(), std::back_inserter(lines),
                 [](const std::wstring& line) { return line.rfind(L"Key frame ", 0) == 0; });
    return lines;
}

std::vector<int> Frames(int first, int count) {
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(first + i);
    return frames;
}

AviFixture Video(uint32_t frames, uint32_t keyInterval) {
    AviFixture f;
    f.width = kWidth;
    f.height = kHeight;
    f.frames = frames;
    f.keyInterval = keyInterval;
    return f;
}

class FrameExtractTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        CQVFrameExtract::SetTraceSink(&RecordTrace);
    }
    void TearDown() override { CQVFrameExtract::SetTraceSink(nullptr); }

    // Opens a fresh extractor on the file and runs it; the result of the run.
    HRESULT Extract(const std::wstring& path, LONGLONG llStart, int nCount, Delivery& delivery, int nAbortBefore = 0) {
        CQVFrameExtract extract;
        delivery.pExtract = &extract;
        HRESULT hr = extract.OpenFile(path.c_str());
        if (FAILED(hr)) return hr;
        int w = 0, h = 0;
        EXPECT_EQ(S_OK, extract.GetVideoSize(&w, &h));
        EXPECT_EQ(kWidth, w);
        EXPECT_EQ(kHeight, h);
        if (nAbortBefore) extract.AbortCapture();
        g_trace.clear();
        return extract.ExtractFrames(llStart, nCount, &Delivery::Callback, &delivery);
    }

    SnapTestFiles m_files;
};

}  // namespace

TEST_F(FrameExtractTest, FirstFrameIsTheFrameAtTheStartTime) {
    const std::wstring keys120 = m_files.Write(L"keys120.avi", Video(400, 120).Bytes());
    AviFixture ntscFixture = Video(300, 120);
    ntscFixture.scale = 1001;
    ntscFixture.rate = 30000;
    const std::wstring ntsc = m_files.Write(L"ntsc.avi", ntscFixture.Bytes());
    // Frame n of a 30000/1001 file starts at n * 333666.67 (100 ns units).
    auto ntscStart = [](LONGLONG n) { return n * 10000000 * 1001 / 30000; };
    AviFixture noIndexFixture = Video(100, 1);
    noIndexFixture.index = false;
    const std::wstring noIndex = m_files.Write(L"noindex.avi", noIndexFixture.Bytes());
    // Zeros after the last chunk, which the platform copes with: a gigabyte after the index, a
    // few kilobytes without one.
    const std::vector<uint8_t> keys120Bytes = Video(400, 120).Bytes(), noIndexBytes = noIndexFixture.Bytes();
    const std::wstring keys120Zeros =
        m_files.WriteSparse(L"keys120-zeros.avi", keys120Bytes, keys120Bytes.size() + 1024ULL * 1024 * 1024);
    const std::wstring noIndexZeros =
        m_files.WriteSparse(L"noindex-zeros.avi", noIndexBytes, noIndexBytes.size() + 4096);
    struct Case {
        const char* name;
        const std::wstring* file;
        LONGLONG start;
        int firstFrame;
        long skipped;            // decoded from the key frame before the start and not delivered
        const wchar_t* keyLine;  // the trace line of the key frame the run starts from
    } cases[] = {
        {"start of the file", &keys120, 0, 0, 0, L"Key frame 0 = 0"},
        {"ten frames after key frame 240", &keys120, 250 * kFrameTime, 250, 10, L"Key frame 2 = 240"},
        {"on key frame 240", &keys120, 240 * kFrameTime, 240, 0, L"Key frame 2 = 240"},
        {"one before key frame 240", &keys120, 239 * kFrameTime, 239, 119, L"Key frame 1 = 120"},
        {"after the last key frame", &keys120, 365 * kFrameTime, 365, 5, L"Key frame 3 = 360"},
        {"inside a frame", &keys120, 250 * kFrameTime + kFrameTime / 2, 250, 10, L"Key frame 2 = 240"},
        {"a hair before a frame", &keys120, 250 * kFrameTime - 10, 250, 10, L"Key frame 2 = 240"},
        {"file without index", &noIndex, 20 * kFrameTime, 20, 0, nullptr},
        {"a gigabyte of zeros after the index", &keys120Zeros, 250 * kFrameTime, 250, 10, L"Key frame 2 = 240"},
        {"4 KB of zeros after a file without index", &noIndexZeros, 20 * kFrameTime, 20, 0, nullptr},
        {"30000/1001 frames per second, after a key frame", &ntsc, ntscStart(250), 250, 10, L"Key frame 2 = 240"},
        {"30000/1001 frames per second, before a key frame", &ntsc, ntscStart(239), 239, 119, L"Key frame 1 = 120"},
        {"30000/1001 frames per second, on a key frame", &ntsc, ntscStart(240), 240, 0, L"Key frame 2 = 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Delivery delivery;
        EXPECT_EQ(S_OK, Extract(*c.file, c.start, 30, delivery));
        EXPECT_EQ(Frames(c.firstFrame, 30), delivery.frames);
        EXPECT_EQ(c.skipped, std::count(g_trace.begin(), g_trace.end(), L"CQVFrameExtract::SampleCBEvent - Offset"));
        EXPECT_EQ(std::vector<long>(30, AviFixture::RowStride(kWidth) * kHeight), delivery.byteCounts);
        EXPECT_EQ(c.keyLine ? std::vector<std::wstring>{c.keyLine} : std::vector<std::wstring>(), KeyLines());
    }
}

TEST_F(FrameExtractTest, CompressedFramesAreSkippedUndecodedAndDeliveredAsRgb24) {
    // Made at build time by ffmpeg: MPEG-4, key frames 0, 50, 100..., the fixture's bar codes.
    const std::wstring path = L"snapshot-mpeg4.avi";
    if (!SnapTestFiles::Exists(path)) GTEST_SKIP() << "no snapshot-mpeg4.avi (ffmpeg missing at build time)";
    struct Case {
        int start;
        long skipped;
    } cases[] = {{0, 0}, {120, 20}, {149, 49}, {150, 0}, {260, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Delivery delivery;
        delivery.keepPixels = true;
        EXPECT_EQ(S_OK, Extract(path, c.start * kFrameTime, 30, delivery));
        EXPECT_EQ(Frames(c.start, 30), delivery.frames);
        EXPECT_EQ(c.skipped, std::count(g_trace.begin(), g_trace.end(), L"CQVFrameExtract::SampleCBEvent - Offset"));
        EXPECT_EQ(std::vector<long>(30, AviFixture::RowStride(kWidth) * kHeight), delivery.byteCounts);
        ASSERT_EQ(30u, delivery.pixels.size());
        for (size_t i = 0; i < delivery.pixels.size(); ++i) {
            const std::vector<uint8_t> source = AviFixture::FramePixels(kWidth, kHeight, uint32_t(c.start + i));
            double total = 0;
            for (size_t b = 0; b < source.size(); ++b) total += std::abs(int(source[b]) - int(delivery.pixels[i][b]));
            EXPECT_LT(total / source.size(), 8.0) << "frame " << c.start + i;
        }
    }
}

// Made at build time by ffmpeg: 120 frames of the fixture's bar codes, beside ffmpeg's own
// decode. The first frame delivered is the frame shown at the start, whatever the frame rate and
// codec, and every frame delivered is ffmpeg's decode of that frame in the right levels.
TEST_F(FrameExtractTest, FirstFrameIsTheFrameAtTheStartAtEveryFrameRate) {
    struct Video {
        const wchar_t* name;
        LONGLONG rate, scale;
        bool everyFrameKey;  // else a key frame every 50 frames
    } const videos[] = {
        {L"snapshot-h264-10.avi", 10, 1, false},
        {L"snapshot-h264-24000-1001.avi", 24000, 1001, false},
        {L"snapshot-h264-30.avi", 30, 1, false},
        {L"snapshot-h264-60.avi", 60, 1, false},
        // The stream's own timing says 20 frames a second, its file 10.
        {L"snapshot-h264-10-timed-20.avi", 10, 1, false},
        {L"snapshot-mpeg4-10.avi", 10, 1, false},
        {L"snapshot-mpeg4-24000-1001.avi", 24000, 1001, false},
        {L"snapshot-mpeg4-30.avi", 30, 1, false},
        {L"snapshot-mpeg4-60.avi", 60, 1, false},
        {L"snapshot-mjpeg-10.avi", 10, 1, true},
        {L"snapshot-mjpeg-24000-1001.avi", 24000, 1001, true},
        {L"snapshot-mjpeg-30.avi", 30, 1, true},
        {L"snapshot-mjpeg-60.avi", 60, 1, true},
    };
    struct Start {
        int frame;
        bool midFrame;  // a position half a frame in; else the frame's start, rounded down
        long skipped;
        const wchar_t* keyLine;
        const wchar_t* keyLineEveryFrameKey;
    } const starts[] = {
        {49, false, 49, L"Key frame 0 = 0", L"Key frame 49 = 49"},
        {49, true, 49, L"Key frame 0 = 0", L"Key frame 49 = 49"},
        {50, false, 0, L"Key frame 1 = 50", L"Key frame 50 = 50"},
        {75, true, 25, L"Key frame 1 = 50", L"Key frame 75 = 75"},
    };
    const size_t nFrameBytes = size_t(AviFixture::RowStride(kWidth)) * kHeight;
    for (const Video& v : videos) {
        if (!SnapTestFiles::Exists(v.name)) GTEST_SKIP() << "no frame-rate videos (ffmpeg missing at build time)";
        ReferenceFrames reference;
        ASSERT_TRUE(reference.Load(v.name, nFrameBytes));
        ASSERT_EQ(120u, reference.Count());
        for (const Start& start : starts) {
            SCOPED_TRACE(testing::Message()
                         << v.name << " from frame " << start.frame << (start.midFrame ? ", mid" : ""));
            const LONGLONG llStart = (start.frame * 2 + (start.midFrame ? 1 : 0)) * 10000000LL * v.scale / (2 * v.rate);
            Delivery delivery;
            delivery.keepPixels = true;
            EXPECT_EQ(S_OK, Extract(v.name, llStart, 30, delivery));
            EXPECT_EQ(Frames(start.frame, 30), delivery.frames);
            EXPECT_EQ(v.everyFrameKey ? 0 : start.skipped,
                      std::count(g_trace.begin(), g_trace.end(), L"CQVFrameExtract::SampleCBEvent - Offset"));
            EXPECT_EQ(std::vector<std::wstring>{v.everyFrameKey ? start.keyLineEveryFrameKey : start.keyLine},
                      KeyLines());
            ASSERT_EQ(30u, delivery.pixels.size());
            for (size_t i = 0; i < delivery.pixels.size(); ++i) {
                ASSERT_EQ(nFrameBytes, delivery.pixels[i].size());
                // About 50 dB; video levels for JPEG samples gave 27.
                EXPECT_GT(Psnr(reference.Frame(start.frame + i), delivery.pixels[i].data(), nFrameBytes), 40.0)
                    << "frame " << start.frame + i;
            }
        }
    }
}

TEST_F(FrameExtractTest, DeliversExactlyTheCountWhileMoreSamplesArrive) {
    const std::wstring path = m_files.Write(L"long.avi", Video(200, 1).Bytes());
    Delivery delivery;
    EXPECT_EQ(S_OK, Extract(path, 10 * kFrameTime, 30, delivery));
    EXPECT_EQ(Frames(10, 30), delivery.frames);
    const long nCallbacks =
        std::count(g_trace.begin(), g_trace.end(), L"CQVFrameExtract::SampleCBEvent - m_pfnCallback");
    EXPECT_EQ(30, nCallbacks);
}

TEST_F(FrameExtractTest, StreamEndingEarlyGivesTheFramesItHas) {
    const std::wstring path = m_files.Write(L"short.avi", Video(12, 1).Bytes());
    Delivery delivery;
    EXPECT_EQ(S_OK, Extract(path, 0, 30, delivery));
    EXPECT_EQ(Frames(0, 12), delivery.frames);
}

TEST_F(FrameExtractTest, AbortDuringACallbackCompletesThatFrameOnly) {
    const std::wstring path = m_files.Write(L"abort.avi", Video(100, 1).Bytes());
    Delivery delivery;
    delivery.nAbortAt = 5;
    EXPECT_EQ(S_OK, Extract(path, 0, 30, delivery));
    EXPECT_EQ(Frames(0, 5), delivery.frames);
    // The fifth sample: delivered, aborted inside the callback, the end signalled at its end.
    const std::vector<std::wstring> fifth = {
        L"CQVFrameExtract::SampleCBEvent",
        L"CQVFrameExtract::SampleCBEvent - m_pfnCallback",
        L"CQVFrameExtract::AbortCapture",
        L"CQVFrameExtract::AbortCapture-End",
        L"CQVFrameExtract::SampleCBEvent - SetEvent",
        L"CQVFrameExtract::SampleCBEvent - End",
    };
    // The key frame the run starts from, then four samples of three lines each.
    ASSERT_GE(g_trace.size(), 1 + 4 * 3 + fifth.size());
    EXPECT_EQ(L"Key frame 0 = 0", g_trace[0]);
    EXPECT_EQ(fifth, std::vector<std::wstring>(g_trace.begin() + 13, g_trace.begin() + 13 + fifth.size()));
    // Whatever arrives later is turned away.
    for (size_t i = 13 + fifth.size(); i < g_trace.size(); i += 2) {
        EXPECT_EQ(L"CQVFrameExtract::SampleCBEvent", g_trace[i]);
        ASSERT_LT(i + 1, g_trace.size());
        EXPECT_EQ(L"CQVFrameExtract::SampleCBEvent - m_bRunning - SetEvent", g_trace[i + 1]);
    }
}

// A Cancel that came before the run must not be lost: the run would otherwise go on regardless.
TEST_F(FrameExtractTest, AbortBeforeTheRunEndsItWithoutAFrame) {
    const std::wstring path = m_files.Write(L"early.avi", Video(60, 1).Bytes());
    Delivery delivery;
    EXPECT_EQ(E_ABORT, Extract(path, 0, 30, delivery, /*nAbortBefore=*/1));
    EXPECT_TRUE(delivery.frames.empty());
}

// Files on which the platform's graph building does not come back for minutes, nor for an
// abort, are refused before it starts; the extractor opens a real video afterwards.
TEST_F(FrameExtractTest, ZeroRunLayoutsAreRefusedBeforeTheGraphIsBuilt) {
    CQVFrameExtract extract;
    int w = -1, h = -1;
    for (const ZeroRunAvi& avi : ZeroRunAvis()) {
        SCOPED_TRACE(avi.pszName);
        const std::wstring path = m_files.WriteSparse(L"zeros.avi", avi.head, avi.size);
        EXPECT_EQ(VFW_E_INVALID_FILE_FORMAT, extract.OpenFile(path.c_str()));
        EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(&w, &h));
    }
    EXPECT_EQ(S_OK, extract.OpenFile(m_files.Write(L"ok.avi", Video(10, 1).Bytes()).c_str()));
}

// A file the platform's parser walks for over a minute inside the graph building: the abort
// makes its reads fail, and the open ends soon after.
TEST_F(FrameExtractTest, AbortDuringTheGraphBuildEndsOpenFile) {
    const std::wstring path = m_files.Write(L"chunks.avi", MillionEmptyChunksAvi());
    CQVFrameExtract extract;
    std::thread aborter([&] {
        ::Sleep(500);
        extract.AbortCapture();
    });
    const DWORD dwStart = ::GetTickCount();
    EXPECT_EQ(E_ABORT, extract.OpenFile(path.c_str()));
    // Generous, to tell a stopped build from one that ran to its end.
    EXPECT_LT(::GetTickCount() - dwStart, 20000u);
    aborter.join();
}

// The abort is for good: a later open fails too, before it reads or builds anything.
TEST_F(FrameExtractTest, AnAbortEndsOpenFileAndEveryLaterCall) {
    const std::wstring path = m_files.Write(L"ok.avi", Video(10, 1).Bytes());
    CQVFrameExtract extract;
    extract.AbortCapture();
    EXPECT_EQ(E_ABORT, extract.OpenFile(path.c_str()));
    int w = -1, h = -1;
    EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(&w, &h));
    EXPECT_EQ(E_ABORT, extract.ExtractFrames(0, 30, &Delivery::Callback, nullptr));
}

TEST_F(FrameExtractTest, FailuresBeforeARun) {
    CQVFrameExtract extract;
    int w = -1, h = -1;
    EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(&w, &h));
    EXPECT_EQ(VFW_E_NO_INTERFACE, extract.ExtractFrames(0, 30, &Delivery::Callback, nullptr));
    EXPECT_EQ(E_INVALIDARG, extract.ExtractFrames(0, 0, &Delivery::Callback, nullptr));
    EXPECT_TRUE(FAILED(extract.OpenFile(m_files.Path(L"absent.avi").c_str())));
    EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(&w, &h));
    EXPECT_TRUE(FAILED(extract.OpenFile(m_files.Write(L"junk.avi", std::vector<uint8_t>(5000, 0x41)).c_str())));
    EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(&w, &h));
    EXPECT_EQ(-1, w);

    ASSERT_EQ(S_OK, extract.OpenFile(m_files.Write(L"ok.avi", Video(10, 1).Bytes()).c_str()));
    EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(nullptr, &h));
    EXPECT_EQ(VFW_E_NOT_CONNECTED, extract.GetVideoSize(&w, nullptr));
}

TEST_F(FrameExtractTest, DecodedFramesReachTheCallbackUnconvertedWhenAsked) {
    const std::wstring path = L"snapshot-mpeg4.avi";
    if (!SnapTestFiles::Exists(path)) GTEST_SKIP() << "no snapshot-mpeg4.avi (ffmpeg missing at build time)";
    CQVFrameExtract extract;
    ASSERT_EQ(S_OK, extract.OpenFile(path.c_str()));
    // The platform's MPEG-4 decoder hands over a YUV layout, so the grabber takes it as it is.
    const Rgb24Converter* pFormat = extract.DecodedFormat();
    ASSERT_NE(nullptr, pFormat);
    extract.DeliverDecodedFrames(true);
    struct Raw {
        std::vector<std::vector<uint8_t>> samples;
        static void Callback(BYTE* pBits, long nBytes, void* pUser) {
            static_cast<Raw*>(pUser)->samples.emplace_back(pBits, pBits + nBytes);
        }
    } raw;
    ASSERT_EQ(S_OK, extract.ExtractFrames(120 * kFrameTime, 30, &Raw::Callback, &raw));
    ASSERT_EQ(30u, raw.samples.size());
    std::vector<uint8_t> rgb(pFormat->OutputSize());
    const int stride = AviFixture::RowStride(kWidth);
    ASSERT_EQ(size_t(stride) * kHeight, rgb.size());
    for (size_t i = 0; i < raw.samples.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pFormat->InputSize(), raw.samples[i].size());
        ASSERT_TRUE(pFormat->ConvertInto(raw.samples[i].data(), raw.samples[i].size(), rgb.data()));
        std::vector<uint8_t> topDown(rgb.size());
        for (int y = 0; y < kHeight; ++y) {
            memcpy(&topDown[size_t(y) * stride], &rgb[size_t(kHeight - 1 - y) * stride], stride);
        }
        EXPECT_EQ(120 + int(i), AviFixture::DecodeFrameNumber(topDown.data(), stride, kWidth, kHeight));
    }
}

// H.264 with B-frames in MP4 and in MOV behind a sound track (made at build time by ffmpeg with
// the fixture's bar codes): the key frames and frame times come from the sample tables, and the
// frames delivered are ffmpeg's own decode of the frames from the start time on.
TEST_F(FrameExtractTest, Mp4FramesAreTheFramesAtTheStartTime) {
    const std::wstring mp4 = L"snapshot-h264.mp4", mov = L"snapshot-h264.mov", delayed = L"snapshot-h264-delayed.mp4";
    if (!SnapTestFiles::Exists(mp4) || !SnapTestFiles::Exists(mov) || !SnapTestFiles::Exists(delayed))
        GTEST_SKIP() << "no snapshot-h264.mp4/.mov/-delayed.mp4 (ffmpeg missing at build time)";
    // Frame n of the MOV starts at n * 1001/30000 s, of the delayed MP4 half a second after the MP4's.
    auto movStart = [](LONGLONG n) { return n * 10000000 * 1001 / 30000; };
    const LONGLONG llDelay = 5000000;
    struct Case {
        const char* name;
        const std::wstring* file;
        LONGLONG start;
        int firstFrame;
        long skipped;
        const wchar_t* keyLine;
    } cases[] = {
        {"start of the file", &mp4, 0, 0, 0, L"Key frame 0 = 0"},
        {"on key frame 150", &mp4, 150 * kFrameTime, 150, 0, L"Key frame 3 = 150"},
        {"one before key frame 150", &mp4, 149 * kFrameTime, 149, 49, L"Key frame 2 = 100"},
        {"mid-GOP", &mp4, 125 * kFrameTime, 125, 25, L"Key frame 2 = 100"},
        {"inside a frame", &mp4, 125 * kFrameTime + kFrameTime / 2, 125, 25, L"Key frame 2 = 100"},
        {"a hair before a frame", &mp4, 125 * kFrameTime - 10, 125, 25, L"Key frame 2 = 100"},
        {"after the last key frame", &mp4, 265 * kFrameTime, 265, 15, L"Key frame 5 = 250"},
        {"MOV, on key frame 120", &mov, movStart(120), 120, 0, L"Key frame 2 = 120"},
        {"MOV, one before key frame 120", &mov, movStart(119), 119, 59, L"Key frame 1 = 60"},
        {"MOV, mid-GOP", &mov, movStart(150), 150, 30, L"Key frame 2 = 120"},
        {"an empty edit first, one before key frame 150", &delayed, llDelay + 149 * kFrameTime, 149, 49,
         L"Key frame 2 = 100"},
        {"an empty edit first, mid-GOP", &delayed, llDelay + 265 * kFrameTime, 265, 15, L"Key frame 5 = 250"},
    };
    const size_t nFrameBytes = size_t(AviFixture::RowStride(kWidth)) * kHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReferenceFrames reference;
        // The delayed MP4 holds the MP4's frames.
        ASSERT_TRUE(reference.Load(c.file == &delayed ? mp4 : *c.file, nFrameBytes));
        ASSERT_GE(reference.Count(), size_t(c.firstFrame + 30));
        Delivery delivery;
        delivery.keepPixels = true;
        EXPECT_EQ(S_OK, Extract(*c.file, c.start, 30, delivery));
        EXPECT_EQ(Frames(c.firstFrame, 30), delivery.frames);
        EXPECT_EQ(c.skipped, std::count(g_trace.begin(), g_trace.end(), L"CQVFrameExtract::SampleCBEvent - Offset"));
        EXPECT_EQ(std::vector<std::wstring>{c.keyLine}, KeyLines());
        ASSERT_EQ(30u, delivery.pixels.size());
        for (size_t i = 0; i < delivery.pixels.size(); ++i) {
            ASSERT_EQ(nFrameBytes, delivery.pixels[i].size());
            EXPECT_GT(Psnr(reference.Frame(c.firstFrame + i), delivery.pixels[i].data(), nFrameBytes), 30.0)
                << "frame " << c.firstFrame + i;
        }
    }
}
