// The AVI index reader over byte sources that report gigabytes: long runs of empty chunks are
// read a block at a time, and an abort ends the walk and the index read at their next block.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AviFixture.h"
#include "SpanByteSource.h"
#include "AviIndexReader.h"

namespace {

constexpr uint64_t kMB = 1024 * 1024;

AviFixture NineFrames(bool bIndex) {
    AviFixture f;
    f.width = 8;
    f.height = 2;
    f.frames = 9;
    f.keyInterval = 3;
    f.index = bIndex;
    return f;
}

// The file up to its index (none), and its "idx1" chunk on its own.
std::vector<uint8_t> HeadWithoutIndex() { return NineFrames(false).Bytes(); }

std::vector<uint8_t> IndexChunk() {
    const std::vector<uint8_t> file = NineFrames(true).Bytes();
    return std::vector<uint8_t>(file.begin() + AviFixture::FindTopLevelChunk(file, "idx1"), file.end());
}

// An "idx1" chunk header whose data, of the given size, follows in the zero run.
std::vector<uint8_t> HeadWithIndexOf(uint32_t size) {
    std::vector<uint8_t> head = HeadWithoutIndex();
    const size_t at = head.size();
    head.insert(head.end(), {'i', 'd', 'x', '1', 0, 0, 0, 0});
    AviFixture::StoreLe32(head, at + 4, size);
    return head;
}

}  // namespace

TEST(AviIndexWalk, LongRunsOfEmptyChunksAreReadInBlocks) {
    struct Case {
        const char* name;
        uint64_t zeros;
        bool bIndexAfter;
    } const cases[] = {
        {"256 MB of empty chunks, then the index", 256 * kMB, true},
        {"512 MB of empty chunks and no index", 512 * kMB, false},
        {"an odd run of zeros, then the index", 64 * kMB + 8 * 4097, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpanByteSource source(HeadWithoutIndex(), c.zeros, c.bIndexAfter ? IndexChunk() : std::vector<uint8_t>());
        AviIndexReader reader(source);
        EXPECT_EQ(c.bIndexAfter, reader.Read());
        EXPECT_EQ(c.bIndexAfter ? std::vector<uint32_t>({0, 3, 6}) : std::vector<uint32_t>(), reader.KeyFrames());
        EXPECT_EQ(c.bIndexAfter ? 9u : 0u, reader.TotalFrames());
        // Eight bytes at a time took two calls per empty chunk: 2 * zeros / 8.
        EXPECT_LE(source.Calls(), c.zeros / 16384 + 16);
    }
}

TEST(AviIndexWalk, AnAbortEndsTheReadAtItsNextBlock) {
    struct Case {
        const char* name;
        std::vector<uint8_t> head;
        uint64_t zeros;
    } const cases[] = {
        // Unaborted, 20 ms a read, either would take more than ten minutes.
        {"in the chunk walk", HeadWithoutIndex(), 2048 * kMB},
        {"in the index", HeadWithIndexOf(0xFFFFFFF0u), 0xFFFFFFF0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpanByteSource source(c.head, c.zeros);
        source.StallEveryRead(20);
        std::atomic<bool> bAbort{false};
        AviIndexReader reader(source, &bAbort);
        unsigned nCallsAtAbort = 0;
        std::thread aborter([&] {
            while (source.Calls() < 6) ::Sleep(1);
            nCallsAtAbort = source.Calls();
            bAbort = true;
        });
        EXPECT_FALSE(reader.Read());
        aborter.join();
        // At most the read in progress and the seek of one more block.
        EXPECT_LE(source.Calls(), nCallsAtAbort + 2);
        EXPECT_TRUE(reader.KeyFrames().empty());
    }
}

TEST(AviIndexWalk, AnAbortBeforeTheReadReadsNothing) {
    SpanByteSource source(HeadWithoutIndex(), 0, IndexChunk());
    std::atomic<bool> bAbort{true};
    AviIndexReader reader(source, &bAbort);
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(0u, source.Calls());
}
