#include "GraphRelease.h"

#include <qedit.h>

#include <memory>

#include "ScopedHandle.h"
#include "ScopedLibrary.h"

namespace {

// Cut to its first frame, a stream ends after one decoded frame (about 50 ms at 1080p under
// Wine); sent to its end instead, the decoder first decodes from the last key frame on, and the
// graph's stop then waits for that. A stream that reports no end goes all the same.
constexpr long kRunOutWaitMs = 250;

struct ThreadStart {
    GraphRelease* pRelease;
    HANDLE hInApartment;
    HMODULE hModule;
};

}  // namespace

GraphRelease::GraphRelease(ComPtr<IGraphBuilder>& graph, ComPtr<ICaptureGraphBuilder2>& builder,
                           ComPtr<IBaseFilter>& source, ComPtr<IBaseFilter>& grabber, ComPtr<IBaseFilter>& renderer,
                           ComPtr<IBaseFilter>& decoder, bool bRunOut)
    : m_bRunOut(bRunOut && graph) {
    m_pGraph.Attach(graph.Detach());
    m_pBuilder.Attach(builder.Detach());
    m_pSource.Attach(source.Detach());
    m_pGrabber.Attach(grabber.Detach());
    m_pRenderer.Attach(renderer.Detach());
    m_pDecoder.Attach(decoder.Detach());
}

void GraphRelease::Finish() {
    if (m_bRunOut) RunOut();
    m_bRunOut = false;
    m_pDecoder.Reset();
    m_pRenderer.Reset();
    m_pGrabber.Reset();
    m_pSource.Reset();
    m_pBuilder.Reset();
    m_pGraph.Reset();
}

void GraphRelease::RunOut() {
    ComPtr<ISampleGrabber> pGrabber;
    ComPtr<IMediaSeeking> pSeeking;
    ComPtr<IMediaControl> pControl;
    ComPtr<IMediaEvent> pEvent;
    if (!m_pGrabber || FAILED(m_pGrabber->QueryInterface(IID_ISampleGrabber, pGrabber.AsVoid())) ||
        FAILED(m_pGraph->QueryInterface(IID_IMediaSeeking, pSeeking.AsVoid())) ||
        FAILED(m_pGraph->QueryInterface(IID_IMediaControl, pControl.AsVoid())) ||
        FAILED(m_pGraph->QueryInterface(IID_IMediaEvent, pEvent.AsVoid())))
        return;
    // The frame of the run-out reaches nobody: its owner may be gone.
    pGrabber->SetCallback(nullptr, 0);
    LONGLONG llStart = 0, llStop = 1;
    pSeeking->SetTimeFormat(&TIME_FORMAT_MEDIA_TIME);
    if (SUCCEEDED(pSeeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, &llStop,
                                         AM_SEEKING_AbsolutePositioning)) &&
        SUCCEEDED(pControl->Run())) {
        // Returns with the stream's end.
        long nCode;
        pEvent->WaitForCompletion(kRunOutWaitMs, &nCode);
    }
    pControl->Stop();
}

void GraphRelease::FinishInBackground(GraphRelease* pRelease) {
    std::unique_ptr<GraphRelease> release(pRelease);
    ScopedHandle hInApartment(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ScopedLibrary module;
    if (!hInApartment.IsValid() ||
        !::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                              reinterpret_cast<LPCWSTR>(&GraphRelease::ThreadProc), module.Out())) {
        return;
    }
    ThreadStart start = {pRelease, hInApartment.Get(), module.Get()};
    ScopedHandle hThread(::CreateThread(nullptr, 0, &GraphRelease::ThreadProc, &start, 0, nullptr));
    if (!hThread.IsValid()) return;
    // The thread has the graph and its own reference to our module now.
    release.release();
    module.Release();
    // The apartment the graph was made in lasts while the new thread is in it: the caller may
    // leave it now.
    ::WaitForSingleObject(hInApartment.Get(), INFINITE);
}

DWORD WINAPI GraphRelease::ThreadProc(LPVOID pParam) {
    const ThreadStart start = *static_cast<ThreadStart*>(pParam);
    const HRESULT hrCom = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    ::SetEvent(start.hInApartment);
    delete start.pRelease;
    if (SUCCEEDED(hrCom)) ::CoUninitialize();
    ::FreeLibraryAndExitThread(start.hModule, 0);
}
