// The rubber-band selection of a crop: dragged with the left button in window coordinates.
#pragma once
#include <windows.h>

class CropSelection {
public:
    void Begin();
    void End();
    bool IsActive() const { return m_bActive; }
    bool IsDragging() const { return m_bDragging; }

    void Press(POINT pt);
    void Drag(POINT pt);
    void Release(POINT pt);
    void StopDragging() { m_bDragging = false; }

    // Normalised; empty until the first drag.
    RECT Rect() const;

private:
    bool m_bActive = false;
    bool m_bDragging = false;
    POINT m_ptAnchor = {};
    POINT m_ptCurrent = {};
};
