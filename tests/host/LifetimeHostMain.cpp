// A host program for the lifetime tests: what a host does to our libraries over the life of its
// process, run in a process of its own so that a host that aborts or hangs fails the test with
// what it got to instead of taking the test program with it. The test stages it with the
// libraries and runs it once:
//   host_lifetime.exe <report file> slots <library> <cycles>
//       loads and frees the library; reports the free thread-local-storage slots and the private
//       memory (kB) before and after
//   host_lifetime.exe <report file> windows <QVPreview.dll> <cycles>
//       loads the library, creates and destroys a preview window, which loads the engine and the
//       skin library beside QVPreview.dll, and frees the library; reports the free slots before
//       and after
//   host_lifetime.exe <report file> unload <QVPreview.dll> <state> <media file>
//       creates a preview window, brings it into the state (none, photo, playing, paused,
//       stopped, thumbnail, fullscreen) and frees the library; reports the state, the time
//       FreeLibrary took and the windows of the thread before and after (once its messages were
//       dispatched)
//   host_lifetime.exe <report file> orphan <QVPreview.dll> <state> <media file>
//       as unload (one more state: popup, a photo with the zoom popup open), but the preview
//       window is made in a child window of the host's, which the host destroys instead;
//       reports the visible top-level windows and the zoom popup before and after, and what the
//       orphan answers
//   host_lifetime.exe <report file> click <QVPreview.dll> <media file> <state> <target> <control> <event>
//       one preview window, brought into the state (none, fullscreen, crop: a crop selected with
//       the mouse and applied, unsaved); the user clicks the target's control with the mouse
//       (target preview, photo, video, crop or bar) or presses a key on the picture (target
//       picture, control the virtual key) and the host destroys the window in its callback for
//       the event or, with event 0, from a timer of its own while the last dialog that the click
//       opened is up, then cancels that dialog; reports how far it got
//   host_lifetime.exe <report file> exit <QVPreview.dll> <state> <media file>
//       creates a preview window, brings it into the state (as unload) and leaves it there for
//       500 ms of the host's message loop, frees the library and returns from main at once,
//       without dispatching another message; reports any access violation or stack overflow of
//       the process's end
//   host_lifetime.exe <report file> load <QVPreview.dll>
//       loads the library by its full path with LoadLibraryW, as most hosts do, and creates a
//       window; reports the path of the resource loader that came with it
// The report's "cycles" line says how far it got; the exit code is 0 when it got to the end.
#include <windows.h>
#include <psapi.h>

#include <shlwapi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Cursor.h"
#include "DialogAnswerer.h"
#include "HostReport.h"
#include "HostWindow.h"
#include "Keyboard.h"
#include "MessagePump.h"
#include "PanelWindows.h"
#include "PreviewApi.h"
#include "PreviewCycle.h"
#include "ScopedLibrary.h"
#include "QVPreview.h"
#include "engine/EngineMessages.h"

namespace {
const int kProgressEvery = 100;
// The photo panel's zoom button.
const int kZoomButton = 1003;

// Takes every free slot, then gives them all back.
int FreeTlsSlots() {
    std::vector<DWORD> taken;
    for (DWORD dwSlot = TlsAlloc(); dwSlot != TLS_OUT_OF_INDEXES; dwSlot = TlsAlloc()) taken.push_back(dwSlot);
    for (DWORD dwSlot : taken) TlsFree(dwSlot);
    return static_cast<int>(taken.size());
}

long long PrivateKb() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long long>(counters.PagefileUsage / 1024);
}

std::vector<HMODULE> LoadedModules() {
    std::vector<HMODULE> modules(1024);
    DWORD cbNeeded = 0;
    K32EnumProcessModules(GetCurrentProcess(), modules.data(), DWORD(modules.size() * sizeof(HMODULE)), &cbNeeded);
    modules.resize(std::min<size_t>(modules.size(), cbNeeded / sizeof(HMODULE)));
    return modules;
}

// Keeps every system library that a first use of ours brings in, as a host that already uses them
// does: the cycles then load and free only our own libraries (and run in a fraction of the time).
class SystemLibrariesPinned {
public:
    explicit SystemLibrariesPinned(const std::function<void()>& firstUse) {
        std::vector<HMODULE> before = LoadedModules();
        firstUse();
        for (HMODULE hModule : LoadedModules()) {
            if (std::find(before.begin(), before.end(), hModule) != before.end() || IsOurs(hModule)) continue;
            ScopedLibrary pinned;
            if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(hModule),
                                   pinned.Out()))
                m_pinned.push_back(std::move(pinned));
        }
    }

private:
    static bool IsOurs(HMODULE hModule) {
        wchar_t szPath[MAX_PATH] = {};
        GetModuleFileNameW(hModule, szPath, MAX_PATH);
        return StrStrIW(szPath, L"\\windows\\") == nullptr;
    }
    std::vector<ScopedLibrary> m_pinned;
};

ScopedLibrary LoadByPath(const wchar_t* pszPath) {
    return ScopedLibrary(LoadLibraryExW(pszPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

// Repeats the cycle, reporting the free slots and the private memory around the repetitions; 0
// when all cycles ran.
int RunCycles(HostReport& report, int nCycles, const std::function<bool()>& cycle) {
    SystemLibrariesPinned pinned([&] { cycle(); });
    report.Add("slotsBefore", FreeTlsSlots());
    report.Add("privateKbBefore", PrivateKb());
    for (int i = 1; i <= nCycles; ++i) {
        if (!cycle()) return 3;
        if (i % kProgressEvery == 0 || i == nCycles) report.Add("cycles", i);
    }
    report.Add("slotsAfter", FreeTlsSlots());
    report.Add("privateKbAfter", PrivateKb());
    return 0;
}

int LoadCycles(HostReport& report, const wchar_t* pszLibrary, int nCycles) {
    return RunCycles(report, nCycles, [&] {
        ScopedLibrary library(LoadByPath(pszLibrary));
        return library.Get() != nullptr;
    });
}

int CALLBACK IgnoreEvent(int, INT_PTR, int, void*) { return 0; }

bool EngineAndSkinLoaded() { return GetModuleHandleW(L"QVPVViewEngU.dll") && GetModuleHandleW(L"HookWndU.DLL"); }

// Both go on threads of their own after the library's unload.
bool EngineAndSkinGone() {
    for (int i = 0; i < 500 && (GetModuleHandleW(L"QVPVViewEngU.dll") || GetModuleHandleW(L"HookWndU.DLL")); ++i)
        Sleep(10);
    return !GetModuleHandleW(L"QVPVViewEngU.dll") && !GetModuleHandleW(L"HookWndU.DLL");
}

int WindowCycles(HostReport& report, const wchar_t* pszLibrary, int nCycles) {
    HostWindow host;
    // Each load of the library loads the engine and the skin library for its window, and frees
    // them when it is unloaded.
    return RunCycles(report, nCycles, [&] {
        ScopedLibrary library(LoadByPath(pszLibrary));
        PreviewApi api;
        if (!api.Resolve(library.Get())) return false;
        HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
        if (!hWnd) return false;
        api.SetCallback(hWnd, &IgnoreEvent, nullptr);
        api.DestroyWnd(hWnd);
        DispatchPending();
        bool bKept = EngineAndSkinLoaded();
        library.Reset();
        return bKept && EngineAndSkinGone();
    });
}

BOOL CALLBACK CountVisible(HWND hWnd, LPARAM lParam) {
    if (IsWindowVisible(hWnd)) ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// Visible top-level windows of this thread: the host's own and whatever outlived the library.
int VisibleTopLevelWindows() {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountVisible, reinterpret_cast<LPARAM>(&n));
    return n;
}

BOOL CALLBACK CountEngineWindow(HWND hWnd, LPARAM lParam) {
    HMODULE hEngine = GetModuleHandleW(L"QVPVViewEngU.dll");
    if (hEngine && reinterpret_cast<HMODULE>(GetClassLongPtrW(hWnd, GCLP_HMODULE)) == hEngine)
        ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

BOOL CALLBACK CountEngineWindowsIn(HWND hWnd, LPARAM lParam) {
    CountEngineWindow(hWnd, lParam);
    EnumChildWindows(hWnd, &CountEngineWindow, lParam);
    return TRUE;
}

// The windows of this thread, top-level or child, made from a class of the engine's.
int EngineWindows() {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountEngineWindowsIn, reinterpret_cast<LPARAM>(&n));
    return n;
}

// Brings the window into the state as a host and its user would.
bool EnterState(const PreviewApi& api, HWND hWnd, const std::wstring& state, const wchar_t* pszMedia) {
    if (state == L"none") return true;
    if (api.LoadFile(hWnd, pszMedia, state == L"thumbnail") != 1) return false;
    if (state == L"paused") return api.Pause(hWnd) == 1;
    if (state == L"stopped") return api.Stop(hWnd) == 1;
    if (state == L"popup") {
        ClickButton(FindPanel(hWnd, kPhotoPanelText), kZoomButton);
        return FindPopup(kZoomPopupText) != nullptr;
    }
    // As the engine asks for it on a double click.
    if (state == L"fullscreen") SendMessageW(hWnd, WM_PV_TOGGLEFULLSCREEN, 0, 0);
    return true;
}

int Unload(HostReport& report, const wchar_t* pszLibrary, const std::wstring& state, const wchar_t* pszMedia) {
    ScopedLibrary library(LoadByPath(pszLibrary));
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    HostWindow host;
    report.Add("windowsBefore", CountThreadWindows());
    HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    if (!hWnd) return 3;
    SetWindowPos(hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    api.SetCallback(hWnd, &IgnoreEvent, nullptr);
    if (!EnterState(api, hWnd, state, pszMedia)) return 4;
    PumpMessages(500);
    report.Add("status", api.GetStatus(hWnd));
    report.Add("freeing", 1);
    LARGE_INTEGER start, end, frequency;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    library.Reset();
    QueryPerformanceCounter(&end);
    report.Add("unloadUs", (end.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart);
    report.Add("windowLeft", IsWindow(hWnd) ? 1 : 0);
    // What the library left to the host's message loop.
    PumpMessages(500);
    report.Add("visibleWindows", VisibleTopLevelWindows());
    report.Add("windowsAfter", CountThreadWindows());
    report.Add("engineLoaded", GetModuleHandleW(L"QVPVViewEngU.dll") ? 1 : 0);
    return 0;
}

int Orphan(HostReport& report, const wchar_t* pszLibrary, const std::wstring& state, const wchar_t* pszMedia) {
    ScopedLibrary library(LoadByPath(pszLibrary));
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    HostWindow host;
    HWND hContainer = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 600,
                                      host.Get(), nullptr, nullptr, nullptr);
    HWND hWnd = api.CreateWnd(hContainer, RECT{0, 0, 640, 480});
    if (!hWnd) return 3;
    SetWindowPos(hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hWnd, SW_SHOW);
    api.SetCallback(hWnd, &IgnoreEvent, nullptr);
    if (!EnterState(api, hWnd, state, pszMedia)) return 4;
    // Before anything can take the activation away from a popup, which then hides.
    report.Add("visibleBefore", VisibleTopLevelWindows());
    report.Add("popupBefore", FindPopup(kZoomPopupText) ? 1 : 0);
    PumpMessages(500);
    report.Add("status", api.GetStatus(hWnd));
    report.Add("engineWindowsBefore", EngineWindows());
    DestroyWindow(hContainer);
    PumpMessages(500);
    report.Add("visibleAfter", VisibleTopLevelWindows());
    report.Add("popupAfter", FindPopup(kZoomPopupText) ? 1 : 0);
    report.Add("orphanStatus", api.GetStatus(nullptr));
    report.Add("engineWindows", EngineWindows());
    api.DestroyWnd(nullptr);
    return 0;
}

// The window a click case destroys, once, from the callback or the timer.
struct ClickTarget {
    const PreviewApi* pApi = nullptr;
    HWND hPreview = nullptr;
    int nDestroyOn = 0;
    bool bDestroyed = false;
    bool bCovered = false;
};
ClickTarget g_click;

void DestroyClickedOnce() {
    if (g_click.bDestroyed) return;
    g_click.bDestroyed = true;
    g_click.pApi->DestroyWnd(g_click.hPreview);
}

int CALLBACK DestroyOnEvent(int nEvent, INT_PTR, int, void*) {
    if (nEvent == g_click.nDestroyOn) DestroyClickedOnce();
    return 0;
}

void CALLBACK DestroyFromTimer(HWND, UINT, UINT_PTR nId, DWORD) {
    KillTimer(nullptr, nId);
    HWND hDialog = GetActiveWindow();
    DestroyClickedOnce();
    if (hDialog) PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void SendMouse(DWORD dwFlags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof input);
}

// A press at one point, the pointer moved in steps to the other, the release there.
bool DragAcross(POINT from, POINT to) {
    if (!MoveCursor(from)) return false;
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpMessages(50);
    for (int i = 1; i <= 4; ++i) {
        MoveCursor(POINT{from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        PumpMessages(30);
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpMessages(50);
    return true;
}

HWND ControlOfPanel(HWND hPreview, const wchar_t* pszPanelText, int nControl) {
    HWND hPanel = FindPanel(hPreview, pszPanelText);
    return hPanel ? GetDlgItem(hPanel, nControl) : nullptr;
}

struct BarSearch {
    int nControl;
    HWND hFound;
};

// The full-screen bar is a top-level window of the thread; its control by ID.
BOOL CALLBACK FindInTopLevel(HWND hWnd, LPARAM lParam) {
    auto* search = reinterpret_cast<BarSearch*>(lParam);
    if (IsWindowVisible(hWnd)) search->hFound = GetDlgItem(hWnd, search->nControl);
    return search->hFound == nullptr;
}

HWND ControlOf(HWND hPreview, const std::wstring& target, int nControl) {
    if (target == L"preview") return GetDlgItem(hPreview, nControl);
    if (target == L"photo") return ControlOfPanel(hPreview, kPhotoPanelText, nControl);
    if (target == L"video") return ControlOfPanel(hPreview, kVideoPanelText, nControl);
    if (target == L"crop") return ControlOfPanel(hPreview, kCropPanelText, nControl);
    BarSearch search = {nControl, nullptr};
    if (target == L"bar") EnumThreadWindows(GetCurrentThreadId(), &FindInTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

// The user's click on the control, where it is on screen; false when it does not come to the
// top there (the windows of other programs on the display may cover it).
bool ClickControl(HWND hControl) {
    if (!hControl || !IsWindowVisible(hControl)) return false;
    POINT pt = CentreOf(hControl);
    bool bOnTop = PumpUntil(
        [&] {
            SetWindowPos(GetAncestor(hControl, GA_ROOT), HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return WindowFromPoint(pt) == hControl;
        },
        3000);
    if (!bOnTop) {
        g_click.bCovered = true;
        return false;
    }
    ClickAt(pt);
    return true;
}

// The picture: the engine's window over the drawing area.
HWND PictureOf(HWND hPreview) { return WindowFromPoint(CentreOf(GetDlgItem(hPreview, 1026))); }

bool SelectAndApplyCrop(HWND hPreview) {
    if (!ClickControl(ControlOf(hPreview, L"photo", 1009))) return false;
    RECT rc = {};
    GetWindowRect(GetDlgItem(hPreview, 1026), &rc);
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (!DragAcross(POINT{rc.left + cx / 4, rc.top + cy / 4}, POINT{rc.left + cx * 3 / 4, rc.top + cy * 3 / 4}))
        return false;
    return ClickControl(ControlOf(hPreview, L"crop", 1031)) && (PumpMessages(200), true);
}

int Click(HostReport& report, const wchar_t* pszLibrary, const wchar_t* pszMedia, const std::wstring& state,
          const std::wstring& target, int nControl, int nEvent) {
    ScopedLibrary library(LoadByPath(pszLibrary));
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    HostWindow host;
    HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    if (!hWnd) return 3;
    SetWindowPos(hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hWnd, SW_SHOW);
    g_click = {&api, hWnd, nEvent, false, false};
    api.SetCallback(hWnd, &DestroyOnEvent, nullptr);
    if (api.LoadFile(hWnd, pszMedia, 0) != 1) return 4;
    PumpMessages(300);
    if (!MoveCursor(CentreOf(host.Get()))) {
        report.Add("noPointer", 1);
        return 0;
    }
    if (state == L"fullscreen") SendMessageW(hWnd, WM_PV_TOGGLEFULLSCREEN, 0, 0);
    if (state == L"crop" && (!SelectAndApplyCrop(hWnd) || api.GetStatus(hWnd) != PV_STATUS_CROPUNSAVED)) {
        if (g_click.bCovered) report.Add("covered", 1);
        return 5;
    }
    PumpMessages(200);
    report.Add("ready", 1);

    // The first dialog, the crop question or the snapshot's file dialog, is answered Yes or with
    // a new name; the second, the crop's file dialog or the snapshot dialog, stays up for the
    // host's timer.
    DialogAnswerer answerer;
    std::wstring snapshot = std::wstring(pszMedia) + L".snap.jpg";
    answerer.onShown = [&] {
        if (answerer.shown.size() == 1 && answerer.shown[0].bFileDialog) answerer.ChooseFile(snapshot);
        if (answerer.shown.size() == 1 && !answerer.shown[0].bFileDialog) answerer.Press(IDYES);
        if (!nEvent && answerer.shown.size() == 2) SetTimer(nullptr, 0, 300, &DestroyFromTimer);
    };
    if (target == L"picture") {
        SetFocus(PictureOf(hWnd));
        TypeKeys({Key{static_cast<WORD>(nControl)}});
    } else if (!ClickControl(ControlOf(hWnd, target, nControl))) {
        report.Add("covered", 1);
        return 6;
    }
    PumpUntil([] { return g_click.bDestroyed; }, 10000);
    PumpMessages(300);
    report.Add("destroyed", g_click.bDestroyed ? 1 : 0);
    report.Add("windowLeft", IsWindow(hWnd) ? 1 : 0);
    report.Add("dialogs", static_cast<long long>(answerer.shown.size()));
    return 0;
}

// The report file, opened again for the exceptions of the process's end, when our report is
// closed: the exit code is set before the libraries' detach runs, where the crash came.
HANDLE g_hExceptionLog = INVALID_HANDLE_VALUE;

LONG CALLBACK RecordFault(EXCEPTION_POINTERS* pException) {
    DWORD dwCode = pException->ExceptionRecord->ExceptionCode;
    if (dwCode == EXCEPTION_ACCESS_VIOLATION || dwCode == EXCEPTION_STACK_OVERFLOW) {
        char szLine[32];
        DWORD cbWritten = 0;
        int cb = wsprintfA(szLine, "exception=%08lX\n", dwCode);
        WriteFile(g_hExceptionLog, szLine, DWORD(cb), &cbWritten, nullptr);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

int ExitAfterUnload(HostReport& report, const wchar_t* pszReport, const wchar_t* pszLibrary, const std::wstring& state,
                    const wchar_t* pszMedia) {
    HostWindow host;
    ScopedLibrary library(LoadByPath(pszLibrary));
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    if (!hWnd) return 3;
    api.SetCallback(hWnd, &IgnoreEvent, nullptr);
    if (!EnterState(api, hWnd, state, pszMedia)) return 4;
    // The user's time in the state, with the host's message loop running.
    PumpMessages(500);
    report.Add("status", api.GetStatus(hWnd));
    library.Reset();
    report.Add("freed", 1);
    g_hExceptionLog = CreateFileW(pszReport, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    AddVectoredExceptionHandler(1, &RecordFault);
    return 0;
}

std::wstring ModulePath(LPCWSTR pszName) {
    wchar_t szPath[MAX_PATH] = L"";
    if (HMODULE hModule = GetModuleHandleW(pszName)) GetModuleFileNameW(hModule, szPath, MAX_PATH);
    return szPath;
}

int LoadPlainly(HostReport& report, const wchar_t* pszLibrary) {
    ScopedLibrary library(LoadLibraryW(pszLibrary));
    report.Add("loaded", library.Get() ? 1 : 0);
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    report.Add("loader", ModulePath(L"QVLoadRs.dll"));
    HostWindow host;
    HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    report.Add("window", hWnd ? 1 : 0);
    api.DestroyWnd(hWnd);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 1;
    HostReport report(argv[1]);
    if (!report.IsOpen()) return 1;
    std::wstring command = argv[2];
    if (command == L"slots" && argc == 5) return LoadCycles(report, argv[3], _wtoi(argv[4]));
    if (command == L"windows" && argc == 5) return WindowCycles(report, argv[3], _wtoi(argv[4]));
    if (command == L"orphan" && argc == 6) return Orphan(report, argv[3], argv[4], argv[5]);
    if (command == L"click" && argc == 9)
        return Click(report, argv[3], argv[4], argv[5], argv[6], _wtoi(argv[7]), _wtoi(argv[8]));
    if (command == L"exit" && argc == 6) return ExitAfterUnload(report, argv[1], argv[3], argv[4], argv[5]);
    if (command == L"load" && argc == 4) return LoadPlainly(report, argv[3]);
    if (command == L"unload" && argc == 6) return Unload(report, argv[3], argv[4], argv[5]);
    return 1;
}
