#include "StartCodes.h"

size_t StartCodes::After(size_t nFrom) const {
    for (size_t i = nFrom; i + 3 <= m_nBytes; ++i) {
        if (m_pBytes[i] == 0 && m_pBytes[i + 1] == 0 && m_pBytes[i + 2] == 1) return i + 3;
    }
    return m_nBytes;
}

// Each pass moves past one start code, so the walk ends.
bool StartCodes::Next() {
    size_t nFrom = m_bStarted ? m_nUnit + m_nUnitSize : 0;
    m_bStarted = true;
    for (;;) {
        const size_t nStart = After(nFrom);
        if (nStart >= m_nBytes) {
            m_nUnit = m_nBytes;
            m_nUnitSize = 0;
            return false;
        }
        const size_t nNext = After(nStart);
        // The unit ends where the next start code begins.
        const size_t nEnd = nNext == m_nBytes ? m_nBytes : nNext - 3;
        m_nUnit = nStart;
        m_nUnitSize = nEnd - nStart;
        if (m_nUnitSize > 0) return true;
        nFrom = nStart;
    }
}
