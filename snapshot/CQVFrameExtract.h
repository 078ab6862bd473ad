// Takes a run of consecutive decoded frames out of a video file through a DirectShow graph
// (source, decoders, a Sample Grabber accepting only RGB24 video, a Null Renderer), starting at
// a media time, and hands each frame to a callback on the graph's streaming thread.
#pragma once
#include <windows.h>
// dshow.h pulls in strsafe.h, which otherwise hides the C library's wide printf functions
// from every file that includes this one (std::to_wstring among their users).
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>
#include <qedit.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "AbortFlag.h"
#include "ComApartment.h"
#include "ComPtr.h"
#include "FrameClock.h"
#include "FrameTimeline.h"
#include "Rgb24Converter.h"
#include "ScopedHandle.h"

// Pixel bytes of one frame (valid only during the call), their count, and the owner's value.
typedef void (*FRAME_CALLBACK)(BYTE* pBits, long nBytes, void* pUser);

class CQVFrameExtract {
public:
    CQVFrameExtract();
    ~CQVFrameExtract();
    CQVFrameExtract(const CQVFrameExtract&) = delete;
    CQVFrameExtract& operator=(const CQVFrameExtract&) = delete;

    HRESULT OpenFile(LPCWSTR pszPath);
    HRESULT GetVideoSize(int* pnWidth, int* pnHeight);
    // Returns when the run is over: nCount frames delivered, the stream ended, an error or an abort.
    HRESULT ExtractFrames(LONGLONG llStart, int nCount, FRAME_CALLBACK pfnCallback, void* pUser);
    // Any thread, any time, for good: the step in progress (index walk, graph build, seek, run)
    // ends at its next look at the abort, and every later call fails with E_ABORT. A run stops
    // at once, after the sample in hand.
    HRESULT AbortCapture();
    HRESULT SampleCBEvent(double SampleTime, IMediaSample* pSample);

    // With this set, frames the graph hands over in the decoder's own layout reach the callback
    // unconverted (half the bytes of RGB24 for 4:2:0), and the owner converts them with
    // DecodedFormat() off the streaming thread. Set before ExtractFrames.
    void DeliverDecodedFrames(bool bDecoded) { m_bDeliverDecoded = bDecoded; }
    // After OpenFile: how frames delivered that way become RGB24; null when they already are.
    const Rgb24Converter* DecodedFormat() const { return m_converter.IsStarted() ? &m_converter : nullptr; }

    BOOL ReadAviIndex(LPCWSTR pszPath);
    // The same for an MP4/M4V/MOV file, from its video track's sample tables.
    BOOL ReadMp4Tables(LPCWSTR pszPath);
    BOOL FindKeyFrame(DWORD nFrame, DWORD* pnKey) const;
    // Releases the graph; the owner calls it on the thread that built the graph, before that
    // thread leaves COM.
    void Reset();
    // The same, the graph run out and released on a thread of its own: returns at once. Only
    // for a graph built in the multithreaded apartment.
    void ResetInBackground();

    // Where the trace lines go; nowhere (null) unless a test listens.
    typedef void(WINAPI* TraceSink)(LPCWSTR pszLine);
    static void SetTraceSink(TraceSink pfnSink);

private:
    static void TraceLine(LPCWSTR pszFormat, ...);
    HRESULT BuildGraph(LPCWSTR pszPath, const GUID& subtype);
    HRESULT RenderThroughGrabber();
    bool ReadConnectedFormat();
    HRESULT FinishGraph();
    void ForgetFile();
    void ReleaseGraph();
    // Clears what the graph told; true when its stream is to be run out before it goes.
    bool ForgetGraph();
    void Deliver(BYTE* pBits, long nBytes);
    LONGLONG FindSeekPosition(IMediaSeeking* pSeeking, LONGLONG llStart);
    bool MediaTimeToFrame(IMediaSeeking* pSeeking, bool bFrameFormat, LONGLONG llTime, LONGLONG* pllFrame) const;
    bool FrameToMediaTime(IMediaSeeking* pSeeking, bool bFrameFormat, LONGLONG llFrame, LONGLONG* pllTime) const;
    FrameClock Clock() const;
    HRESULT WaitForEnd(IMediaControl* pControl, IMediaEvent* pEvent);
    HRESULT EndRun(HRESULT hr);

    // First in, last out: COM stays initialised until every interface below is released.
    ComApartment m_com;

    // Shared between threads; each lives as long as this object unless said otherwise.
    // Written by the running thread and by AbortCapture, read on the streaming thread.
    std::atomic<bool> m_bRunning{false};
    // Set by AbortCapture on any thread and never cleared. Shared with the graph's abortable
    // source, which may be released after this object is gone.
    const AbortFlag m_pAborted;
    // The abort flag's waitable twin, waited for by the running thread.
    ScopedHandle m_hAbortEvent;
    // Set by the streaming thread once the run has its frames, waited for by the running thread.
    ScopedHandle m_hDoneEvent;
    // Held while a sample is handled, so that a run ends only after the sample in hand.
    std::mutex m_deliverMutex;
    // Set by the owner before a run, then the streaming thread's until the run ends.
    DWORD m_nOffset = 0;
    int m_nFramesLeft = 0;
    FRAME_CALLBACK m_pfnCallback = nullptr;
    void* m_pUser = nullptr;
    bool m_bDeliverDecoded = false;
    // Started by OpenFile when the grabber takes the decoder's own format rather than RGB24; the
    // streaming thread converts with it during a run, the owner copies it before one.
    Rgb24Converter m_converter;

    // The rest is the owner's alone: the thread that opens, runs and resets.
    BOOL m_bOpened = FALSE;
    BOOL m_bAviIndex = FALSE;
    // ReadMp4Tables succeeded: frame-accurate seeking with the frame times from m_mp4Timeline.
    BOOL m_bMp4Tables = FALSE;
    FrameTimeline m_mp4Timeline;
    int m_nHeight = 0;
    int m_nWidth = 0;
    std::vector<uint32_t> m_keyFrames;
    DWORD m_nTotalFrames = 0;
    // Frame numbers where the graph cannot convert times itself: the file's own rate (the video
    // stream header's, else the main header's), else the connected format's AvgTimePerFrame.
    FrameClock m_fileClock;
    LONGLONG m_llAvgTimePerFrame = 0;
    // The levels of the decoder's samples, from the file's compression code.
    Rgb24Converter::Range m_sampleRange = Rgb24Converter::Range::Limited;
    // Until ResetInBackground hands them to a release on a thread of its own.
    ComPtr<IGraphBuilder> m_pGraph;
    ComPtr<ICaptureGraphBuilder2> m_pBuilder;
    ComPtr<IBaseFilter> m_pSource;
    ComPtr<IBaseFilter> m_pGrabberFilter;
    ComPtr<IBaseFilter> m_pNullRenderer;
    ComPtr<IBaseFilter> m_pDecoder;
};
