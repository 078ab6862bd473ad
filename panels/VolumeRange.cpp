/*
 * Converts through 64-bit offsets from the low end, so that even a full DWORD range times
 * kSliderMax does not overflow.
 */
#include "panels/VolumeRange.h"

VolumeRange::VolumeRange(DWORD dwMin, DWORD dwMax) {
    // Set before the bounds are read, because ValueOf depends on it.
    m_bSigned = dwMin > dwMax && LONG(dwMin) <= LONG(dwMax);
    const bool bReversed = dwMin > dwMax && !m_bSigned;
    m_nLow = ValueOf(bReversed ? dwMax : dwMin);
    m_nHigh = ValueOf(bReversed ? dwMin : dwMax);
}

// With bounds 10..20, 25 has offset 10 and comes back as 20.
DWORD VolumeRange::Clamp(UINT nValue) const { return DWORD(m_nLow + Offset(nValue)); }

int64_t VolumeRange::Offset(DWORD dwValue) const {
    const int64_t nValue = ValueOf(dwValue);
    if (nValue <= m_nLow) return 0;
    if (nValue >= m_nHigh) return m_nHigh - m_nLow;
    return nValue - m_nLow;
}

// Rounded to the nearest step both ways: a range of up to kSliderMax values comes back whole.
int VolumeRange::ToSlider(DWORD dwValue) const {
    const int64_t nSpan = m_nHigh - m_nLow;
    if (nSpan == 0) return 0;
    // In 0..100, 50 gives (3276750 + 50) / 100 = 32768.
    return int((Offset(dwValue) * kSliderMax + nSpan / 2) / nSpan);
}

DWORD VolumeRange::FromSlider(int nPos) const {
    const int64_t nStep = nPos < 0 ? 0 : nPos > kSliderMax ? kSliderMax : nPos;
    // In 0..100, 32768 gives (3276800 + 32767) / 65535 = 50, the value it came from.
    return DWORD(m_nLow + (nStep * (m_nHigh - m_nLow) + kSliderMax / 2) / kSliderMax);
}

int VolumeRange::Percent(DWORD dwValue) const {
    const int64_t nSpan = m_nHigh - m_nLow;
    return nSpan == 0 ? 0 : int(Offset(dwValue) * 100 / nSpan);
}
