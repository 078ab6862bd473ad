// A snapshot graph on its way out. Its stream is cut to its first frame and run to that end
// (the platform's decoding splitter keeps the frames it decoded, for good, unless the stream has
// ended when the graph stops), then its filters and the graph are released. That is done where
// the owner asks, or on a thread of its own, off the owner's path.
#pragma once
#include <windows.h>
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>

#include "ComPtr.h"

class GraphRelease {
public:
    // Takes the references out of the owner's members, which are left empty. With bRunOut clear
    // (no video connected, or reads aborted) the stream is not run.
    GraphRelease(ComPtr<IGraphBuilder>& graph, ComPtr<ICaptureGraphBuilder2>& builder, ComPtr<IBaseFilter>& source,
                 ComPtr<IBaseFilter>& grabber, ComPtr<IBaseFilter>& renderer, ComPtr<IBaseFilter>& decoder,
                 bool bRunOut);
    ~GraphRelease() { Finish(); }
    GraphRelease(const GraphRelease&) = delete;
    GraphRelease& operator=(const GraphRelease&) = delete;

    // On the calling thread, in the graph's apartment.
    void Finish();
    // On a new thread in the multithreaded apartment, for a graph made there; that thread owns
    // pRelease from here on, deletes it and keeps this module loaded until it is done. Here and
    // now when no thread can be started.
    static void FinishInBackground(GraphRelease* pRelease);

private:
    static DWORD WINAPI ThreadProc(LPVOID pParam);
    void RunOut();

    ComPtr<IGraphBuilder> m_pGraph;
    ComPtr<ICaptureGraphBuilder2> m_pBuilder;
    ComPtr<IBaseFilter> m_pSource;
    ComPtr<IBaseFilter> m_pGrabber;
    ComPtr<IBaseFilter> m_pRenderer;
    ComPtr<IBaseFilter> m_pDecoder;
    bool m_bRunOut;
};
