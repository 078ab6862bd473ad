// A host program for the lifetime tests: what a host does to our libraries over the life of its
// process, run in a process of its own so that a host that aborts or hangs fails the test with
// what it got to instead of taking the test program with it. The test stages it with the
// libraries and runs it once:
//   host_lifetime.exe <report file> slots <library> <cycles>
//       loads and frees the library; reports the free thread-local-storage slots before and after
//   host_lifetime.exe <report file> windows <QVPreview.dll> <cycles>
//       creates and destroys preview windows, each loading and freeing the engine and the skin
//       library beside QVPreview.dll; reports the free slots before and after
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
#include "PreviewApi.h"
#include "ScopedLibrary.h"

namespace {
const int kProgressEvery = 100;

// Takes every free slot, then gives them all back.
int FreeTlsSlots() {
    std::vector<DWORD> taken;
    for (DWORD dwSlot = TlsAlloc(); dwSlot != TLS_OUT_OF_INDEXES; dwSlot = TlsAlloc()) taken.push_back(dwSlot);
    for (DWORD dwSlot : taken) TlsFree(dwSlot);
    return static_cast<int>(taken.size());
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

// Repeats the cycle, reporting the free slots around the repetitions; 0 when all cycles ran.
int RunCycles(HostReport& report, int nCycles, const std::function<bool()>& cycle) {
    SystemLibrariesPinned pinned([&] { cycle(); });
    report.Add("slotsBefore", FreeTlsSlots());
    for (int i = 1; i <= nCycles; ++i) {
        if (!cycle()) return 3;
        if (i % kProgressEvery == 0 || i == nCycles) report.Add("cycles", i);
    }
    report.Add("slotsAfter", FreeTlsSlots());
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 1;
    HostReport report(argv[1]);
    if (!report.IsOpen()) return 1;
    std::wstring command = argv[2];
    if (command == L"slots" && argc == 5) return LoadCycles(report, argv[3], _wtoi(argv[4]));
    if (command == L"windows" && argc == 5) return WindowCycles(report, argv[3], _wtoi(argv[4]));
    return 1;
}
