// Writes small AVI files for the tests, the fuzz seeds and the demo's sample video: uncompressed
// RGB24 frames that each carry their own number as a bar code (or whatever a painter draws), an
// "idx1" index with key frames at a chosen interval, and optional audio, palette-change and
// odd-sized JUNK chunks. Portable: builds natively too.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AviFixture {
    int width = 64;
    int height = 48;
    uint32_t frames = 40;
    uint32_t keyInterval = 1;  // every Nth frame is flagged AVIIF_KEYFRAME in idx1
    uint32_t scale = 1;        // frame rate rate / scale: 25 frames per second
    uint32_t rate = 25;
    std::string videoType = "db";     // "db" or "dc"
    bool audio = false;               // an "01wb" chunk after every frame, with its stream header
    uint32_t paletteChangeEvery = 0;  // a "00pc" chunk before every Nth frame; 0: none
    uint32_t junkSize = 0;            // a top-level JUNK chunk of this size before "movi"; 0: none
    bool index = true;                // write the "idx1" chunk
    // The pixels of frame n in FramePixels' layout; empty: FramePixels' bar code.
    std::function<std::vector<uint8_t>(uint32_t n)> painter;

    std::vector<uint8_t> Bytes() const;

    // The pixels of frame n as a bottom-up RGB24 DIB (rows padded to 4 bytes): the upper half
    // shows bits 0-7 of n, the lower half bits 8-15, as eight bars each.
    static std::vector<uint8_t> FramePixels(int width, int height, uint32_t frame);
    static int RowStride(int width) { return (width * 3 + 3) & ~3; }
    // The frame number read back from pixels (decoded JPEG rows given top-down, BGR): -1 when a
    // bar is neither clearly on nor off.
    static int DecodeFrameNumber(const uint8_t* topDownBgr, int stride, int width, int height);

    // An AVI whose movi list and index hold exactly these chunk ids (tiny payloads), each entry
    // flagged as given: for index tables that mix streams and types.
    struct Entry {
        std::string id;
        uint32_t flags;
    };
    static std::vector<uint8_t> WithEntries(const std::vector<Entry>& entries);

    // A file of gigabytes in three parts, the zeros between stored as their count only.
    struct SparseFile {
        std::vector<uint8_t> head;
        uint64_t zeros;
        std::vector<uint8_t> tail;
    };
    // The file with zeros before its movie list: the data of a JUNK chunk at the end of its
    // header list (container "hdrl"), of a list of another type of its own (e.g. "INFO"), or of a
    // JUNK chunk alone ("JUNK"); the RIFF size covers the whole.
    static SparseFile ZerosBeforeMovieList(const std::vector<uint8_t>& file, const char* container, uint64_t zeros);

    // Offset of the first top-level chunk with this id (its header), or -1.
    static long FindTopLevelChunk(const std::vector<uint8_t>& file, const char* id);
    static void StoreLe32(std::vector<uint8_t>& file, size_t offset, uint32_t value);
};

// The colours of a set and a cleared bar, as red, green, blue.
constexpr uint8_t kBarOn[3] = {230, 180, 40};
constexpr uint8_t kBarOff[3] = {20, 40, 120};
