// A host program for the video input tests: a preview window on the working engine, driven by
// the display's mouse and keyboard as a person drives it, in a process of its own so that a Stop
// or a close that never returns fails the test with what it got to:
//   host_video_input.exe <report file> <QVPreview.dll> <case> <video>
// Cases:
//   seekstop        plays, clicks the seek slider's channel, clicks Stop, then plays again
//   fullscreenstop  plays, double-clicks the video for full screen, leaves it with Escape, clicks
//                   Stop, plays again
//   seekclose       plays, clicks the seek slider's channel and destroys the window at once
//   coveredclose    pauses, lets a child window of the host cover the video and go, destroys the
//                   window; "covered" and "frameBack" say what the screen showed meanwhile
// Every case ends with DestroyWnd. The report has the status after each step, "stopMs" and
// "destroyMs" (how long the Stop click and DestroyWnd took), and "seekClick", "stopClick" and
// "doubleClick", 0 when the display does not follow the pointer or another window lies over what
// is clicked.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "HostReport.h"
#include "HostWindow.h"
#include "MessagePump.h"
#include "PanelWindows.h"
#include "PreviewApi.h"
#include "ScopedLibrary.h"
#include "resources/ResourceIds.h"

namespace {

const DWORD kPlayMs = 800;
const DWORD kStepMs = 300;
const DWORD kStateTimeoutMs = 20000;

int CALLBACK IgnoreEvent(int, INT_PTR, int, void*) { return 0; }

bool CursorAt(POINT pt) {
    POINT now = {};
    return SetCursorPos(pt.x, pt.y) && GetCursorPos(&now) && now.x == pt.x && now.y == pt.y;
}

void SendMouse(DWORD dwFlags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof input);
}

void SendKey(WORD wKey) {
    for (DWORD dwFlags : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = wKey;
        input.ki.dwFlags = dwFlags;
        SendInput(1, &input, sizeof input);
    }
}

// Presses and releases of the left button on the window or a window inside it, as the user's
// mouse gives them; false when the display does not follow the pointer or another window lies
// over the point.
bool ClickOn(HWND hWnd, POINT pt, int nClicks = 1) {
    HWND hHit = WindowFromPoint(pt);
    if (!CursorAt(pt) || (hHit != hWnd && !IsChild(hWnd, hHit))) return false;
    PumpMessages(50);
    for (int i = 0; i < nClicks; ++i) {
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        PumpMessages(30);
        SendMouse(MOUSEEVENTF_LEFTUP);
        PumpMessages(30);
    }
    return true;
}

POINT CentreOf(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Two thirds along the channel of the seek slider, away from its thumb at the start.
POINT SeekChannelPoint(HWND hSlider) {
    RECT rc = {};
    GetWindowRect(hSlider, &rc);
    return POINT{rc.left + (rc.right - rc.left) * 2 / 3, (rc.top + rc.bottom) / 2};
}

void ScreenPixels(const POINT (&points)[3], COLORREF (&colours)[3]) {
    HDC hdc = GetDC(nullptr);
    for (int i = 0; i < 3; ++i) colours[i] = GetPixel(hdc, points[i].x, points[i].y);
    ReleaseDC(nullptr, hdc);
}

bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

long long ElapsedMs(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

class VideoHost {
public:
    VideoHost(HostReport& report, const PreviewApi& api) : m_report(report), m_api(api) {}

    bool Open(const wchar_t* pszVideo) {
        m_hWnd = m_api.CreateWnd(m_host.Get(), RECT{0, 0, 640, 480});
        if (!m_hWnd) return false;
        SetWindowPos(m_hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER);
        ShowWindow(m_hWnd, SW_SHOW);
        SetForegroundWindow(m_host.Get());
        m_api.SetCallback(m_hWnd, &IgnoreEvent, nullptr);
        if (m_api.LoadFile(m_hWnd, pszVideo, 0) != 1) return false;
        PumpMessages(kPlayMs);
        m_report.Add("playing", m_api.GetStatus(m_hWnd));
        m_hPanel = FindPanel(m_hWnd, kVideoPanelText);
        return m_hPanel != nullptr;
    }

    bool Seek() {
        HWND hSlider = GetDlgItem(m_hPanel, IDC_SEEK);
        bool bClicked = ClickOn(hSlider, SeekChannelPoint(hSlider));
        m_report.Add("seekClick", bClicked ? 1 : 0);
        PumpMessages(kStepMs);
        return bClicked;
    }

    // A double click on the playing video, then Escape.
    void EnterAndLeaveFullScreen() {
        HWND hEngine = FindWindowExW(m_hWnd, nullptr, L"QVViewEngineWnd", nullptr);
        m_report.Add("doubleClick", ClickOn(hEngine, CentreOf(hEngine), 2) ? 1 : 0);
        PumpUntil([&] { return m_api.GetStatus(m_hWnd) == PV_STATUS_FULLSCREEN; }, kStateTimeoutMs);
        m_report.Add("fullscreen", m_api.GetStatus(m_hWnd));
        SendKey(VK_ESCAPE);
        PumpUntil([&] { return m_api.GetStatus(m_hWnd) != PV_STATUS_FULLSCREEN; }, kStateTimeoutMs);
        m_report.Add("windowed", m_api.GetStatus(m_hWnd));
    }

    // The panel's Stop button, then Play again: the window is still in working order.
    void StopAndPlayAgain() {
        LARGE_INTEGER start = Now();
        HWND hStop = GetDlgItem(m_hPanel, IDC_STOP);
        m_report.Add("stopClick", ClickOn(hStop, CentreOf(hStop)) ? 1 : 0);
        PumpUntil([&] { return m_api.GetStatus(m_hWnd) == PV_STATUS_STOPPED; }, kStateTimeoutMs);
        m_report.Add("stopMs", ElapsedMs(start));
        m_report.Add("stopped", m_api.GetStatus(m_hWnd));
        m_api.Play(m_hWnd);
        PumpMessages(kStepMs);
        m_report.Add("again", m_api.GetStatus(m_hWnd));
    }

    // A child window of the host's lies over the paused video and goes: the frame is drawn again.
    void PauseAndCover() {
        m_api.Pause(m_hWnd);
        PumpMessages(kStepMs);
        m_report.Add("paused", m_api.GetStatus(m_hWnd));
        HWND hEngine = FindWindowExW(m_hWnd, nullptr, L"QVViewEngineWnd", nullptr);
        POINT centre = CentreOf(hEngine);
        const POINT points[] = {{centre.x - 40, centre.y}, centre, {centre.x + 40, centre.y}};
        COLORREF before[3], covered[3], after[3];
        ScreenPixels(points, before);
        POINT corner = {centre.x - 100, centre.y - 60};
        ScreenToClient(m_host.Get(), &corner);
        HWND hCover = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, corner.x, corner.y, 200,
                                      120, m_host.Get(), nullptr, nullptr, nullptr);
        SetWindowPos(hCover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        PumpMessages(kStepMs);
        ScreenPixels(points, covered);
        DestroyWindow(hCover);
        PumpMessages(kStepMs);
        ScreenPixels(points, after);
        bool bCovered = false, bBack = true;
        for (int i = 0; i < 3; ++i) {
            bCovered = bCovered || covered[i] != before[i];
            bBack = bBack && Near(after[i], before[i]);
        }
        m_report.Add("covered", bCovered ? 1 : 0);
        m_report.Add("frameBack", bBack ? 1 : 0);
    }

    void Destroy() {
        LARGE_INTEGER start = Now();
        m_api.DestroyWnd(m_hWnd);
        m_report.Add("destroyMs", ElapsedMs(start));
        m_report.Add("windowLeft", IsWindow(m_hWnd) ? 1 : 0);
    }

private:
    HostReport& m_report;
    const PreviewApi& m_api;
    HostWindow m_host;
    HWND m_hWnd = nullptr;
    HWND m_hPanel = nullptr;
};

int Run(HostReport& report, const wchar_t* pszLibrary, const std::wstring& name, const wchar_t* pszVideo) {
    ScopedLibrary library(LoadLibraryExW(pszLibrary, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    VideoHost host(report, api);
    if (!host.Open(pszVideo)) return 3;
    if (name == L"seekstop") {
        host.Seek();
        host.StopAndPlayAgain();
    } else if (name == L"fullscreenstop") {
        host.EnterAndLeaveFullScreen();
        host.StopAndPlayAgain();
    } else if (name == L"seekclose") {
        host.Seek();
    } else if (name == L"coveredclose") {
        host.PauseAndCover();
    } else {
        return 4;
    }
    host.Destroy();
    report.Add("done", 1);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) return 1;
    HostReport report(argv[1]);
    if (!report.IsOpen()) return 1;
    return Run(report, argv[2], argv[3], argv[4]);
}
