// Reads the key-frame list of an AVI file from its "idx1" chunk. Every size in the file is checked
// against the file's size, so a damaged or crafted file ends the read with false instead of a
// wrapped position, a backwards move or a huge allocation.
#pragma once
#include <cstdint>
#include <vector>

#include "ByteSource.h"

class AviIndexReader {
public:
    explicit AviIndexReader(ByteSource& source) : m_source(source) {}

    // False, with empty results, when the file is no AVI, has no complete "idx1" chunk, or
    // anything before it does not fit in the file.
    bool Read();

    // Frame numbers of the key frames, ascending; frames are the "db"/"dc" entries of all streams.
    const std::vector<uint32_t>& KeyFrames() const { return m_keyFrames; }
    uint32_t TotalFrames() const { return m_totalFrames; }
    // From the main header "avih" inside "LIST hdrl"; 0 when the file has none.
    uint32_t MicroSecPerFrame() const { return m_microSecPerFrame; }

private:
    bool ReadAt(uint64_t position, void* buffer, size_t count);
    bool WalkChunks();
    void ReadMainHeader(uint64_t listData, uint32_t listSize);
    bool ReadIndex(uint64_t data, uint32_t size);
    void Clear();

    ByteSource& m_source;
    std::vector<uint32_t> m_keyFrames;
    uint32_t m_totalFrames = 0;
    uint32_t m_microSecPerFrame = 0;
};
