/*
 * Takes bits from a byte buffer through one position and one lasting failure flag; the Golomb
 * readers are built on Bits and so share both.
 */
#include "BitReader.h"

uint32_t BitReader::Bits(int nCount) {
    // The position never passes the end, so the subtraction cannot wrap; a refused read leaves it
    // unmoved.
    if (m_bFailed || nCount < 0 || nCount > 32 || m_nBits - m_nAt < uint64_t(nCount)) {
        m_bFailed = true;
        return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < nCount; ++i, ++m_nAt) value = value << 1 | ((m_pBytes[m_nAt / 8] >> (7 - m_nAt % 8)) & 1);
    return uint32_t(value);
}

void BitReader::Skip(uint64_t nCount) {
    if (m_bFailed || m_nBits - m_nAt < nCount) {
        m_bFailed = true;
        return;
    }
    m_nAt += nCount;
}

uint32_t BitReader::UnsignedGolomb() {
    int nZeros = 0;
    while (!m_bFailed && !Flag()) {
        if (++nZeros > 31) m_bFailed = true;
    }
    if (m_bFailed) return 0;
    // The bits 00101 have two zeros, so the value is 3 + 1 = 4.
    return uint32_t((uint64_t(1) << nZeros) - 1 + Bits(nZeros));
}

int32_t BitReader::SignedGolomb() {
    const uint32_t code = UnsignedGolomb();
    // Codes 1, 2, 3, 4 become 1, -1, 2, -2.
    return code & 1 ? int32_t((code + 1) / 2) : -int32_t(code / 2);
}
