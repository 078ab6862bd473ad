// Reads the key-frame list of an AVI file from its "idx1" chunk. Every size in the file is checked
// against the file's size, so a damaged or crafted file ends the read with false instead of a
// wrapped position, a backwards move or a huge allocation. Chunk headers are read in blocks: a
// long run of empty chunks costs one read per block, not two calls per chunk.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "ByteBlockReader.h"
#include "ByteSource.h"

class AviIndexReader {
public:
    // pAbort, when given, is looked at before every block read: once it is set the read ends
    // with false.
    explicit AviIndexReader(ByteSource& source, const std::atomic<bool>* pAbort = nullptr);

    // False, with empty results, when the file is no AVI, has no complete "idx1" chunk, anything
    // before it does not fit in the file, or the read was aborted.
    bool Read();

    // Frame numbers of the key frames, ascending; frames are the "db"/"dc" entries of all streams.
    const std::vector<uint32_t>& KeyFrames() const { return m_keyFrames; }
    uint32_t TotalFrames() const { return m_totalFrames; }
    // From the main header "avih" inside "LIST hdrl"; 0 when the file has none.
    uint32_t MicroSecPerFrame() const { return m_microSecPerFrame; }
    // From the first video stream's header "strh" (frames a second: rate / scale) and format
    // "strf" (the compression code, as its four bytes read little-endian); 0 when absent.
    uint32_t VideoRate() const { return m_videoRate; }
    uint32_t VideoScale() const { return m_videoScale; }
    uint32_t VideoCompression() const { return m_videoCompression; }

private:
    bool WalkChunks();
    uint64_t AfterEmptyChunks(uint64_t position) const;
    void ReadHeaderList(uint64_t listData, uint32_t listSize);
    void ReadStreamList(const uint8_t* list, size_t size);
    bool ReadIndex(uint64_t data, uint32_t size);
    void Clear();

    ByteSource& m_source;
    ByteBlockReader m_blocks;
    std::vector<uint32_t> m_keyFrames;
    uint32_t m_totalFrames = 0;
    uint32_t m_microSecPerFrame = 0;
    uint32_t m_videoRate = 0;
    uint32_t m_videoScale = 0;
    uint32_t m_videoCompression = 0;
};
