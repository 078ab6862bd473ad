/*
 * Serves small reads from one buffered block: At asks Held first and, on a miss, refills the block
 * from the wanted position.
 */
#include "ByteBlockReader.h"

const uint8_t* ByteBlockReader::Held(uint64_t position, size_t* pnHeld) const {
    // The block's end counts as held: with 100 bytes from 4096, position 4196 gives a pointer and
    // a count of 0.
    const bool bHeld = position >= m_nStart && position - m_nStart <= m_nLength && m_nLength > 0;
    *pnHeld = bHeld ? m_nLength - size_t(position - m_nStart) : 0;
    return bHeld ? m_block.data() + (position - m_nStart) : nullptr;
}

const uint8_t* ByteBlockReader::At(uint64_t position, size_t count) {
    size_t nHeld = 0;
    const uint8_t* pHeld = Held(position, &nHeld);
    if (pHeld && count <= nHeld) return pHeld;
    if (Aborted() || !m_source.Seek(position)) return nullptr;
    m_block.resize(m_nBlockSize);
    m_nStart = position;
    m_nLength = m_source.Read(m_block.data(), m_block.size());
    return count <= m_nLength ? m_block.data() : nullptr;
}
