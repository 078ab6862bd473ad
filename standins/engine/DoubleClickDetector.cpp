/*
 * Pairs each press with the stored one; the unsigned time difference stays right even when the
 * tick count wraps past zero.
 */
#include "DoubleClickDetector.h"

#include <cstdlib>

bool DoubleClickDetector::Press(POINT pt, DWORD dwTime) {
    bool bDouble = m_bPending && dwTime - m_dwLast <= GetDoubleClickTime() &&
                   std::abs(pt.x - m_ptLast.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                   std::abs(pt.y - m_ptLast.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    m_bPending = !bDouble;
    m_ptLast = pt;
    m_dwLast = dwTime;
    return bDouble;
}
