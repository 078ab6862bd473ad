#include "ScreenshotTour.h"

#include <cstdio>

#include "Screenshot.h"

namespace {

// A thread timer has no window to carry its object: one tour runs at a time.
ScreenshotTour* g_pRunning = nullptr;

}  // namespace

ScreenshotTour::ScreenshotTour(HWND hWindow, std::vector<State> states)
    : m_hWindow(hWindow), m_states(std::move(states)) {}

ScreenshotTour::~ScreenshotTour() {
    if (m_nTimer) KillTimer(nullptr, m_nTimer);
    if (g_pRunning == this) g_pRunning = nullptr;
}

void ScreenshotTour::Start() {
    g_pRunning = this;
    Enter(0);
}

void ScreenshotTour::Enter(size_t nState) {
    m_nState = nState;
    if (m_nState >= m_states.size()) {
        PostMessageW(m_hWindow, WM_CLOSE, 0, 0);
        return;
    }
    m_states[m_nState].enter();
    m_nTimer = SetTimer(nullptr, 0, m_states[m_nState].nSettleMs, &ScreenshotTour::OnTimer);
}

void CALLBACK ScreenshotTour::OnTimer(HWND, UINT, UINT_PTR nTimer, DWORD) {
    KillTimer(nullptr, nTimer);
    if (!g_pRunning) return;
    g_pRunning->m_nTimer = 0;
    g_pRunning->ShootAndGoOn();
}

void ScreenshotTour::ShootAndGoOn() {
    const std::wstring& path = m_states[m_nState].pngPath;
    if (SaveWindowScreenshot(m_hWindow, path.c_str())) {
        wprintf(L"screenshot saved: %ls\n", path.c_str());
    } else {
        wprintf(L"screenshot failed: %ls\n", path.c_str());
        ++m_nFailures;
    }
    fflush(stdout);
    Enter(m_nState + 1);
}
