// Reads a ByteSource a block at a time for the AVI readers, which look at many small headers
// close together: a block covers many of them, and one read serves them all.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ByteSource.h"

class ByteBlockReader {
public:
    // pAbort, when given, is looked at before every block read.
    ByteBlockReader(ByteSource& source, size_t nBlockSize, const std::atomic<bool>* pAbort)
        : m_source(source), m_nBlockSize(nBlockSize), m_pAbort(pAbort) {}

    ByteSource& Source() const { return m_source; }
    bool Aborted() const { return m_pAbort && m_pAbort->load(); }
    // count bytes (at most a block) at position, from the block or from a new block read there;
    // null when the file holds fewer or the read is aborted. Valid until the next call.
    const uint8_t* At(uint64_t position, size_t count);
    // The bytes already held from position on and their count in *pnHeld, without a read; null
    // and 0 when position lies outside the block.
    const uint8_t* Held(uint64_t position, size_t* pnHeld) const;
    // The next At reads afresh, for a source that may have changed.
    void Forget() { m_nLength = 0; }

private:
    ByteSource& m_source;
    const size_t m_nBlockSize;
    const std::atomic<bool>* m_pAbort;
    // The bytes of the file from m_nStart on, as far as the last read reached.
    std::vector<uint8_t> m_block;
    uint64_t m_nStart = 0;
    size_t m_nLength = 0;
};
