// The video cycle benchmark's program (run by tools/bench-cycles.sh videos, not a test): one row
// of the benchmark per run, the same clip loaded again and again.
//   host_video_cycles.exe ROW CLIP CYCLES
// Rows:
//   bare      the reference: a bare loop of DirectShow graphs as a player builds them (filter
//             graph, video renderer, RenderFile, run 20 ms in a child window, stop, release)
//   runout    the bare loop with its stream sent to its end and run out before the stop, as
//             the frame extractor lets a graph go
//   cut       the bare loop with its stream cut to the first frame and run out without a clock
//             before the stop, as the stand-in engine lets a graph go
//   sysclock  the cut row with the graph timed by the system clock, as the stand-in engine times
//             a graph with a picture (with sound, the sound renderer's clock is the default)
//   onegraph  one graph for every file: the renderer stays in it, every other filter is removed
//             after each file and the next file is rendered into the same graph
//   parse     source and splitter only, connected and released: a graph that decodes nothing
//   preview   preview windows on the stand-in engine: one window stays open (engine and skin
//             stay loaded), a second one is created, given the clip, shown 20 ms and destroyed
//   noskin    the preview row without the skin library
//   noload    the preview row with nothing loaded into the windows
//   nokept    the noload row without the window kept open
//   engine    the same stand-ins without the library: the engine's own windows, one kept, a
//             second one created in a child window of the host's, given the file, played (as
//             the library plays a video) and shown 20 ms, and destroyed with that window, the
//             skin library loaded beside it
// It prints "cycles=N kB=K" (K: the working set, which Wine takes from the process's resident
// memory) after 100 cycles and every 500, then "done"; "error=..." when a cycle fails.
#include <windows.h>

#include <dshow.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "ComApartment.h"
#include "ComPtr.h"
#include "HostStaging.h"
#include "HostWindow.h"
#include "MessagePump.h"
#include "PreviewApi.h"
#include "ProcAddress.h"
#include "engine/EngineProtocol.h"
#include "ScopedLibrary.h"
#include "StagingFolder.h"

namespace {

const DWORD kShowMs = 20;
const RECT kWindowRect = {0, 0, 640, 480};
// The AVI splitter the platform registers; it parses without decoding.
const CLSID kClsidAviSplitter = {0x1B544C20, 0xFD0B, 0x11CE, {0x8C, 0x63, 0x00, 0xAA, 0x00, 0x44, 0xB5, 0x1E}};

void Checkpoint(int nCycles) {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    printf("cycles=%d kB=%lu\n", nCycles, static_cast<unsigned long>(counters.WorkingSetSize / 1024));
    fflush(stdout);
}

bool IsCheckpoint(int nCycle, int nTotal) { return nCycle == 100 || nCycle % 500 == 0 || nCycle == nTotal; }

bool FirstPin(IBaseFilter* pFilter, PIN_DIRECTION direction, ComPtr<IPin>& pin) {
    ComPtr<IEnumPins> pins;
    if (FAILED(pFilter->EnumPins(&pins))) return false;
    while (pins->Next(1, &pin, nullptr) == S_OK) {
        PIN_DIRECTION found;
        if (SUCCEEDED(pin->QueryDirection(&found)) && found == direction) return true;
    }
    return false;
}

// Sent to its end, the stream ends as soon as the graph runs; waits for that end.
void RunOut(IGraphBuilder* pGraph, IMediaControl* pControl) {
    ComPtr<IMediaSeeking> seeking;
    ComPtr<IMediaEvent> events;
    LONGLONG llEnd = 0;
    long lCode;
    if (SUCCEEDED(pGraph->QueryInterface(IID_IMediaSeeking, seeking.AsVoid())) &&
        SUCCEEDED(pGraph->QueryInterface(IID_IMediaEvent, events.AsVoid())) &&
        SUCCEEDED(seeking->GetDuration(&llEnd)) &&
        SUCCEEDED(
            seeking->SetPositions(&llEnd, AM_SEEKING_AbsolutePositioning, &llEnd, AM_SEEKING_AbsolutePositioning)) &&
        SUCCEEDED(pControl->Run()))
        events->WaitForCompletion(1000, &lCode);
}

// Cut to its first frame and run without a clock, the stream ends at once; waits for that end.
void CutRunOut(IGraphBuilder* pGraph, IMediaControl* pControl) {
    ComPtr<IMediaSeeking> seeking;
    ComPtr<IMediaEvent> events;
    ComPtr<IMediaFilter> filter;
    LONGLONG llStart = 0;
    LONGLONG llStop = 10000;
    long lCode;
    pControl->Stop();
    if (SUCCEEDED(pGraph->QueryInterface(IID_IMediaSeeking, seeking.AsVoid())) &&
        SUCCEEDED(pGraph->QueryInterface(IID_IMediaEvent, events.AsVoid())) &&
        SUCCEEDED(pGraph->QueryInterface(IID_IMediaFilter, filter.AsVoid())) &&
        SUCCEEDED(filter->SetSyncSource(nullptr)) &&
        SUCCEEDED(
            seeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, &llStop, AM_SEEKING_AbsolutePositioning)) &&
        SUCCEEDED(pControl->Run()))
        events->WaitForCompletion(300, &lCode);
}

// How a graph's stream ends before its stop.
enum class Ending { kStop, kRunOut, kCut };

// Runs the graph for a moment with its video in a child window of hOwner, then ends its stream.
bool Show(IGraphBuilder* pGraph, HWND hOwner, Ending ending = Ending::kStop) {
    ComPtr<IMediaControl> control;
    ComPtr<IVideoWindow> window;
    if (FAILED(pGraph->QueryInterface(IID_IMediaControl, control.AsVoid())) ||
        FAILED(pGraph->QueryInterface(IID_IVideoWindow, window.AsVoid())))
        return false;
    window->put_Owner(reinterpret_cast<OAHWND>(hOwner));
    window->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS);
    window->SetWindowPosition(0, 0, 320, 240);
    window->put_Visible(OATRUE);
    const bool bRan = SUCCEEDED(control->Run());
    PumpMessages(kShowMs);
    if (ending != Ending::kStop) {
        window->put_AutoShow(OAFALSE);
        window->put_Visible(OAFALSE);
        if (ending == Ending::kRunOut) RunOut(pGraph, control.Get());
        if (ending == Ending::kCut) CutRunOut(pGraph, control.Get());
    }
    control->Stop();
    window->put_Visible(OAFALSE);
    window->put_Owner(0);
    return bRan;
}

bool AddVideoRenderer(IGraphBuilder* pGraph) {
    ComPtr<IBaseFilter> renderer;
    return SUCCEEDED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                      renderer.AsVoid())) &&
           SUCCEEDED(pGraph->AddFilter(renderer.Get(), L"Video Renderer"));
}

bool NewGraph(ComPtr<IGraphBuilder>& graph) {
    return SUCCEEDED(
        CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder, graph.AsVoid()));
}

bool TimeBySystemClock(IGraphBuilder* pGraph) {
    ComPtr<IReferenceClock> clock;
    ComPtr<IMediaFilter> filter;
    return SUCCEEDED(CoCreateInstance(CLSID_SystemClock, nullptr, CLSCTX_INPROC_SERVER, IID_IReferenceClock,
                                      clock.AsVoid())) &&
           SUCCEEDED(pGraph->QueryInterface(IID_IMediaFilter, filter.AsVoid())) &&
           SUCCEEDED(filter->SetSyncSource(clock.Get()));
}

bool BareCycle(const wchar_t* pszClip, HWND hOwner, Ending ending, bool bSystemClock) {
    ComPtr<IGraphBuilder> graph;
    return NewGraph(graph) && AddVideoRenderer(graph.Get()) && SUCCEEDED(graph->RenderFile(pszClip, nullptr)) &&
           (!bSystemClock || TimeBySystemClock(graph.Get())) && Show(graph.Get(), hOwner, ending);
}

bool IsBareRow(const std::string& row) { return row == "bare" || row == "runout" || row == "cut" || row == "sysclock"; }

Ending EndingOf(const std::string& row) {
    if (row == "runout") return Ending::kRunOut;
    return row == "cut" || row == "sysclock" ? Ending::kCut : Ending::kStop;
}

// Removes every filter but the one kept, one at a time (removing changes the enumeration).
void RemoveAllBut(IGraphBuilder* pGraph, IBaseFilter* pKept) {
    for (bool bRemoved = true; bRemoved;) {
        bRemoved = false;
        ComPtr<IEnumFilters> filters;
        ComPtr<IBaseFilter> filter;
        if (FAILED(pGraph->EnumFilters(&filters))) return;
        while (!bRemoved && filters->Next(1, &filter, nullptr) == S_OK) {
            if (filter.Get() != pKept) bRemoved = SUCCEEDED(pGraph->RemoveFilter(filter.Get()));
        }
    }
}

class OneGraph {
public:
    bool Cycle(const wchar_t* pszClip, HWND hOwner) {
        if (!m_graph && (!NewGraph(m_graph) || !AddRenderer())) return false;
        const bool bShown = SUCCEEDED(m_graph->RenderFile(pszClip, nullptr)) && Show(m_graph.Get(), hOwner);
        RemoveAllBut(m_graph.Get(), m_renderer.Get());
        return bShown;
    }

private:
    bool AddRenderer() {
        return SUCCEEDED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                          m_renderer.AsVoid())) &&
               SUCCEEDED(m_graph->AddFilter(m_renderer.Get(), L"Video Renderer"));
    }

    ComPtr<IGraphBuilder> m_graph;
    ComPtr<IBaseFilter> m_renderer;
};

bool ParseCycle(const wchar_t* pszClip) {
    ComPtr<IGraphBuilder> graph;
    ComPtr<IBaseFilter> source;
    ComPtr<IBaseFilter> splitter;
    if (!NewGraph(graph) || FAILED(graph->AddSourceFilter(pszClip, nullptr, &source)) ||
        FAILED(
            CoCreateInstance(kClsidAviSplitter, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, splitter.AsVoid())) ||
        FAILED(graph->AddFilter(splitter.Get(), L"Splitter")))
        return false;
    ComPtr<IPin> out;
    ComPtr<IPin> in;
    return FirstPin(source.Get(), PINDIR_OUTPUT, out) && FirstPin(splitter.Get(), PINDIR_INPUT, in) &&
           SUCCEEDED(graph->ConnectDirect(out.Get(), in.Get(), nullptr));
}

int RunGraphs(const std::string& row, const wchar_t* pszClip, int nTotal) {
    ComApartment com(COINIT_APARTMENTTHREADED);
    HostWindow host;
    OneGraph oneGraph;
    for (int i = 1; i <= nTotal; ++i) {
        bool bDone = IsBareRow(row)      ? BareCycle(pszClip, host.Get(), EndingOf(row), row == "sysclock")
                     : row == "onegraph" ? oneGraph.Cycle(pszClip, host.Get())
                                         : ParseCycle(pszClip);
        if (!bDone) {
            printf("error=cycle %d failed\n", i);
            return 1;
        }
        DispatchPending();
        if (IsCheckpoint(i, nTotal)) Checkpoint(i);
    }
    return 0;
}

int CALLBACK IgnoreEvent(int, INT_PTR, int, void*) { return 0; }

// bSkin: the skin library staged beside the library; bLoad: the file loaded into each window;
// bKept: a first window stays open throughout.
int RunPreviews(const wchar_t* pszClip, int nTotal, bool bSkin, bool bLoad, bool bKept) {
    StagingFolder stage;
    if (!StageParts(stage, kStageLibrary | kStageLoader | kStageResources) || !StageStandIns(stage) ||
        (!bSkin && !DeleteFileW(stage.PathOf(L"HookWndU.DLL").c_str()))) {
        printf("error=cannot stage the library and the stand-ins\n");
        return 1;
    }
    ScopedLibrary library(LoadLibraryExW(StagedLibraryPath(stage).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    PreviewApi api;
    if (!api.Resolve(library.Get())) {
        printf("error=cannot load QVPreview.dll (%lu)\n", GetLastError());
        return 1;
    }
    HostWindow host;
    HWND hKept = bKept ? api.CreateWnd(host.Get(), kWindowRect) : nullptr;
    for (int i = 1; i <= nTotal; ++i) {
        HWND hWnd = api.CreateWnd(host.Get(), kWindowRect);
        api.SetCallback(hWnd, &IgnoreEvent, nullptr);
        const bool bLoaded = hWnd && (!bLoad || api.LoadFile(hWnd, pszClip, 0) == 1);
        PumpMessages(kShowMs);
        api.DestroyWnd(hWnd);
        DispatchPending();
        if (!bLoaded) {
            printf("error=cycle %d failed\n", i);
            return 1;
        }
        if (IsCheckpoint(i, nTotal)) Checkpoint(i);
    }
    if (hKept) api.DestroyWnd(hKept);
    return 0;
}

// The engine's entry points the library's window calls for a load, resolved by name.
struct EngineCalls {
    engine::PFN_CreateWnd pfnCreateWnd = nullptr;
    engine::PFN_DestroyWnd pfnDestroyWnd = nullptr;
    engine::PFN_PutMessageDrain pfnPutMessageDrain = nullptr;
    engine::PFN_LoadFile pfnLoadFile = nullptr;
    engine::PFN_ShowWnd pfnShowWnd = nullptr;
    engine::PFN_SetWndPos pfnSetWndPos = nullptr;
    engine::PFN_Play pfnPlay = nullptr;

    bool Resolve(HMODULE hEngine) {
        return fw::ResolveProc(hEngine, "CreateWnd", pfnCreateWnd) &&
               fw::ResolveProc(hEngine, "DestroyWnd", pfnDestroyWnd) &&
               fw::ResolveProc(hEngine, "PutMessageDrain", pfnPutMessageDrain) &&
               fw::ResolveProc(hEngine, "LoadFile", pfnLoadFile) && fw::ResolveProc(hEngine, "ShowWnd", pfnShowWnd) &&
               fw::ResolveProc(hEngine, "SetWndPos", pfnSetWndPos) && fw::ResolveProc(hEngine, "Play", pfnPlay);
    }
};

int RunEngine(const wchar_t* pszFile, int nTotal) {
    StagingFolder stage;
    if (!StageStandIns(stage)) {
        printf("error=cannot stage the stand-ins\n");
        return 1;
    }
    ScopedLibrary skin(LoadLibraryW(stage.PathOf(L"HookWndU.DLL").c_str()));
    ScopedLibrary engineDll(LoadLibraryW(stage.PathOf(L"QVPVViewEngU.dll").c_str()));
    EngineCalls calls;
    if (!skin.Get() || !engineDll.Get() || !calls.Resolve(engineDll.Get())) {
        printf("error=cannot load the stand-ins (%lu)\n", GetLastError());
        return 1;
    }
    HostWindow host;
    const int nKept = calls.pfnCreateWnd(host.Get(), 0);
    const EnginePath path = {pszFile};
    for (int i = 1; i <= nTotal; ++i) {
        // In place of the preview window: a child window of the host's.
        HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, kWindowRect.right,
                                      kWindowRect.bottom, host.Get(), nullptr, GetModuleHandleW(nullptr), nullptr);
        const int nView = calls.pfnCreateWnd(hOwner, 0);
        calls.pfnPutMessageDrain(hOwner, nView);
        calls.pfnSetWndPos(0, 0, kWindowRect.right, kWindowRect.bottom, nView);
        // The window first, then the one flag the library passes.
        const bool bLoaded = nView != -1 && calls.pfnLoadFile(&path, nView, 1) != -1;
        calls.pfnShowWnd(1, nView);
        // A photo refuses it.
        calls.pfnPlay(nView);
        PumpMessages(kShowMs);
        calls.pfnDestroyWnd(nView);
        DestroyWindow(hOwner);
        DispatchPending();
        if (!bLoaded) {
            printf("error=cycle %d failed\n", i);
            return 1;
        }
        if (IsCheckpoint(i, nTotal)) Checkpoint(i);
    }
    calls.pfnDestroyWnd(nKept);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        printf(
            "error=usage: host_video_cycles.exe "
            "bare|runout|cut|sysclock|onegraph|parse|preview|noskin|noload|nokept|engine "
            "FILE "
            "CYCLES\n");
        return 2;
    }
    const std::wstring wideRow = argv[1];
    const std::string row(wideRow.begin(), wideRow.end());
    const int nTotal = _wtoi(argv[3]) < 1 ? 1 : _wtoi(argv[3]);
    int nResult = 2;
    if (row == "preview" || row == "noskin" || row == "noload" || row == "nokept")
        nResult = RunPreviews(argv[2], nTotal, row != "noskin", row != "noload" && row != "nokept", row != "nokept");
    else if (row == "engine")
        nResult = RunEngine(argv[2], nTotal);
    else if (IsBareRow(row) || row == "onegraph" || row == "parse")
        nResult = RunGraphs(row, argv[2], nTotal);
    if (nResult == 0) printf("done\n");
    return nResult;
}
