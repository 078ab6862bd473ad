// Drives the viewer through a list of states and saves a PNG of its window in each, then closes
// the window: pictures of the product for machines without a real display, and for the README.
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
        DWORD nSettleMs;              // time the window gets to show it before the picture
    };

    ScreenshotTour(HWND hWindow, std::vector<State> states);
    ~ScreenshotTour();
    ScreenshotTour(const ScreenshotTour&) = delete;
    ScreenshotTour& operator=(const ScreenshotTour&) = delete;

    // Enters the first state; the rest follows from the message loop.
    void Start();
    // Number of pictures that could not be saved.
    int Failures() const { return m_nFailures; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Enter(size_t nState);
    void ShootAndGoOn();

    HWND m_hWindow;
    std::vector<State> m_states;
    size_t m_nState = 0;
    UINT_PTR m_nTimer = 0;
    int m_nFailures = 0;
};
