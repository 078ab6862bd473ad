// Selects a GDI object into a DC and puts the previous one back at scope end.
#pragma once
#include <windows.h>

class ScopedSelectObject {
public:
    ScopedSelectObject(HDC hDC, HGDIOBJ hObject)
        : m_hDC(hDC), m_hPrevious(hObject ? ::SelectObject(hDC, hObject) : nullptr) {}
    ~ScopedSelectObject() {
        if (m_hPrevious) ::SelectObject(m_hDC, m_hPrevious);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};
