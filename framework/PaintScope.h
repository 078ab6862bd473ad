// BeginPaint/EndPaint for one WM_PAINT.
#pragma once
#include <windows.h>

class PaintScope {
public:
    explicit PaintScope(HWND hWnd) : m_hWnd(hWnd) { ::BeginPaint(hWnd, &m_ps); }
    ~PaintScope() { ::EndPaint(m_hWnd, &m_ps); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC Dc() const { return m_ps.hdc; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_ps = {};
};
