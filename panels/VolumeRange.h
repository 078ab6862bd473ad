// The bounds of the mixer's volume control and the one conversion between its units and the
// volume sliders, which always span 0 (the control's low end) to kSliderMax (its high end): a
// trackbar cannot take every range a mixer reports (0..0xFFFFFFFF is 0..-1 as its ints, and
// INT_MIN..INT_MAX overflows its arithmetic).
#pragma once
#include <windows.h>

#include <cstdint>

class VolumeRange {
public:
    // The same as the mixer's usual 0..65535, whose units then are the slider's own.
    static const int kSliderMax = 65535;

    // 0..0: no volume control.
    VolumeRange() = default;
    // Bounds in order as unsigned numbers are taken so; bounds in order only as signed ones
    // (INT_MIN..INT_MAX) as signed; bounds in neither order (65535..0) the other way round.
    VolumeRange(DWORD dwMin, DWORD dwMax);

    // The nearest value within the bounds.
    DWORD Clamp(UINT nValue) const;
    // 0..kSliderMax; 0 for a range of one value.
    int ToSlider(DWORD dwValue) const;
    // A slider position, itself kept within 0..kSliderMax, in the control's units.
    DWORD FromSlider(int nPos) const;
    // How far along the range the value is, in whole percent cut toward zero.
    int Percent(DWORD dwValue) const;

private:
    int64_t ValueOf(DWORD dwValue) const { return m_bSigned ? int64_t(LONG(dwValue)) : int64_t(dwValue); }
    int64_t Offset(DWORD dwValue) const;

    bool m_bSigned = false;
    int64_t m_nLow = 0;
    int64_t m_nHigh = 0;
};
