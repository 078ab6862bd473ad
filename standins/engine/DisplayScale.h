// How a picture of a given size is placed in the drawing window: fitted to it, or at a fixed
// percentage (100 = actual size), centred either way.
#pragma once
#include <windows.h>

class DisplayScale {
public:
    void FitToWindow() { m_bFit = true; }
    void SetPercent(int nPercent);
    bool IsFit() const { return m_bFit; }

    double Factor(SIZE content, SIZE area) const;
    int Percent(SIZE content, SIZE area) const;
    // The content's rectangle in the area's coordinates; may reach outside the area.
    RECT Place(SIZE content, SIZE area) const;

private:
    bool m_bFit = true;
    int m_nPercent = 100;
};
