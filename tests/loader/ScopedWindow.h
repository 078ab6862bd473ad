// Owns a window that a test created (DestroyWindow).
#pragma once
#include <windows.h>

class ScopedWindow {
public:
    explicit ScopedWindow(HWND h = nullptr) : m_h(h) {}
    ~ScopedWindow() {
        if (m_h) ::DestroyWindow(m_h);
    }
    ScopedWindow(const ScopedWindow&) = delete;
    ScopedWindow& operator=(const ScopedWindow&) = delete;

    HWND Get() const { return m_h; }

private:
    HWND m_h;
};
