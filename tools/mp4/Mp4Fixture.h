// Writes the box tree of small MP4 files for the sample-table reader's tests and fuzz seeds:
// tracks with the tables given (stts, ctts, stss, stsz, an edit list), an mdat of zeros before
// or after the movie box, optionally every box with a 64-bit size. Portable: builds natively too.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Mp4Track {
    std::string handler = "vide";
    uint32_t timescale = 12800;
    std::vector<std::pair<uint32_t, uint32_t>> stts;  // sample count, duration
    std::vector<std::pair<uint32_t, int32_t>> ctts;   // sample count, offset; empty: no ctts box
    bool syncTable = true;                            // false: no stss box
    std::vector<uint32_t> stss;                       // sample numbers from 1
    uint32_t sampleCount = 0;                         // in stsz, with a 4-byte size each
    // The edit list: nothing for emptyDuration (movie timescale), then the media from mediaTime;
    // mediaTime below 0: no edit list.
    int64_t mediaTime = -1;
    uint32_t emptyDuration = 0;

    // frames of duration each, a key frame every keyInterval (1: every frame), no reordering.
    static Mp4Track Video(uint32_t frames, uint32_t keyInterval, uint32_t duration = 512);
};

struct Mp4Fixture {
    std::vector<Mp4Track> tracks = {Mp4Track::Video(10, 4)};
    uint32_t movieTimescale = 1000;
    bool largeSizes = false;   // every box with size 1 and a 64-bit size
    bool movieFirst = false;   // moov before mdat, as a file made for streaming
    uint32_t mediaBytes = 64;  // zeros in mdat

    std::vector<uint8_t> Bytes() const;

    // Offset of the first box of this type (its header), searched for byte by byte; -1 if none.
    static long FindBox(const std::vector<uint8_t>& file, const char* type);
    static void StoreBe32(std::vector<uint8_t>& file, size_t offset, uint32_t value);
};
