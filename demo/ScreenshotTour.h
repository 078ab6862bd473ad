// Drives the viewer through a list of states and saves a PNG of each, then closes the window:
// pictures of the product for machines without a real display, and for the README. Every state
// is attempted; one whose windows are not all there is still saved, and reported as incomplete.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class ScreenshotTour {
public:
    struct State {
        std::wstring pngPath;
        std::function<void()> enter;  // brings the viewer into the state
        DWORD nSettleMs;              // time the windows get to show it before the picture
        // What the picture should show and the windows do not: empty when all is there.
        std::function<std::wstring()> missing;
        bool bWholeScreen = false;  // the screen rather than the viewer's window
        // Why this machine cannot show the state (a sample it could not make): empty when it can.
        std::function<std::wstring()> unavailable = nullptr;
    };

    ScreenshotTour(HWND hWindow, std::vector<State> states);
    ~ScreenshotTour();
    ScreenshotTour(const ScreenshotTour&) = delete;
    ScreenshotTour& operator=(const ScreenshotTour&) = delete;

    // Enters the first state; the rest follows from the message loop.
    void Start();
    // States whose picture could not be saved or lacks something.
    int Failures() const { return m_nFailures; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Enter(size_t nState);
    void ShootAndGoOn();
    void Finish();

    HWND m_hWindow;
    std::vector<State> m_states;
    size_t m_nState = 0;
    UINT_PTR m_nTimer = 0;
    int m_nFailures = 0;
    int m_nSkipped = 0;
};
