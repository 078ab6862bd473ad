// A window's device context, or the screen's for a null window (GetDC/ReleaseDC).
#pragma once
#include <windows.h>

class ScopedDC {
public:
    explicit ScopedDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(::GetDC(hWnd)) {}
    ~ScopedDC() {
        if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
    }
    ScopedDC(const ScopedDC&) = delete;
    ScopedDC& operator=(const ScopedDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};
