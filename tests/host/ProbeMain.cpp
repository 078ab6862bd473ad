// A host program for the settings tests. The test copies it with the library into a folder of its
// own, writes there the "App.vni" it wants, and runs it once:
//   host_probe.exe <report file> <settings file> <subfolder of QVPreview.dll, or ""> [media file]
// It creates a preview window, counts its control panels, tries to play and load (the media file
// of its folder, clip.MPEG without one) and reports the status, closes it with Escape, destroys it
// and writes what it saw as key=value lines into the report file, with the library's trace lines
// ("trace", joined by " | "). Its exit code is 0 when it got to the end.
#include <windows.h>

#include <cstdio>
#include <string>

#include "HostReport.h"
#include "HostWindow.h"
#include "PanelWindows.h"
#include "PreviewApi.h"
#include "ScopedLibrary.h"
#include "StagingFolder.h"
#include "engine/EngineMessages.h"

namespace {

// The stored value, "<none>" without the key, "<nofile>" without the file.
std::wstring Displaytime(const wchar_t* pszSettings) {
    if (GetFileAttributesW(pszSettings) == INVALID_FILE_ATTRIBUTES) return L"<nofile>";
    wchar_t sz[64] = {};
    GetPrivateProfileStringW(L"QVPreview", L"Displaytime", L"<none>", sz, 64, pszSettings);
    return sz;
}

std::string g_trace;

// OutputDebugString raises this exception with the text (the wide form falls back to it); a
// vectored handler sees it before anyone could swallow it, and lets it go on.
LONG CALLBACK CatchTrace(EXCEPTION_POINTERS* pInfo) {
    const EXCEPTION_RECORD* pRecord = pInfo->ExceptionRecord;
    if (pRecord->ExceptionCode != DBG_PRINTEXCEPTION_C || pRecord->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    std::string line = reinterpret_cast<const char*>(pRecord->ExceptionInformation[1]);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    g_trace += (g_trace.empty() ? "" : " | ") + line;
    return EXCEPTION_CONTINUE_SEARCH;
}

int CALLBACK CountEvent(int nEvent, INT_PTR, int, void* pUserData) {
    if (nEvent == PV_EVENT_CLOSE) ++*static_cast<int*>(pUserData);
    return 0;
}

int Run(HostReport& report, const wchar_t* pszSettings, const std::wstring& libraryFolder, const std::wstring& media) {
    std::wstring folder = StagingFolder::BinFolder();
    std::wstring libraryPath =
        folder + L"\\" + (libraryFolder.empty() ? L"" : libraryFolder + L"\\") + L"QVPreview.dll";
    ScopedLibrary library(LoadLibraryExW(libraryPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    PreviewApi api;
    report.Add("load", api.Resolve(library.Get()) ? 1 : 0);
    if (!library.Get()) return 2;
    HostWindow host;
    HWND hWnd = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    report.Add("create", hWnd ? 1 : 0);
    if (!hWnd) return 3;
    int nPanels = 0;
    for (const wchar_t* pszText : {kPhotoPanelText, kVideoPanelText, kCropPanelText})
        if (FindPanel(hWnd, pszText)) ++nPanels;
    report.Add("panels", nPanels);
    int nCloseEvents = 0;
    report.Add("callback", api.SetCallback(hWnd, &CountEvent, &nCloseEvents));
    report.Add("before", Displaytime(pszSettings));
    report.Add("play", api.Play(hWnd));
    std::wstring video = folder + L"\\" + media;  // written there by the test
    report.Add("loadfile", api.LoadFile(hWnd, video.c_str(), 0));
    report.Add("status", api.GetStatus(hWnd));
    report.Add("engine", GetModuleHandleW(L"QVPVViewEngU.dll") ? 1 : 0);

    // As the engine sends it; a window whose set-up stopped has no engine to send it.
    SendMessageW(hWnd, WM_PV_KEYDOWN, VK_ESCAPE, 0);
    report.Add("closeEvents", nCloseEvents);
    report.Add("afterClose", Displaytime(pszSettings));

    // Removed so that the write on destruction shows on its own.
    DeleteFileW(pszSettings);
    api.DestroyWnd(hWnd);
    report.Add("destroyed", IsWindow(hWnd) ? 0 : 1);
    report.Add("afterDestroy", Displaytime(pszSettings));
    library.Reset();
    report.Add("unloaded", 1);
    report.Add("trace", std::wstring(g_trace.begin(), g_trace.end()));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4 && argc != 5) return 1;
    HostReport report(argv[1]);
    if (!report.IsOpen()) return 1;
    AddVectoredExceptionHandler(1, &CatchTrace);
    return Run(report, argv[2], argv[3], argc == 5 ? argv[4] : L"clip.MPEG");
}
