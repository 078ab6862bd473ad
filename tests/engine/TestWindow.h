// A plain top-level window for tests that need a parent; destroyed with the object.
#pragma once
#include <windows.h>

class TestWindow {
public:
    explicit TestWindow(int cx = 640, int cy = 480)
        : m_hWnd(CreateWindowExW(0, L"STATIC", L"test parent", WS_POPUP | WS_CLIPCHILDREN, 0, 0, cx, cy, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~TestWindow() {
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Get() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

// Windows need a display; without one a test reports skipped instead of passing.
#define REQUIRE_WINDOW(window) \
    if (!(window).Get()) GTEST_SKIP() << "no window could be created (no display?), error " << GetLastError()
