// A host program for the lifetime tests: what a host does to our libraries over the life of its
// process, run in a process of its own so that a host that aborts or hangs fails the test with
// what it got to instead of taking the test program with it. The test stages it with the
// libraries and runs it once:
//   host_lifetime.exe <report file> slots <library> <cycles>
//       loads and frees the library; reports the free thread-local-storage slots and the private
//       memory (kB) before and after
//   host_lifetime.exe <report file> windows <QVPreview.dll> <cycles>
//       creates and destroys preview windows, each loading and freeing the engine and the skin
//       library beside QVPreview.dll; reports the free slots before and after
//   host_lifetime.exe <report file> unload <QVPreview.dll> <state> <media file>
//       creates a preview window, brings it into the state (none, photo, playing, paused,
//       thumbnail, fullscreen) and frees the library; reports the state, the time FreeLibrary
//       took and the windows of the thread before and after (once its messages were dispatched)
//   host_lifetime.exe <report file> orphan <QVPreview.dll> <state> <media file>
//       as unload (one more state: popup, a photo with the zoom popup open), but the preview
//       window is made in a child window of the host's, which the host destroys instead;
//       reports the visible top-level windows and the zoom popup before and after, and what the
//       orphan answers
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
#include <memory>
#include <string>
#include <vector>

#include "HostReport.h"
#include "HostWindow.h"
#include "MessagePump.h"
#include "PanelWindows.h"
#include "PreviewApi.h"
#include "PreviewCycle.h"
#include "ScopedLibrary.h"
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
            HMODULE hPinned = nullptr;
            if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(hModule),
                                   &hPinned))
                m_pinned.emplace_back(new ScopedLibrary(hPinned));
        }
    }

private:
    static bool IsOurs(HMODULE hModule) {
        wchar_t szPath[MAX_PATH] = {};
        GetModuleFileNameW(hModule, szPath, MAX_PATH);
        return StrStrIW(szPath, L"\\windows\\") == nullptr;
    }
    std::vector<std::unique_ptr<ScopedLibrary>> m_pinned;
};

HMODULE LoadByPath(const wchar_t* pszPath) { return LoadLibraryExW(pszPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH); }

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

int WindowCycles(HostReport& report, const wchar_t* pszLibrary, int nCycles) {
    ScopedLibrary library(LoadByPath(pszLibrary));
    PreviewApi api;
    if (!api.Resolve(library.Get())) return 2;
    HostWindow host;
    // Each window loads the engine and the skin library for itself and frees them with it.
    return RunCycles(report, nCycles, [&] {
        HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
        if (!hWnd) return false;
        api.SetCallback(hWnd, &IgnoreEvent, nullptr);
        bool bBoth = GetModuleHandleW(L"QVPVViewEngU.dll") && GetModuleHandleW(L"HookWndU.DLL");
        api.DestroyWnd(hWnd);
        DispatchPending();
        return bBoth && !GetModuleHandleW(L"QVPVViewEngU.dll") && !GetModuleHandleW(L"HookWndU.DLL");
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

// Brings the window into the state as a host and its user would.
bool EnterState(const PreviewApi& api, HWND hWnd, const std::wstring& state, const wchar_t* pszMedia) {
    if (state == L"none") return true;
    if (api.LoadFile(hWnd, pszMedia, state == L"thumbnail") != 1) return false;
    if (state == L"paused") return api.Pause(hWnd) == 1;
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
    DestroyWindow(hContainer);
    PumpMessages(500);
    report.Add("visibleAfter", VisibleTopLevelWindows());
    report.Add("popupAfter", FindPopup(kZoomPopupText) ? 1 : 0);
    report.Add("orphanStatus", api.GetStatus(nullptr));
    report.Add("engineLoaded", GetModuleHandleW(L"QVPVViewEngU.dll") ? 1 : 0);
    api.DestroyWnd(nullptr);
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
    if (command == L"load" && argc == 4) return LoadPlainly(report, argv[3]);
    if (command == L"unload" && argc == 6) return Unload(report, argv[3], argv[4], argv[5]);
    return 1;
}
