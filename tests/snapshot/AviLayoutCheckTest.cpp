// The look at an AVI file's chunks that the stand-in engine and the frame extractor take before
// the platform's graph building, on files of the fixture writer and on crafted ones (gigabytes of
// zeros cost nothing in a SpanByteSource): its answers, its reads and its abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "AviFixture.h"
#include "SpanByteSource.h"
#include "AviLayoutCheck.h"

namespace {

const uint64_t kGigabyte = 1024ULL * 1024 * 1024;

std::vector<uint8_t> Video(bool bIndex) {
    AviFixture video;
    video.frames = 6;
    video.index = bIndex;
    return video.Bytes();
}

size_t MoviOffset(const std::vector<uint8_t>& file) {
    const std::string movi = "movi";
    return size_t(std::search(file.begin(), file.end(), movi.begin(), movi.end()) - file.begin());
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::vector<uint8_t> Joined(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The movie list's size grown by extra bytes (with the RIFF size), nothing else changed.
std::vector<uint8_t> MovieListGrownBy(std::vector<uint8_t> file, uint64_t extra) {
    const size_t sizeField = MoviOffset(file) - 4;
    const uint32_t listSize = uint32_t(file[sizeField]) | uint32_t(file[sizeField + 1]) << 8 |
                              uint32_t(file[sizeField + 2]) << 16 | uint32_t(file[sizeField + 3]) << 24;
    AviFixture::StoreLe32(file, sizeField, uint32_t(listSize + extra));
    AviFixture::StoreLe32(file, 4, uint32_t(file.size() - 8 + extra));
    return file;
}

// Top-level chunks of no length, as many as asked, after the header.
std::vector<uint8_t> EmptyJunkChunks(int nCount) {
    std::vector<uint8_t> file = Bytes(std::string("RIFF\0\0\0\0AVI ", 12));
    for (int i = 0; i < nCount; ++i) {
        const std::vector<uint8_t> junk = Bytes(std::string("JUNK\0\0\0\0", 8));
        file.insert(file.end(), junk.begin(), junk.end());
    }
    return file;
}

// Many short frames: a movie list of 100,000 entries of 56 bytes.
std::vector<uint8_t> ManyShortFrames() {
    AviFixture video;
    video.width = 8;
    video.height = 2;
    video.frames = 100000;
    return video.Bytes();
}

}  // namespace

TEST(AviLayoutCheck, PassesRealLayoutsAndRefusesRunsOfZerosAndChunksOutsideTheFile) {
    AviFixture rich;
    rich.frames = 6;
    rich.audio = true;
    rich.paletteChangeEvery = 2;
    rich.junkSize = 37;
    const std::vector<uint8_t> indexed = Video(true), indexless = Video(false);
    std::vector<uint8_t> cutShort(indexless.begin(), indexless.end() - 100);
    std::vector<uint8_t> longIndex = indexed;
    AviFixture::StoreLe32(longIndex, size_t(AviFixture::FindTopLevelChunk(longIndex, "idx1")) + 4, 0x7FFFFFFF);
    std::vector<uint8_t> entryPastItsList = MovieListGrownBy(indexless, 0);
    AviFixture::StoreLe32(entryPastItsList, MoviOffset(entryPastItsList) + 8, 0x10000);
    entryPastItsList = Joined(entryPastItsList, std::vector<uint8_t>(0x20000, 'x'));
    const std::vector<uint8_t> extension =
        Joined(indexed, Bytes(std::string("RIFF\x1C\0\0\0AVIXLIST\x10\0\0\0movi00db\x04\0\0\0abcd", 36)));

    // Indexes where the platform does not look for them or cannot use them, each before zeros.
    const size_t indexAt = size_t(AviFixture::FindTopLevelChunk(indexed, "idx1"));
    const std::vector<uint8_t> frames(indexed.begin(), indexed.begin() + indexAt);
    const std::vector<uint8_t> index(indexed.begin() + indexAt, indexed.end());
    const std::vector<uint8_t> emptyIndex = Joined(frames, Bytes(std::string("idx1\0\0\0\0", 8)));
    std::vector<uint8_t> indexOfZeros = Joined(frames, Bytes(std::string("idx1\x10\0\0\0", 8)));
    indexOfZeros.resize(indexOfZeros.size() + 16);
    const std::vector<uint8_t> junkBeforeIndex = Joined(Joined(frames, Bytes(std::string("JUNK\0\0\0\0", 8))), index);
    const size_t moviList = MoviOffset(indexed) - 8;
    std::vector<uint8_t> indexBeforeFrames =
        Joined(std::vector<uint8_t>(indexed.begin(), indexed.begin() + moviList), index);
    indexBeforeFrames = Joined(indexBeforeFrames, std::vector<uint8_t>(frames.begin() + moviList, frames.end()));

    const uint64_t kListContent = 16 * 1024 * 1024 - 4096;  // a list of at most 16 MB with it
    const auto largestHeader = AviFixture::ZerosBeforeMovieList(indexed, "hdrl", kListContent);
    const auto hugeHeader = AviFixture::ZerosBeforeMovieList(indexed, "hdrl", 2 * kGigabyte);
    const auto hugeTags = AviFixture::ZerosBeforeMovieList(indexed, "INFO", 2 * kGigabyte);
    const auto hugeJunk = AviFixture::ZerosBeforeMovieList(indexed, "JUNK", 2 * kGigabyte);

    struct Case {
        const char* pszName;
        std::vector<uint8_t> head;
        uint64_t zeros;
        bool bPlayable;
        std::vector<uint8_t> tail = {};
    };
    const Case cases[] = {
        {"indexed video", indexed, 0, true},
        {"audio, palette changes and an odd-sized JUNK chunk", rich.Bytes(), 0, true},
        {"no AVI: text", Bytes(std::string(5000, 'A')), 0, true},
        {"no AVI: a RIFF WAVE file", Bytes(std::string("RIFF\x04\0\0\0WAVE", 12)), 0, true},
        {"fewer zeros than a chunk header at the end", indexed, 7, true},
        {"an indexed video, then a gigabyte of zeros", indexed, kGigabyte, true},
        {"frames, then 16 KB of zeros", indexless, 16 * 1024, true},
        {"frames, then 16 KB and a chunk header of zeros", indexless, 16 * 1024 + 8, false},
        {"a recording cut short inside a frame", cutShort, 0, true},
        {"an extension part after the first", extension, 0, true},
        {"frames, then a gigabyte of zeros", indexless, kGigabyte, false},
        {"an index running past the end", longIndex, 0, false},
        {"a movie list of frames running on in zeros", MovieListGrownBy(indexless, kGigabyte), kGigabyte, false},
        {"a movie list of nothing but zeros",
         MovieListGrownBy(std::vector<uint8_t>(indexless.begin(), indexless.begin() + MoviOffset(indexless) + 4),
                          kGigabyte),
         kGigabyte, false},
        {"a frame running past its movie list", entryPastItsList, 0, false},
        {"as many top-level chunks as a real file could hold", EmptyJunkChunks(4096), 0, true},
        {"more top-level chunks than any real file", EmptyJunkChunks(4097), 0, false},
        {"an empty index, then 2 GB of zeros", emptyIndex, 2 * kGigabyte, false},
        {"an index of zeros, then 2 GB of zeros", indexOfZeros, 2 * kGigabyte, false},
        {"a JUNK chunk between the frames and the index, then 2 GB of zeros", junkBeforeIndex, 2 * kGigabyte, false},
        {"the index before the frames, then 2 GB of zeros", indexBeforeFrames, 2 * kGigabyte, false},
        {"frames, 2 GB of zeros, then the index", frames, 2 * kGigabyte, false, index},
        {"a header list of 16 MB, the frames and the index after", largestHeader.head, largestHeader.zeros, true,
         largestHeader.tail},
        {"a header list over 2 GB of zeros, the frames and the index after", hugeHeader.head, hugeHeader.zeros, false,
         hugeHeader.tail},
        {"a tags list over 2 GB of zeros, the frames and the index after", hugeTags.head, hugeTags.zeros, false,
         hugeTags.tail},
        {"a JUNK chunk over 2 GB of zeros, the frames and the index after", hugeJunk.head, hugeJunk.zeros, true,
         hugeJunk.tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        SpanByteSource source(c.head, c.zeros, c.tail);
        EXPECT_EQ(AviLayoutCheck(source).LooksPlayable(), c.bPlayable);
        // A chunk header at a time, never a walk through the zeros.
        EXPECT_LT(source.Calls(), 20000u);
    }
}

TEST(AviLayoutCheck, ShortEntriesAreReadManyToABlock) {
    const std::vector<uint8_t> file = ManyShortFrames();
    SpanByteSource source(file, 0);
    EXPECT_TRUE(AviLayoutCheck(source).LooksPlayable());
    // A seek and a read per 4 KB block; a chunk header at a time took two calls per entry.
    EXPECT_LE(source.Calls(), 2 * (file.size() / 4096 + 1) + 16);
}

TEST(AviLayoutCheck, AnAbortEndsTheCheckAtItsNextBlock) {
    // Unaborted, 20 ms a read, the check would take half a minute.
    SpanByteSource source(ManyShortFrames(), 0);
    source.StallEveryRead(20);
    std::atomic<bool> bAbort{false};
    AviLayoutCheck check(source, &bAbort);
    unsigned nCallsAtAbort = 0;
    std::thread aborter([&] {
        while (source.Calls() < 6) ::Sleep(1);
        nCallsAtAbort = source.Calls();
        bAbort = true;
    });
    EXPECT_FALSE(check.LooksPlayable());
    aborter.join();
    // At most the read in progress and the seek and read of one more block.
    EXPECT_LE(source.Calls(), nCallsAtAbort + 2);
}

// An aborted check passes nothing, not even a file that is no AVI.
TEST(AviLayoutCheck, AnAbortBeforeTheCheckReadsNothingAndPassesNothing) {
    for (const std::vector<uint8_t>& file : {Video(true), Bytes(std::string(5000, 'A'))}) {
        SpanByteSource source(file, 0);
        std::atomic<bool> bAbort{true};
        EXPECT_FALSE(AviLayoutCheck(source, &bAbort).LooksPlayable());
        EXPECT_EQ(0u, source.Calls());
    }
}
