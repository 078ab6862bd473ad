// Walks the units of a stream that separates them with start codes (00 00 01): each unit from
// the byte after its start code to the next start code or the end of the bytes.
#pragma once
#include <cstddef>
#include <cstdint>

class StartCodes {
public:
    StartCodes(const uint8_t* pBytes, size_t nBytes) : m_pBytes(pBytes), m_nBytes(nBytes) {}

    // Moves to the next unit that holds at least one byte; false at the end.
    bool Next();
    const uint8_t* Unit() const { return m_pBytes + m_nUnit; }
    size_t UnitSize() const { return m_nUnitSize; }

private:
    // The offset after the next start code at or after nFrom; the end of the bytes when none.
    size_t After(size_t nFrom) const;

    const uint8_t* m_pBytes;
    size_t m_nBytes;
    size_t m_nUnit = 0;
    size_t m_nUnitSize = 0;
    bool m_bStarted = false;
};
