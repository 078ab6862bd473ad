// A top-level stand-in for a skinned dialog, with child buttons of given IDs; destroyed with
// the object.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <map>

class SkinTestWindow {
public:
    explicit SkinTestWindow(std::initializer_list<int> buttonIds = {})
        : m_hWnd(CreateWindowExW(0, L"STATIC", L"dialog", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr)) {
        for (int nId : buttonIds)
            m_buttons[nId] = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, m_hWnd,
                                             reinterpret_cast<HMENU>(INT_PTR(nId)), GetModuleHandleW(nullptr), nullptr);
    }
    ~SkinTestWindow() {
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
    SkinTestWindow(const SkinTestWindow&) = delete;
    SkinTestWindow& operator=(const SkinTestWindow&) = delete;

    HWND Get() const { return m_hWnd; }
    HWND Button(int nId) const { return m_buttons.at(nId); }

private:
    HWND m_hWnd;
    std::map<int, HWND> m_buttons;
};

// Windows need a display; without one a test reports skipped instead of passing.
#define REQUIRE_SKIN_WINDOW(window) \
    if (!(window).Get()) GTEST_SKIP() << "no window could be created (no display?), error " << GetLastError()
