// Reads bits most significant first, and the exp-Golomb codes of H.264 headers. Reading past the
// end, or a code longer than 32 bits, sets the failure that every later read keeps.
#pragma once
#include <cstddef>
#include <cstdint>

class BitReader {
public:
    BitReader(const uint8_t* pBytes, size_t nBytes) : m_pBytes(pBytes), m_nBits(uint64_t(nBytes) * 8) {}

    bool Failed() const { return m_bFailed; }
    // nCount up to 32; 0 once failed.
    uint32_t Bits(int nCount);
    bool Flag() { return Bits(1) != 0; }
    void Skip(uint64_t nCount);
    uint32_t UnsignedGolomb();
    int32_t SignedGolomb();

private:
    const uint8_t* m_pBytes;
    uint64_t m_nBits;
    uint64_t m_nAt = 0;
    bool m_bFailed = false;
};
