// The MP4 sample-table reader on crafted box trees: frame times in presentation order and key
// frames, and every damaged or hostile file refused.
#include <gtest/gtest.h>

#include "AviFixture.h"
#include "Mp4Fixture.h"
#include "SpanByteSource.h"
#include "Mp4SampleTableReader.h"

namespace {

constexpr int64_t kFrame = 400000;  // 512 units of 12800 a second, in 100 ns

// Turns frame numbers into start times. With an offset of 5000000, frames 0, 1 and 2 become
// 5000000, 5400000 and 5800000.
std::vector<int64_t> Times(std::initializer_list<int64_t> frames, int64_t offset = 0) {
    std::vector<int64_t> times;
    for (int64_t f : frames) times.push_back(f * kFrame + offset);
    return times;
}

// Replaces the fixture's default track list; the order given matters where the reader has to
// choose the first video track.
Mp4Fixture WithTracks(std::vector<Mp4Track> tracks) {
    Mp4Fixture f;
    f.tracks = std::move(tracks);
    return f;
}

// Made from a video track with valid tables, so its handler type is what has to keep the reader
// from choosing it.
Mp4Track Audio() {
    Mp4Track t = Mp4Track::Video(5, 1, 1024);
    t.handler = "soun";
    t.timescale = 48000;
    return t;
}

// Decode order I0 P3 B1 B2 P6 B4 B5 (presentation numbers), key frames at samples 1 and 5, the
// edit list starting two frames into the media as a writer of B-frames puts it.
Mp4Track BFrames(int64_t mediaTime = 1024) {
    // Decode times run 0, 512, 1024 and so on. Adding the ctts offsets gives 1024, 2560, 1536,
    // 2048, 4096, 3072, 3584; less the edit's 1024 and divided by 512, that is 0, 3, 1, 2, 6, 4,
    // 5.
    Mp4Track t = Mp4Track::Video(7, 1);
    t.ctts = {{1, 1024}, {1, 2048}, {2, 512}, {1, 2048}, {2, 512}};
    // Sample numbers count from 1 in decode order, so sample 5 is the frame shown at place 6.
    t.stss = {1, 5};
    t.mediaTime = mediaTime;
    return t;
}

// Overwrites one big-endian field, with the offset counted from the start of the box: 0 is its
// size, 8 the version and flags, 12 the entry count and 16 the first entry. In stsz, 12 is the
// common sample size and 16 the sample count. The file is taken by value, so the caller's stays
// whole for the next case.
std::vector<uint8_t> Patched(std::vector<uint8_t> file, const char* box, size_t offset, uint32_t value) {
    Mp4Fixture::StoreBe32(file, size_t(Mp4Fixture::FindBox(file, box)) + offset, value);
    return file;
}

// Needs nCut to be no larger than the file, as the unsigned subtraction would wrap.
std::vector<uint8_t> Truncated(std::vector<uint8_t> file, size_t nCut) {
    file.resize(file.size() - nCut);
    return file;
}

}  // namespace

TEST(Mp4SampleTableTest, FrameTimesAndKeyFramesFromTheTables) {
    // Each time is rounded down from its own total: frame 1 is 10010000000 / 30000 = 333666 and
    // frame 2 is 667333, not twice 333666. Adding up rounded frame lengths would drift.
    Mp4Track ntsc = Mp4Track::Video(4, 2, 1001);
    ntsc.timescale = 30000;
    Mp4Track noSync = Mp4Track::Video(3, 1);
    // An absent stss box means that every sample is a sync sample, unlike a box that lists none.
    noSync.syncTable = false;
    Mp4Track delayed = Mp4Track::Video(3, 1);
    delayed.mediaTime = 0;
    // An empty edit's length is in the movie's timescale, not the track's 12800, so 500 shifts all
    // frames by 5000000.
    delayed.emptyDuration = 500;  // half a second of the movie's 1000 a second
    Mp4Fixture large, movieFirst;
    large.largeSizes = true;
    movieFirst.movieFirst = true;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<int64_t> times;
        // Places in the list of times, counted from 0 in presentation order. With the edit at
        // 1536, the first frame falls at -512 and is dropped, so key frame 6 moves to place 5 and
        // key frame 0 disappears.
        std::vector<uint32_t> keys;
    } cases[] = {
        {"a key frame every 4", Mp4Fixture().Bytes(), Times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {0, 4, 8}},
        {"every box with a 64-bit size", large.Bytes(), Times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {0, 4, 8}},
        {"movie box before the media", movieFirst.Bytes(), Times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {0, 4, 8}},
        {"no sync sample table: every frame a key frame", WithTracks({noSync}).Bytes(), Times({0, 1, 2}), {0, 1, 2}},
        {"B-frames reordered by ctts, the edit list's start",
         WithTracks({BFrames()}).Bytes(),
         Times({0, 1, 2, 3, 4, 5, 6}),
         {0, 6}},
        {"a frame before the edit's start is left out",
         WithTracks({BFrames(1536)}).Bytes(),
         Times({0, 1, 2, 3, 4, 5}),
         {5}},
        {"an empty edit first", WithTracks({delayed}).Bytes(), Times({0, 1, 2}, 5000000), {0, 1, 2}},
        {"30000/1001 a second", WithTracks({ntsc}).Bytes(), {0, 333666, 667333, 1001000}, {0, 2}},
        {"the first video track after a sound track",
         WithTracks({Audio(), Mp4Track::Video(10, 4), noSync}).Bytes(),
         Times({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
         {0, 4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpanByteSource source(c.file, 0);
        Mp4SampleTableReader reader(source);
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(c.times, reader.FrameTimes());
        EXPECT_EQ(c.keys, reader.KeyFrames());
        // Frames dropped by the edit list are not counted: seven samples give a total of six when
        // the edit starts at 1536.
        EXPECT_EQ(c.times.size(), reader.TotalFrames());
    }
}

TEST(Mp4SampleTableTest, DamagedAndHostileFilesAreRefused) {
    // A file the reader accepts, so each patched case is refused for its damage alone.
    const std::vector<uint8_t> plain = Mp4Fixture().Bytes();
    Mp4Fixture large;
    large.largeSizes = true;
    const std::vector<uint8_t> largeBytes = large.Bytes();
    Mp4Track shortStts = Mp4Track::Video(10, 4);
    // Durations for 9 of the 10 samples, which leaves the last without a time.
    shortStts.stts = {{9, 512}};
    Mp4Track shortCtts = Mp4Track::Video(10, 4);
    shortCtts.ctts = {{5, 0}};
    Mp4Track unordered = Mp4Track::Video(10, 4);
    // The repeated 5 shows that the order has to be strictly ascending.
    unordered.stss = {1, 5, 5};
    Mp4Track noTimescale = Mp4Track::Video(10, 4);
    // Times are divided by the timescale, so zero has to be caught first.
    noTimescale.timescale = 0;
    AviFixture avi;
    // The default file has 10 samples and 3 key frames, so counts of 11 and 4 are each one too
    // many. A nonzero common size in stsz means no table follows, so the box's length cannot bound
    // the count. With 64-bit sizes, bytes 8 and 12 hold the high and low halves: 1 in the high
    // half claims at least 4 GB, and 12 in total is less than the 16-byte header.
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"an AVI file", avi.Bytes()},
        {"truncated inside the movie box", Truncated(plain, 10)},
        {"stts entry count past the end of its box", Patched(plain, "stts", 12, 1000)},
        {"stts count of 4 billion entries", Patched(plain, "stts", 12, 0xFFFFFFFF)},
        {"stsz count past its table", Patched(plain, "stsz", 16, 11)},
        {"stsz with one size for 2 billion samples", Patched(Patched(plain, "stsz", 12, 1), "stsz", 16, 0x7FFFFFFF)},
        {"stss entry count past the end of its box", Patched(plain, "stss", 12, 4)},
        {"stss naming a sample past the last", Patched(plain, "stss", 16, 11)},
        {"stss sample 0", Patched(plain, "stss", 16, 0)},
        {"stss not ascending", WithTracks({unordered}).Bytes()},
        {"stts covering fewer samples than stsz", WithTracks({shortStts}).Bytes()},
        {"ctts covering fewer samples than stsz", WithTracks({shortCtts}).Bytes()},
        {"a box smaller than its header", Patched(plain, "moov", 0, 4)},
        {"a box larger than its parent", Patched(plain, "trak", 0, 0x7FFFFFF0)},
        {"a 64-bit size past the end of the file", Patched(largeBytes, "moov", 8, 1)},
        {"a 64-bit size smaller than its header", Patched(Patched(largeBytes, "moov", 8, 0), "moov", 12, 12)},
        {"no video track", WithTracks({Audio()}).Bytes()},
        {"mdhd timescale 0", WithTracks({noTimescale}).Bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpanByteSource source(c.file, 0);
        Mp4SampleTableReader reader(source);
        EXPECT_FALSE(reader.Read());
        // A refused read must not leave a partial list behind for a caller to use.
        EXPECT_TRUE(reader.FrameTimes().empty());
        EXPECT_TRUE(reader.KeyFrames().empty());
    }
}

// A movie box after 4 GB of media: 64-bit positions, with the media's bytes never read.
TEST(Mp4SampleTableTest, MovieAfterFourGigabytesOfMedia) {
    Mp4Fixture f;
    // Leaves mdat as a bare 8-byte header, which is replaced below by one with a 64-bit size.
    f.mediaBytes = 0;
    const std::vector<uint8_t> file = f.Bytes();
    const size_t mdat = size_t(Mp4Fixture::FindBox(file, "mdat"));
    const uint64_t nMedia = 4ULL << 30;
    std::vector<uint8_t> head(file.begin(), file.begin() + mdat);
    // The size includes the 16-byte header, giving 0x100000010, which no longer fits in 32 bits.
    const uint64_t size = 16 + nMedia;
    // A 32-bit size of 1 says that the real size follows the type as 8 big-endian bytes. The top
    // three are written as 0, which holds for sizes below 2^40.
    const uint8_t header[16] = {0,
                                0,
                                0,
                                1,
                                'm',
                                'd',
                                'a',
                                't',
                                0,
                                0,
                                0,
                                uint8_t(size >> 32),
                                uint8_t(size >> 24),
                                uint8_t(size >> 16),
                                uint8_t(size >> 8),
                                uint8_t(size)};
    head.insert(head.end(), header, header + sizeof header);
    // The source places nMedia bytes between the two parts. The second starts 8 bytes past mdat to
    // skip the old header, so the movie box lies beyond 4 GB and a position cut to 32 bits would
    // miss it.
    SpanByteSource source(head, nMedia, std::vector<uint8_t>(file.begin() + mdat + 8, file.end()));
    Mp4SampleTableReader reader(source);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(10u, reader.TotalFrames());
    EXPECT_EQ((std::vector<uint32_t>{0, 4, 8}), reader.KeyFrames());
    // Going through the media even in 1 MB blocks would take 4096 calls.
    EXPECT_LT(source.Calls(), 100u);
}

// Empty boxes by the hundred thousand cost a read each: the walk gives up after that many.
TEST(Mp4SampleTableTest, AFileOfEmptyBoxesEndsTheWalk) {
    std::vector<uint8_t> file;
    for (int i = 0; i < 150000; ++i) file.insert(file.end(), {0, 0, 0, 8, 'f', 'r', 'e', 'e'});
    // A valid movie follows the empty boxes, so a reader without a limit would reach it and return
    // true.
    const std::vector<uint8_t> movie = Mp4Fixture().Bytes();
    file.insert(file.end(), movie.begin(), movie.end());
    SpanByteSource source(file, 0);
    Mp4SampleTableReader reader(source);
    EXPECT_FALSE(reader.Read());
    // Allows two calls for each of 100000 boxes.
    EXPECT_LE(source.Calls(), 2u * 100000);
}

TEST(Mp4SampleTableTest, AnAbortedReadEndsWithFalse) {
    const std::vector<uint8_t> file = Mp4Fixture().Bytes();
    SpanByteSource source(file, 0);
    // Set before Read is called and declared before the reader, which is given its address and so
    // must not outlive it.
    std::atomic<bool> bAbort{true};
    Mp4SampleTableReader reader(source, &bAbort);
    EXPECT_FALSE(reader.Read());
    // The file is valid, so false comes from the flag, and zero calls show that it is checked
    // before the first access to the source.
    EXPECT_EQ(0u, source.Calls());
}
