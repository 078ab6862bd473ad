// A snapshot graph let go on a thread of its own: its stream is cut to its first frame and run
// out there, the owner's callback hears nothing of it, and every reference the release took goes.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AviFixture.h"
#include "ComApartment.h"
#include "SnapTestFiles.h"
#include "snapshot/GraphRelease.h"
// After the graph's headers, which it needs.
#include <qedit.h>

EXTERN_C const CLSID CLSID_SampleGrabber;
EXTERN_C const CLSID CLSID_NullRenderer;

namespace {

constexpr LONGLONG kFrameTime = 400000;  // 25 frames per second

class CountingCallback final : public ISampleGrabberCB {
public:
    std::atomic<int> samples{0};
    std::atomic<ULONG> refs{1};

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (riid != IID_IUnknown && riid != IID_ISampleGrabberCB) return E_NOINTERFACE;
        *ppv = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    STDMETHODIMP SampleCB(double, IMediaSample*) override {
        ++samples;
        return S_OK;
    }
    STDMETHODIMP BufferCB(double, BYTE*, long) override { return E_NOTIMPL; }
};

// The references a graph has besides ours, after an AddRef and a Release of our own.
ULONG OtherReferences(IUnknown* p) {
    p->AddRef();
    return p->Release() - 1;
}

}  // namespace

TEST(GraphReleaseTest, AGraphStoppedMidStreamIsRunOutAndReleasedBehindItsOwner) {
    SnapTestFiles files;
    AviFixture video;
    video.frames = 100;
    const std::wstring path = files.Write(L"clip.avi", video.Bytes());
    // The owner's side, in the multithreaded apartment as the dialog's worker has it.
    std::thread([&] {
        ComApartment com(COINIT_MULTITHREADED);
        ComPtr<IGraphBuilder> graph;
        ComPtr<ICaptureGraphBuilder2> builder;
        ComPtr<IBaseFilter> source, grabber, renderer, decoder;
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_ALL, IID_IGraphBuilder, graph.AsVoid()));
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_ALL, IID_ICaptureGraphBuilder2,
                                         builder.AsVoid()));
        builder->SetFiltergraph(graph.Get());
        ASSERT_EQ(S_OK, graph->AddSourceFilter(path.c_str(), nullptr, &source));
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_SampleGrabber, nullptr, CLSCTX_ALL, IID_IBaseFilter, grabber.AsVoid()));
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_NullRenderer, nullptr, CLSCTX_ALL, IID_IBaseFilter, renderer.AsVoid()));
        graph->AddFilter(grabber.Get(), L"Sample Grabber");
        graph->AddFilter(renderer.Get(), L"Null Renderer");
        ComPtr<ISampleGrabber> sampleGrabber;
        grabber->QueryInterface(IID_ISampleGrabber, sampleGrabber.AsVoid());
        AM_MEDIA_TYPE mt = {};
        mt.majortype = MEDIATYPE_Video;
        mt.subtype = MEDIASUBTYPE_RGB24;
        sampleGrabber->SetMediaType(&mt);
        ASSERT_TRUE(SUCCEEDED(builder->RenderStream(nullptr, nullptr, source.Get(), grabber.Get(), renderer.Get())));
        ComPtr<IMediaFilter> mediaFilter;
        graph->QueryInterface(IID_IMediaFilter, mediaFilter.AsVoid());
        mediaFilter->SetSyncSource(nullptr);
        mediaFilter.Reset();
        CountingCallback callback;
        sampleGrabber->SetCallback(&callback, 0);
        sampleGrabber.Reset();

        // A run from frame 20, stopped with frames still in the stream.
        ComPtr<IMediaSeeking> seeking;
        ComPtr<IMediaControl> control;
        graph->QueryInterface(IID_IMediaSeeking, seeking.AsVoid());
        graph->QueryInterface(IID_IMediaControl, control.AsVoid());
        LONGLONG llStart = 20 * kFrameTime;
        seeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
        ASSERT_TRUE(SUCCEEDED(control->Run()));
        for (int i = 0; i < 500 && callback.samples < 5; ++i) Sleep(10);
        control->Stop();
        ASSERT_GE(callback.samples, 5);
        const int nSamples = callback.samples;

        // Ours from here on: the graph itself, to watch it.
        IGraphBuilder* pGraph = graph.Get();
        pGraph->AddRef();
        GraphRelease::FinishInBackground(
            new GraphRelease(graph, builder, source, grabber, renderer, decoder, /*bRunOut=*/true));
        EXPECT_FALSE(graph || builder || source || grabber || renderer);
        for (int i = 0; i < 1000 && OtherReferences(pGraph) > 2; ++i) Sleep(10);
        // Left: ours and those of the two interfaces kept here.
        EXPECT_EQ(2u, OtherReferences(pGraph));
        EXPECT_EQ(nSamples, callback.samples) << "the run-out's frame reached the owner's callback";
        EXPECT_EQ(1u, callback.refs.load()) << "the grabber still holds the owner's callback";
        LONGLONG llPosition = -1;
        seeking->GetCurrentPosition(&llPosition);
        EXPECT_LT(llPosition, kFrameTime) << "the stream was not cut to its first frame";
        seeking.Reset();
        control.Reset();
        EXPECT_EQ(0u, pGraph->Release());
    }).join();
}
