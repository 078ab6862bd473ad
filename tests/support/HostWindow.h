// A plain top-level window standing in for a host application's window.
#pragma once
#include <windows.h>

class HostWindow {
public:
    explicit HostWindow(int cx = 800, int cy = 600, bool bVisible = true);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Get() const { return m_hWnd; }
    // The window is gone (for tests that destroy it first).
    void Forget() { m_hWnd = nullptr; }

private:
    HWND m_hWnd;
};
