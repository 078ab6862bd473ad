/*
 * Walks the list of states by timer. Enter brings up a state and sets a timer; OnTimer then calls
 * ShootAndGoOn, which saves the picture and enters the next state, until Enter runs past the end
 * and Finish prints the totals and posts WM_CLOSE. The thread must pump messages, or no timer
 * fires.
 */
#include "ScreenshotTour.h"

#include <shlwapi.h>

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
    // Set before Enter, since OnTimer finds the tour only through this pointer.
    g_pRunning = this;
    Enter(0);
}

void ScreenshotTour::Enter(size_t nState) {
    m_nState = nState;
    if (m_nState >= m_states.size()) {
        Finish();
        return;
    }
    const State& state = m_states[m_nState];
    std::wstring unavailable = state.unavailable ? state.unavailable() : std::wstring();
    if (!unavailable.empty()) {
        wprintf(L"%ls: skipped, %ls\n", PathFindFileNameW(state.pngPath.c_str()), unavailable.c_str());
        fflush(stdout);
        ++m_nSkipped;
        // A skipped state sets no timer, so the next one is entered at once.
        Enter(m_nState + 1);
        return;
    }
    state.enter();
    // With a null window the system picks the timer's id, which KillTimer needs later.
    m_nTimer = SetTimer(nullptr, 0, m_states[m_nState].nSettleMs, &ScreenshotTour::OnTimer);
}

void CALLBACK ScreenshotTour::OnTimer(HWND, UINT, UINT_PTR nTimer, DWORD) {
    // Windows timers repeat; ending it here gives one picture per state.
    KillTimer(nullptr, nTimer);
    if (!g_pRunning) return;
    g_pRunning->m_nTimer = 0;
    g_pRunning->ShootAndGoOn();
}

void ScreenshotTour::ShootAndGoOn() {
    const State& state = m_states[m_nState];
    std::wstring missing = state.missing ? state.missing() : std::wstring();
    RECT rc = state.bWholeScreen ? ScreenRect() : WindowContentRect(m_hWindow);
    const wchar_t* pszName = PathFindFileNameW(state.pngPath.c_str());
    if (!SaveScreenRect(rc, state.pngPath.c_str())) {
        wprintf(L"%ls: could not be saved\n", pszName);
        ++m_nFailures;
    } else if (!missing.empty()) {
        wprintf(L"%ls: saved, but without %ls\n", pszName, missing.c_str());
        ++m_nFailures;
    } else {
        wprintf(L"%ls: saved\n", pszName);
    }
    fflush(stdout);
    Enter(m_nState + 1);
}

void ScreenshotTour::Finish() {
    // With 10 states, 2 skipped and 1 failed, this prints 7 of 8 pictures complete, 2 skipped.
    const unsigned nShot = unsigned(m_states.size() - size_t(m_nSkipped));
    wprintf(L"screenshot tour: %u of %u pictures complete", nShot - unsigned(m_nFailures), nShot);
    if (m_nSkipped) wprintf(L", %d skipped", m_nSkipped);
    wprintf(L"\n");
    fflush(stdout);
    PostMessageW(m_hWindow, WM_CLOSE, 0, 0);
}
