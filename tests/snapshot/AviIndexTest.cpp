// The AVI index reader on fixture files: key-frame lists, frame counting across streams and
// chunk types, chunk padding, key-frame lookup, the one trace line of a read, and damaged files
// that must end with FALSE.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "AviFixture.h"
#include "SnapTestFiles.h"
#include "SpanByteSource.h"
#include "AviIndexReader.h"
#include "snapshot/CQVFrameExtract.h"

namespace {

constexpr uint32_t kKey = 0x10;

std::mutex g_traceMutex;
std::vector<std::wstring> g_trace;

void WINAPI RecordTrace(LPCWSTR pszLine) {
    std::lock_guard<std::mutex> lock(g_traceMutex);
    g_trace.push_back(pszLine);
}

// The key-frame list as the reader found it in the bytes.
std::vector<uint32_t> KeyFramesOf(const std::vector<uint8_t>& bytes) {
    SpanByteSource source(bytes, 0);
    AviIndexReader reader(source);
    reader.Read();
    return reader.KeyFrames();
}

AviFixture Tiny(uint32_t frames, uint32_t keyInterval) {
    AviFixture f;
    f.width = 8;
    f.height = 2;
    f.frames = frames;
    f.keyInterval = keyInterval;
    return f;
}

class AviIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        CQVFrameExtract::SetTraceSink(&RecordTrace);
    }
    void TearDown() override { CQVFrameExtract::SetTraceSink(nullptr); }

    BOOL Read(const std::vector<uint8_t>& bytes) {
        g_trace.clear();
        return m_extract.ReadAviIndex(m_files.Write(L"index.avi", bytes).c_str());
    }

    SnapTestFiles m_files;
    CQVFrameExtract m_extract;
};

}  // namespace

TEST_F(AviIndexTest, ReadsKeyFramesOfWellFormedFiles) {
    AviFixture dc = Tiny(10, 3);
    dc.videoType = "dc";
    AviFixture mixed = Tiny(10, 4);
    mixed.audio = true;
    mixed.paletteChangeEvery = 3;
    AviFixture oddJunk = Tiny(6, 2);
    oddJunk.junkSize = 3;
    AviFixture oneByteJunk = Tiny(6, 5);
    oneByteJunk.junkSize = 1;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint32_t> keys;
    } cases[] = {
        {"every 120th of 400", Tiny(400, 120).Bytes(), {0, 120, 240, 360}},
        {"dc chunks", dc.Bytes(), {0, 3, 6, 9}},
        {"audio and palette changes are no frames", mixed.Bytes(), {0, 4, 8}},
        {"odd JUNK chunk with its pad byte", oddJunk.Bytes(), {0, 2, 4}},
        {"one-byte JUNK chunk", oneByteJunk.Bytes(), {0, 5}},
        {"no key frame at all", Tiny(5, 0).Bytes(), {}},
        {"video of all streams in one sequence",
         AviFixture::WithEntries({{"00db", kKey},
                                  {"01wb", kKey},
                                  {"00db", 0},
                                  {"00pc", kKey},
                                  {"01dc", kKey},
                                  {"00dc", 0},
                                  {"02db", kKey},
                                  {"01wc", kKey},
                                  {"ixdb", kKey}}),
         {0, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Read(c.bytes));
        EXPECT_EQ(c.keys, KeyFramesOf(c.bytes));
        // One line for the list, none per entry: a line each made long files slow to open.
        EXPECT_EQ(std::vector<std::wstring>{L"Total Key Frames = " + std::to_wstring(c.keys.size())}, g_trace);
    }
}

// The frame rate comes from the video stream's header, whatever the main header or other streams
// say, and the compression code from its format.
TEST_F(AviIndexTest, ReadsTheVideoStreamsRateAndCompression) {
    auto patched = [](std::vector<uint8_t> bytes, const char* chunk, size_t offset, uint32_t value) {
        const std::string id(chunk);
        const size_t at = size_t(std::search(bytes.begin(), bytes.end(), id.begin(), id.end()) - bytes.begin());
        AviFixture::StoreLe32(bytes, at + 8 + offset, value);
        return bytes;
    };
    AviFixture ntsc = Tiny(4, 1);
    ntsc.rate = 30000;
    ntsc.scale = 1001;
    ntsc.audio = true;
    const uint32_t mjpg = 'M' | 'J' << 8 | 'P' << 16 | uint32_t('G') << 24;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint32_t microSec, rate, scale, compression;
    } const cases[] = {
        {"25 fps", Tiny(4, 1).Bytes(), 40000, 25, 1, 0},
        {"30000/1001 with a sound stream", ntsc.Bytes(), 33366, 30000, 1001, 0},
        {"a main header at twice the stream's rate", patched(Tiny(4, 1).Bytes(), "avih", 0, 20000), 20000, 25, 1, 0},
        {"MJPEG frames", patched(Tiny(4, 1).Bytes(), "strf", 16, mjpg), 40000, 25, 1, mjpg},
        {"a stream header without a rate", patched(Tiny(4, 1).Bytes(), "strh", 24, 0), 40000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpanByteSource source(c.bytes, 0);
        AviIndexReader reader(source);
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(c.microSec, reader.MicroSecPerFrame());
        EXPECT_EQ(c.rate, reader.VideoRate());
        EXPECT_EQ(c.scale, reader.VideoScale());
        EXPECT_EQ(c.compression, reader.VideoCompression());
    }
}

TEST_F(AviIndexTest, FindsTheKeyFrameAtOrBeforeAFrame) {
    // Frames 0 and 1 come before the first key frame 2; 6 frames in all.
    const std::vector<uint8_t> lateFirstKey =
        AviFixture::WithEntries({{"00db", 0}, {"00db", 0}, {"00db", kKey}, {"00db", 0}, {"00db", kKey}, {"00db", 0}});
    struct Case {
        const std::vector<uint8_t>* file;
        DWORD frame;
        BOOL found;
        DWORD key;
    };
    const std::vector<uint8_t> keys120 = Tiny(400, 120).Bytes();
    const std::vector<uint8_t> noKeys = Tiny(5, 0).Bytes();
    const Case cases[] = {
        {&keys120, 250, TRUE, 240},   {&keys120, 240, TRUE, 240},       {&keys120, 0, TRUE, 0},
        {&keys120, 119, TRUE, 0},     {&keys120, 121, TRUE, 120},       {&keys120, 399, TRUE, 360},
        {&keys120, 400, FALSE, 0},    {&keys120, 0xFFFFFFFF, FALSE, 0}, {&lateFirstKey, 0, FALSE, 0},
        {&lateFirstKey, 1, FALSE, 0}, {&lateFirstKey, 2, TRUE, 2},      {&lateFirstKey, 5, TRUE, 4},
        {&lateFirstKey, 6, FALSE, 0}, {&noKeys, 0, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        ASSERT_TRUE(Read(*c.file));
        DWORD key = 0xDEAD;
        EXPECT_EQ(c.found, m_extract.FindKeyFrame(c.frame, &key));
        EXPECT_EQ(c.found ? c.key : 0xDEAD, key);
    }
}

TEST_F(AviIndexTest, DamagedFilesEndWithFalse) {
    const std::vector<uint8_t> good = Tiny(8, 2).Bytes();
    const size_t hdrl = size_t(AviFixture::FindTopLevelChunk(good, "LIST"));
    const size_t idx1 = size_t(AviFixture::FindTopLevelChunk(good, "idx1"));
    auto withSize = [&](size_t chunk, uint32_t size) {
        std::vector<uint8_t> bytes = good;
        AviFixture::StoreLe32(bytes, chunk + 4, size);
        return bytes;
    };
    auto truncated = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + length); };
    std::vector<uint8_t> notAvi = good;
    notAvi[11] = 'X';
    AviFixture noIndex = Tiny(8, 2);
    noIndex.index = false;
    const uint32_t rest = uint32_t(good.size() - idx1 - 8);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"half a file header", truncated(6)},
        {"file header only", truncated(12)},
        {"half a chunk header", truncated(16)},
        {"cut inside the header list", truncated(hdrl + 40)},
        {"cut before idx1", truncated(idx1)},
        {"cut inside the idx1 header", truncated(idx1 + 5)},
        {"cut inside the idx1 data", truncated(good.size() - 3)},
        {"form type not AVI", notAvi},
        {"no idx1", noIndex.Bytes()},
        {"chunk size 0xFFFFFFFF", withSize(hdrl, 0xFFFFFFFF)},
        // With a signed 32-bit move these step back onto their own header: an endless walk.
        {"chunk size -8", withSize(hdrl, 0xFFFFFFF8)},
        {"odd chunk size -9 plus pad", withSize(hdrl, 0xFFFFFFF7)},
        {"chunk size 2 GB", withSize(hdrl, 0x80000000)},
        {"chunk size just past the end", withSize(hdrl, uint32_t(good.size() - hdrl - 8 + 1))},
        {"idx1 size 0xFFFFFFFF", withSize(idx1, 0xFFFFFFFF)},
        {"idx1 larger than the file", withSize(idx1, rest + 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Read(c.bytes));
        EXPECT_TRUE(g_trace.empty());
        DWORD key = 0;
        EXPECT_FALSE(m_extract.FindKeyFrame(0, &key));
    }
}

TEST_F(AviIndexTest, EveryTruncationOfAFileEndsWithFalse) {
    const std::vector<uint8_t> good = AviFixture::WithEntries({{"00db", kKey}, {"01wb", 0}, {"00dc", 0}});
    ASSERT_TRUE(Read(good));
    for (size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        EXPECT_FALSE(Read(std::vector<uint8_t>(good.begin(), good.begin() + length)));
    }
}

TEST_F(AviIndexTest, MissingFileEndsWithFalse) {
    EXPECT_FALSE(m_extract.ReadAviIndex(m_files.Path(L"absent.avi").c_str()));
    EXPECT_FALSE(m_extract.ReadAviIndex(L""));
}
