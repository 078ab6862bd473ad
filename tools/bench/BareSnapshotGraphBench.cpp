// The platform's share of the snapshot benchmark's memory (the Windows half of its bare rows in
// tools/bench-snapshot.sh): the graphs of 30-frame snapshots with none of the library's code. Per
// run, a new thread with its own COM apartment builds the platform's own graph (its File Source
// and splitter, a Sample Grabber, a Null Renderer), seeks to a time, counts the samples the
// extractor would decode from there (those it skips and the 30 it delivers), runs the stream out
// as the extractor does and releases the graph. Nothing is converted or written.
// Prints one line per run: the process's peak and current resident memory in MB.
// Usage: bare_snapshot_graph_bench.exe VIDEO SEEK_100NS SAMPLES RUNS
#include <windows.h>

#include <dshow.h>
#include <psapi.h>
#include <qedit.h>

#include <cstdio>
#include <cwchar>
#include <thread>

#include "ComApartment.h"
#include "ComPtr.h"

// In libstrmiids but in no header.
EXTERN_C const CLSID CLSID_SampleGrabber;
EXTERN_C const CLSID CLSID_NullRenderer;

namespace {

// Where the stream is cut for its run-out and how long its end is waited for, as the extractor does.
const LONGLONG kRunOutStop = 10000;
const long kRunOutWaitMs = 500;
const DWORD kSamplesWaitMs = 60000;

// Signals once the samples wanted have passed; lives on the run's stack, so it counts no references.
class SampleCounter : public ISampleGrabberCB {
public:
    explicit SampleCounter(long nSamples) : m_nLeft(nSamples), m_hDone(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~SampleCounter() {
        if (m_hDone) ::CloseHandle(m_hDone);
    }
    SampleCounter(const SampleCounter&) = delete;
    SampleCounter& operator=(const SampleCounter&) = delete;

    bool Wait(DWORD nMs) const { return m_hDone && ::WaitForSingleObject(m_hDone, nMs) == WAIT_OBJECT_0; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        *ppv = riid == IID_IUnknown || riid == IID_ISampleGrabberCB ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP SampleCB(double, IMediaSample*) override {
        if (::InterlockedDecrement(&m_nLeft) == 0) ::SetEvent(m_hDone);
        return S_OK;
    }
    STDMETHODIMP BufferCB(double, BYTE*, long) override { return S_OK; }

private:
    LONG m_nLeft;
    HANDLE m_hDone;
};

bool AddFilter(IGraphBuilder* pGraph, const CLSID& clsid, LPCWSTR pszName, ComPtr<IBaseFilter>& filter) {
    return SUCCEEDED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, filter.AsVoid())) &&
           SUCCEEDED(pGraph->AddFilter(filter.Get(), pszName));
}

// Source, grabber (frames in the decoder's own format, no copies kept) and null renderer.
bool Build(LPCWSTR pszVideo, IGraphBuilder* pGraph, ISampleGrabberCB* pCounter, ComPtr<ISampleGrabber>& grabber) {
    ComPtr<ICaptureGraphBuilder2> builder;
    ComPtr<IBaseFilter> source, grabberFilter, renderer;
    if (FAILED(::CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                                  builder.AsVoid())) ||
        FAILED(builder->SetFiltergraph(pGraph)) || FAILED(pGraph->AddSourceFilter(pszVideo, nullptr, &source)) ||
        !AddFilter(pGraph, CLSID_SampleGrabber, L"Sample Grabber", grabberFilter) ||
        FAILED(grabberFilter->QueryInterface(IID_ISampleGrabber, grabber.AsVoid())) ||
        !AddFilter(pGraph, CLSID_NullRenderer, L"Null Renderer", renderer))
        return false;
    AM_MEDIA_TYPE mt = {};
    mt.majortype = MEDIATYPE_Video;
    grabber->SetMediaType(&mt);
    grabber->SetBufferSamples(FALSE);
    grabber->SetCallback(pCounter, 0);
    return SUCCEEDED(builder->RenderStream(nullptr, nullptr, source.Get(), grabberFilter.Get(), renderer.Get()));
}

// Cut to its first frame, the stream ends soon after a run; waits for that end.
void RunOut(IMediaSeeking* pSeeking, IMediaControl* pControl, IMediaEvent* pEvent) {
    LONGLONG llStart = 0;
    LONGLONG llStop = kRunOutStop;
    long nCode;
    if (SUCCEEDED(pSeeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, &llStop,
                                         AM_SEEKING_AbsolutePositioning)) &&
        SUCCEEDED(pControl->Run()))
        pEvent->WaitForCompletion(kRunOutWaitMs, &nCode);
    pControl->Stop();
}

bool OneRun(LPCWSTR pszVideo, LONGLONG llSeek, long nSamples) {
    SampleCounter counter(nSamples);
    ComPtr<IGraphBuilder> graph;
    ComPtr<ISampleGrabber> grabber;
    ComPtr<IMediaControl> control;
    ComPtr<IMediaSeeking> seeking;
    ComPtr<IMediaEvent> events;
    ComPtr<IMediaFilter> clock;
    if (FAILED(
            ::CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder, graph.AsVoid())) ||
        !Build(pszVideo, graph.Get(), &counter, grabber) ||
        FAILED(graph->QueryInterface(IID_IMediaControl, control.AsVoid())) ||
        FAILED(graph->QueryInterface(IID_IMediaSeeking, seeking.AsVoid())) ||
        FAILED(graph->QueryInterface(IID_IMediaEvent, events.AsVoid())) ||
        FAILED(graph->QueryInterface(IID_IMediaFilter, clock.AsVoid())))
        return false;
    clock->SetSyncSource(nullptr);
    bool bCounted =
        SUCCEEDED(seeking->SetPositions(&llSeek, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning)) &&
        SUCCEEDED(control->Run()) && counter.Wait(kSamplesWaitMs);
    control->Stop();
    if (bCounted) RunOut(seeking.Get(), control.Get(), events.Get());
    // The counter goes with this frame: the grabber must not call it any more.
    grabber->SetCallback(nullptr, 0);
    return bCounted;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        std::fwprintf(stderr, L"usage: bare_snapshot_graph_bench VIDEO SEEK_100NS SAMPLES RUNS\n");
        return 2;
    }
    const LONGLONG llSeek = std::wcstoll(argv[2], nullptr, 10);
    const long nSamples = std::wcstol(argv[3], nullptr, 10);
    const int nRuns = std::wcstol(argv[4], nullptr, 10);
    for (int i = 0; i < nRuns; ++i) {
        bool bDone = false;
        std::thread worker([&] {
            ComApartment com(COINIT_MULTITHREADED);
            bDone = OneRun(argv[1], llSeek, nSamples);
        });
        worker.join();
        if (!bDone) {
            std::fwprintf(stderr, L"run %d failed\n", i + 1);
            return 1;
        }
        PROCESS_MEMORY_COUNTERS memory = {};
        memory.cb = sizeof(memory);
        ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof(memory));
        std::wprintf(L"%.1f\t%.1f\n", double(memory.PeakWorkingSetSize) / 1048576.0,
                     double(memory.WorkingSetSize) / 1048576.0);
        std::fflush(stdout);
    }
    return 0;
}
