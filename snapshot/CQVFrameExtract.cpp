#include "CQVFrameExtract.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <new>

#include "AbortableFileSource.h"
#include "AviIndexReader.h"
#include "AviLayoutCheck.h"
#include "FileByteSource.h"
#include "GraphRelease.h"
#include "Mp4SampleTableReader.h"
#include "SampleGrabberCallback.h"
#include "ScopedMediaType.h"

// In libstrmiids but in no header.
EXTERN_C const CLSID CLSID_SampleGrabber;
EXTERN_C const CLSID CLSID_NullRenderer;

namespace {

// An outside H.264 decoder filter; where it is not installed its creation fails and the graph
// uses whatever decoder the platform finds.
const CLSID kClsidH264Decoder = {0xFAAD2DBC, 0x6126, 0x469A, {0xB0, 0xA8, 0xBB, 0x9E, 0xF1, 0x78, 0x21, 0x21}};

// Nowhere by default: the debug output costs about 17 us a line under Wine, and a run that skips
// a few hundred frames writes two lines for each.
std::atomic<CQVFrameExtract::TraceSink> g_pfnTraceSink{nullptr};

// A value no conversion yields: some graphs report S_OK from ConvertTimeFormat without
// writing the result.
constexpr LONGLONG kUnwritten = LONGLONG(0x8000000000000001ULL);

// The graph's own conversion, counted only when it really wrote a value.
bool ConvertWritten(IMediaSeeking* pSeeking, const GUID& target, LONGLONG llSource, const GUID& source,
                    LONGLONG* pllTarget) {
    LONGLONG llValue = kUnwritten;
    if (pSeeking->ConvertTimeFormat(&llValue, &target, llSource, &source) != S_OK || llValue == kUnwritten)
        return false;
    *pllTarget = llValue;
    return true;
}

// YUV subtypes are FourCC codes on a fixed GUID base.
bool IsFourCC(const GUID& subtype, const char (&fourcc)[5]) {
    const GUID base = {0, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
    const DWORD code = DWORD(BYTE(fourcc[0])) | DWORD(BYTE(fourcc[1])) << 8 | DWORD(BYTE(fourcc[2])) << 16 |
                       DWORD(BYTE(fourcc[3])) << 24;
    return subtype.Data1 == code && subtype.Data2 == base.Data2 && subtype.Data3 == base.Data3 &&
           std::memcmp(subtype.Data4, base.Data4, sizeof base.Data4) == 0;
}

// The layouts the converter reads; false for any other subtype.
bool ConvertibleLayout(const GUID& subtype, Rgb24Converter::Layout* pLayout) {
    using Layout = Rgb24Converter::Layout;
    if (IsFourCC(subtype, "I420") || IsFourCC(subtype, "IYUV"))
        *pLayout = Layout::I420;
    else if (IsFourCC(subtype, "YV12"))
        *pLayout = Layout::YV12;
    else if (IsFourCC(subtype, "NV12"))
        *pLayout = Layout::NV12;
    else if (IsFourCC(subtype, "YUY2"))
        *pLayout = Layout::YUY2;
    else if (IsFourCC(subtype, "UYVY"))
        *pLayout = Layout::UYVY;
    else if (subtype == MEDIASUBTYPE_RGB32)
        *pLayout = Layout::RGB32;
    else
        return false;
    return true;
}

// A file the platform's graph building would grind through for minutes, beyond the reach of
// Cancel, is refused here. A file that cannot be opened is left to the graph's own failure.
bool LayoutRefused(LPCWSTR pszPath, const std::atomic<bool>& bAbort) {
    FileByteSource file(pszPath);
    return file.IsOpen() && !AviLayoutCheck(file, &bAbort).LooksPlayable();
}

// An AVI file is read through a source whose reads fail once aborted, so that a parser grinding
// through it inside the graph building gives up; other files go to the platform's own source.
HRESULT AddSource(IGraphBuilder* pGraph, LPCWSTR pszPath, const AbortFlag& pAbort, IBaseFilter** ppSource) {
    FileByteSource file(pszPath);
    uint8_t header[12] = {};
    const bool bAvi = file.IsOpen() && file.Read(header, sizeof header) == sizeof header &&
                      std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "AVI ", 4) == 0;
    if (!bAvi) return pGraph->AddSourceFilter(pszPath, nullptr, ppSource);
    HRESULT hr = AbortableFileSource::Create(pszPath, pAbort, ppSource);
    if (SUCCEEDED(hr)) hr = pGraph->AddFilter(*ppSource, pszPath);
    return hr;
}

}  // namespace

CQVFrameExtract::CQVFrameExtract()
    : m_com(COINIT_APARTMENTTHREADED),
      m_pAborted(std::make_shared<std::atomic<bool>>(false)),
      m_hAbortEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CQVFrameExtract::~CQVFrameExtract() { Reset(); }

void CQVFrameExtract::SetTraceSink(TraceSink pfnSink) { g_pfnTraceSink = pfnSink; }

void CQVFrameExtract::TraceLine(LPCWSTR pszFormat, ...) {
    const TraceSink pfnSink = g_pfnTraceSink.load();
    if (!pfnSink) return;
    wchar_t szLine[128];
    va_list args;
    va_start(args, pszFormat);
    const int n = std::vswprintf(szLine, sizeof szLine / sizeof szLine[0], pszFormat, args);
    va_end(args);
    if (n >= 0) pfnSink(szLine);
}

void CQVFrameExtract::Reset() {
    ForgetFile();
    ReleaseGraph();
}

void CQVFrameExtract::ResetInBackground() {
    ForgetFile();
    GraphRelease* pRelease = new (std::nothrow)
        GraphRelease(m_pGraph, m_pBuilder, m_pSource, m_pGrabberFilter, m_pNullRenderer, m_pDecoder, ForgetGraph());
    if (pRelease) {
        GraphRelease::FinishInBackground(pRelease);
    } else {
        ReleaseGraph();
    }
}

void CQVFrameExtract::ForgetFile() {
    m_keyFrames.clear();
    m_mp4Timeline = FrameTimeline();
    m_nTotalFrames = 0;
    m_fileClock = FrameClock();
    m_sampleRange = Rgb24Converter::Range::Limited;
    m_bOpened = FALSE;
}

void CQVFrameExtract::ReleaseGraph() {
    GraphRelease(m_pGraph, m_pBuilder, m_pSource, m_pGrabberFilter, m_pNullRenderer, m_pDecoder, ForgetGraph())
        .Finish();
}

bool CQVFrameExtract::ForgetGraph() {
    // Only a graph whose video got connected has decoded frames to keep; an aborted source can
    // no longer be read.
    const bool bRunOut = m_pGraph && m_nWidth > 0 && !*m_pAborted;
    m_nWidth = 0;
    m_nHeight = 0;
    m_llAvgTimePerFrame = 0;
    m_converter = Rgb24Converter();
    return bRunOut;
}

BOOL CQVFrameExtract::ReadAviIndex(LPCWSTR pszPath) {
    m_keyFrames.clear();
    m_nTotalFrames = 0;
    m_fileClock = FrameClock();
    m_sampleRange = Rgb24Converter::Range::Limited;
    FileByteSource file(pszPath);
    if (!file.IsOpen()) return FALSE;
    AviIndexReader reader(file, m_pAborted.get());
    try {
        if (!reader.Read()) return FALSE;
        m_keyFrames.assign(reader.KeyFrames().begin(), reader.KeyFrames().end());
    } catch (const std::bad_alloc&) {
        m_keyFrames.clear();
        return FALSE;
    }
    m_nTotalFrames = reader.TotalFrames();
    // The file's own rate first: the splitter times the frames by it, while a decoder's figure
    // may come from its stream's own timing.
    m_fileClock = FrameClock(reader.VideoRate(), reader.VideoScale());
    if (!m_fileClock.IsSet()) m_fileClock = FrameClock(1000000, reader.MicroSecPerFrame());
    // The decoder hands over JPEG samples in their own full range, in a format that does not say so.
    m_sampleRange = Rgb24Converter::RangeOfCompression(reader.VideoCompression());
    // One line for the list, one for the key frame a run starts from: a line per entry made
    // opening a long file take seconds.
    TraceLine(L"Total Key Frames = %d", int(m_keyFrames.size()));
    return TRUE;
}

BOOL CQVFrameExtract::ReadMp4Tables(LPCWSTR pszPath) {
    m_keyFrames.clear();
    m_mp4Timeline = FrameTimeline();
    m_nTotalFrames = 0;
    FileByteSource file(pszPath);
    Mp4SampleTableReader reader(file, m_pAborted.get());
    if (!file.IsOpen() || !reader.Read()) return FALSE;
    m_nTotalFrames = reader.TotalFrames();
    m_keyFrames = reader.TakeKeyFrames();
    m_mp4Timeline = FrameTimeline(reader.TakeFrameTimes());
    TraceLine(L"Total Key Frames = %d", int(m_keyFrames.size()));
    return TRUE;
}

BOOL CQVFrameExtract::FindKeyFrame(DWORD nFrame, DWORD* pnKey) const {
    if (m_keyFrames.empty() || nFrame >= m_nTotalFrames) return FALSE;
    auto it = std::lower_bound(m_keyFrames.begin(), m_keyFrames.end(), nFrame);
    if (it == m_keyFrames.end() || *it > nFrame) {
        if (it == m_keyFrames.begin()) return FALSE;
        --it;
    }
    *pnKey = *it;
    return TRUE;
}

HRESULT CQVFrameExtract::OpenFile(LPCWSTR pszPath) {
    if (m_bRunning) return VFW_E_WRONG_STATE;
    Reset();
    if (*m_pAborted) return E_ABORT;
    if (LayoutRefused(pszPath, *m_pAborted)) return *m_pAborted ? E_ABORT : VFW_E_INVALID_FILE_FORMAT;
    m_bAviIndex = ReadAviIndex(pszPath);
    m_bMp4Tables = !m_bAviIndex && ReadMp4Tables(pszPath);
    if (*m_pAborted) return E_ABORT;
    HRESULT hr = E_FAIL;
    // For AVI and MP4 files the grabber takes the decoder's own format: the frames skipped after a
    // key frame cost no colour conversion, and the delivered ones are converted where the owner
    // chooses (off the streaming thread) or here. RGB24 from the decoder would cost most of the run.
    if (m_bAviIndex || m_bMp4Tables) {
        hr = BuildGraph(pszPath, GUID_NULL);
        if (SUCCEEDED(hr) && !ReadConnectedFormat()) hr = E_FAIL;
        if (FAILED(hr)) ReleaseGraph();
    }
    if (*m_pAborted) return E_ABORT;
    if (FAILED(hr)) {
        // A build that failed as its reads were aborted counts as aborted.
        if (FAILED(hr = BuildGraph(pszPath, MEDIASUBTYPE_RGB24))) return *m_pAborted ? E_ABORT : hr;
        ReadConnectedFormat();
    }
    if (FAILED(hr = FinishGraph())) return hr;
    if (*m_pAborted) return E_ABORT;
    m_bOpened = TRUE;
    return S_OK;
}

HRESULT CQVFrameExtract::BuildGraph(LPCWSTR pszPath, const GUID& subtype) {
    HRESULT hr = ::CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_ALL, IID_IGraphBuilder, m_pGraph.AsVoid());
    if (FAILED(hr)) return hr;
    hr = ::CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_ALL, IID_ICaptureGraphBuilder2,
                            m_pBuilder.AsVoid());
    if (FAILED(hr)) return hr;
    if (FAILED(hr = m_pBuilder->SetFiltergraph(m_pGraph.Get()))) return hr;
    if (FAILED(hr = AddSource(m_pGraph.Get(), pszPath, m_pAborted, &m_pSource))) return hr;

    hr = ::CoCreateInstance(CLSID_SampleGrabber, nullptr, CLSCTX_ALL, IID_IBaseFilter, m_pGrabberFilter.AsVoid());
    if (FAILED(hr)) return hr;
    if (FAILED(hr = m_pGraph->AddFilter(m_pGrabberFilter.Get(), L"Sample Grabber"))) return hr;
    ComPtr<ISampleGrabber> pGrabber;
    if (FAILED(m_pGrabberFilter->QueryInterface(IID_ISampleGrabber, pGrabber.AsVoid()))) return VFW_E_NO_INTERFACE;
    AM_MEDIA_TYPE mt = {};
    mt.majortype = MEDIATYPE_Video;
    mt.subtype = subtype;
    mt.formattype = GUID_NULL;
    pGrabber->SetMediaType(&mt);
    // Frames are read in the callback: a kept copy of every sample, skipped ones too, would only
    // cost a frame's copy each.
    pGrabber->SetBufferSamples(FALSE);

    hr = ::CoCreateInstance(CLSID_NullRenderer, nullptr, CLSCTX_ALL, IID_IBaseFilter, m_pNullRenderer.AsVoid());
    if (FAILED(hr)) return hr;
    if (FAILED(hr = m_pGraph->AddFilter(m_pNullRenderer.Get(), L"Null Renderer"))) return hr;
    if (m_bAviIndex &&
        SUCCEEDED(::CoCreateInstance(kClsidH264Decoder, nullptr, CLSCTX_ALL, IID_IBaseFilter, m_pDecoder.AsVoid()))) {
        m_pGraph->AddFilter(m_pDecoder.Get(), L"HDX4 H.264 Decoder");
    }
    if (FAILED(hr = RenderThroughGrabber())) return hr;

    ComPtr<IMediaFilter> pMediaFilter;
    if (FAILED(m_pGraph->QueryInterface(IID_IMediaFilter, pMediaFilter.AsVoid()))) return VFW_E_NO_INTERFACE;
    pMediaFilter->SetSyncSource(nullptr);
    return S_OK;
}

HRESULT CQVFrameExtract::FinishGraph() {
    ComPtr<IMediaSeeking> pSeeking;
    if (FAILED(m_pGraph->QueryInterface(IID_IMediaSeeking, pSeeking.AsVoid()))) return VFW_E_NO_INTERFACE;
    LONGLONG llDuration = 0;
    HRESULT hr = pSeeking->GetDuration(&llDuration);
    if (FAILED(hr)) return hr;
    ComPtr<ISampleGrabber> pGrabber;
    if (FAILED(m_pGrabberFilter->QueryInterface(IID_ISampleGrabber, pGrabber.AsVoid()))) return VFW_E_NO_INTERFACE;
    ComPtr<ISampleGrabberCB> pCallback;
    pCallback.Attach(new (std::nothrow) SampleGrabberCallback(this));
    if (!pCallback) return E_OUTOFMEMORY;
    // The grabber takes its own reference; ours goes at the end of this scope either way.
    return pGrabber->SetCallback(pCallback.Get(), 0);
}

HRESULT CQVFrameExtract::RenderThroughGrabber() {
    const GUID* pType = m_bAviIndex ? nullptr : &MEDIATYPE_Video;
    HRESULT hr =
        m_pBuilder->RenderStream(nullptr, pType, m_pSource.Get(), m_pGrabberFilter.Get(), m_pNullRenderer.Get());
    // A File Source followed by a parser has only a stream pin: no pin of the video type is
    // found (E_INVALIDARG, nothing connected) and the untyped search finds the video stream.
    if (hr == E_INVALIDARG && pType) {
        hr = m_pBuilder->RenderStream(nullptr, nullptr, m_pSource.Get(), m_pGrabberFilter.Get(), m_pNullRenderer.Get());
    }
    return hr;
}

// True when the frames can be handed over as RGB24: they are, or the converter takes them.
bool CQVFrameExtract::ReadConnectedFormat() {
    ComPtr<IEnumPins> pEnum;
    ComPtr<IPin> pPin;
    if (FAILED(m_pGrabberFilter->EnumPins(&pEnum)) || pEnum->Next(1, &pPin, nullptr) != S_OK) return false;
    ScopedMediaType connected;
    if (FAILED(pPin->ConnectionMediaType(connected.Out()))) return false;
    const AM_MEDIA_TYPE& mt = connected.Get();
    bool bUsable = false;
    if (mt.formattype == FORMAT_VideoInfo && mt.cbFormat >= sizeof(VIDEOINFOHEADER) && mt.pbFormat) {
        const VIDEOINFOHEADER* pVih = reinterpret_cast<const VIDEOINFOHEADER*>(mt.pbFormat);
        m_nWidth = pVih->bmiHeader.biWidth;
        m_nHeight = pVih->bmiHeader.biHeight;
        m_llAvgTimePerFrame = pVih->AvgTimePerFrame;
        Rgb24Converter::Layout layout;
        if (mt.subtype == MEDIASUBTYPE_RGB24) {
            bUsable = true;
        } else if (ConvertibleLayout(mt.subtype, &layout) &&
                   m_converter.Start(layout, m_nWidth, m_nHeight, m_sampleRange)) {
            m_nHeight = m_converter.Height();
            bUsable = true;
        }
    }
    return bUsable;
}

HRESULT CQVFrameExtract::GetVideoSize(int* pnWidth, int* pnHeight) {
    if (!m_bOpened || !pnWidth || !pnHeight) return VFW_E_NOT_CONNECTED;
    *pnWidth = m_nWidth;
    *pnHeight = m_nHeight;
    return S_OK;
}

FrameClock CQVFrameExtract::Clock() const {
    return m_fileClock.IsSet() ? m_fileClock : FrameClock::OfFrameTime(m_llAvgTimePerFrame);
}

bool CQVFrameExtract::MediaTimeToFrame(IMediaSeeking* pSeeking, bool bFrameFormat, LONGLONG llTime,
                                       LONGLONG* pllFrame) const {
    if (m_bMp4Tables) return m_mp4Timeline.FrameAt(llTime, pllFrame);
    if (bFrameFormat && ConvertWritten(pSeeking, TIME_FORMAT_FRAME, llTime, TIME_FORMAT_MEDIA_TIME, pllFrame))
        return true;
    return Clock().FrameAt(llTime, pllFrame);
}

bool CQVFrameExtract::FrameToMediaTime(IMediaSeeking* pSeeking, bool bFrameFormat, LONGLONG llFrame,
                                       LONGLONG* pllTime) const {
    if (m_bMp4Tables) return m_mp4Timeline.SeekTimeOf(llFrame, pllTime);
    if (bFrameFormat && ConvertWritten(pSeeking, TIME_FORMAT_MEDIA_TIME, llFrame, TIME_FORMAT_FRAME, pllTime))
        return true;
    return Clock().SeekTimeOf(llFrame, pllTime);
}

LONGLONG CQVFrameExtract::FindSeekPosition(IMediaSeeking* pSeeking, LONGLONG llStart) {
    m_nOffset = 0;
    if (!m_bAviIndex && !m_bMp4Tables) return llStart;
    const bool bFrameFormat = pSeeking->SetTimeFormat(&TIME_FORMAT_FRAME) == S_OK;
    LONGLONG llFrame = 0;
    DWORD nKey = 0;
    LONGLONG llKeyTime = 0;
    if (!MediaTimeToFrame(pSeeking, bFrameFormat, llStart, &llFrame) || !FindKeyFrame(DWORD(llFrame), &nKey) ||
        !FrameToMediaTime(pSeeking, bFrameFormat, nKey, &llKeyTime)) {
        return llStart;
    }
    m_nOffset = DWORD(llFrame) - nKey;
    const auto nIndex = std::lower_bound(m_keyFrames.begin(), m_keyFrames.end(), nKey) - m_keyFrames.begin();
    TraceLine(L"Key frame %d = %d", int(nIndex), int(nKey));
    return llKeyTime;
}

HRESULT CQVFrameExtract::ExtractFrames(LONGLONG llStart, int nCount, FRAME_CALLBACK pfnCallback, void* pUser) {
    if (m_bRunning) return VFW_E_WRONG_STATE;
    // No count to reach would leave the run going to the end of the file.
    if (nCount < 1) return E_INVALIDARG;
    if (*m_pAborted) return E_ABORT;
    m_pfnCallback = pfnCallback;
    m_pUser = pUser;
    ComPtr<IMediaSeeking> pSeeking;
    ComPtr<IMediaControl> pControl;
    if (!m_pGraph || FAILED(m_pGraph->QueryInterface(IID_IMediaSeeking, pSeeking.AsVoid())) ||
        FAILED(m_pGraph->QueryInterface(IID_IMediaControl, pControl.AsVoid()))) {
        return VFW_E_NO_INTERFACE;
    }
    LONGLONG llPosition = FindSeekPosition(pSeeking.Get(), llStart);
    pSeeking->SetTimeFormat(&TIME_FORMAT_MEDIA_TIME);
    if (pSeeking->SetPositions(&llPosition, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning) !=
        S_OK) {
        return E_NOTIMPL;
    }
    if (*m_pAborted) return E_ABORT;
    m_nFramesLeft = nCount;

    ComPtr<IMediaEvent> pEvent;
    if (FAILED(m_pGraph->QueryInterface(IID_IMediaEvent, pEvent.AsVoid()))) return VFW_E_NO_INTERFACE;
    if (!m_hDoneEvent.IsValid()) m_hDoneEvent.Reset(::CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!m_hDoneEvent.IsValid() || !m_hAbortEvent.IsValid()) return HRESULT_FROM_WIN32(::GetLastError());
    m_bRunning = true;
    const HRESULT hr = pControl->Run();
    if (FAILED(hr)) {
        pControl->Stop();
        m_bRunning = false;
        return hr;
    }
    return WaitForEnd(pControl.Get(), pEvent.Get());
}

HRESULT CQVFrameExtract::WaitForEnd(IMediaControl* pControl, IMediaEvent* pEvent) {
    OAEVENT hGraphEvent = 0;
    pEvent->GetEventHandle(&hGraphEvent);
    // The abort event ends a run that no sample reaches any more (a decoder stuck in a long
    // stretch of the file).
    const HANDLE handles[3] = {m_hDoneEvent.Get(), m_hAbortEvent.Get(), reinterpret_cast<HANDLE>(hGraphEvent)};
    const DWORD nHandles = hGraphEvent ? 3 : 2;
    for (;;) {
        const DWORD nWait = ::WaitForMultipleObjects(nHandles, handles, FALSE, INFINITE);
        if (nWait == WAIT_OBJECT_0 || nWait == WAIT_OBJECT_0 + 1) return EndRun(pControl->Stop());
        if (nWait != WAIT_OBJECT_0 + 2) {
            pControl->Stop();
            return EndRun(HRESULT_FROM_WIN32(::GetLastError()));
        }
        HRESULT hrEnd = S_FALSE;
        long nCode = 0;
        LONG_PTR lParam1 = 0, lParam2 = 0;
        while (SUCCEEDED(pEvent->GetEvent(&nCode, &lParam1, &lParam2, 0))) {
            pEvent->FreeEventParams(nCode, lParam1, lParam2);
            if (nCode == EC_COMPLETE || nCode == EC_USERABORT) hrEnd = S_OK;
            if (nCode == EC_ERRORABORT) hrEnd = E_FAIL;
        }
        if (hrEnd != S_FALSE) {
            pControl->Stop();
            return EndRun(hrEnd);
        }
    }
}

HRESULT CQVFrameExtract::EndRun(HRESULT hr) {
    // The graph has stopped; a sample still inside SampleCBEvent finishes before the run ends.
    std::lock_guard<std::mutex> lock(m_deliverMutex);
    m_bRunning = false;
    return hr;
}

HRESULT CQVFrameExtract::AbortCapture() {
    TraceLine(L"CQVFrameExtract::AbortCapture");
    // For good: whatever this extractor does next (the index walk, the graph build, the seek,
    // the wait for frames) ends at its next look at the flag.
    *m_pAborted = true;
    m_bRunning = false;
    if (m_hAbortEvent.IsValid()) ::SetEvent(m_hAbortEvent.Get());
    TraceLine(L"CQVFrameExtract::AbortCapture-End");
    return S_OK;
}

HRESULT CQVFrameExtract::SampleCBEvent(double, IMediaSample* pSample) {
    std::lock_guard<std::mutex> lock(m_deliverMutex);
    TraceLine(L"CQVFrameExtract::SampleCBEvent");
    if (!m_bRunning) {
        TraceLine(L"CQVFrameExtract::SampleCBEvent - m_bRunning - SetEvent");
        ::SetEvent(m_hDoneEvent.Get());
        return S_OK;
    }
    if (m_nOffset > 0) {
        TraceLine(L"CQVFrameExtract::SampleCBEvent - Offset");
        --m_nOffset;
        return S_OK;
    }
    if (m_nFramesLeft == 0) return S_OK;
    BYTE* pBits = nullptr;
    if (m_pfnCallback) {
        TraceLine(L"CQVFrameExtract::SampleCBEvent - m_pfnCallback");
        if (SUCCEEDED(pSample->GetPointer(&pBits))) Deliver(pBits, pSample->GetActualDataLength());
    }
    if (--m_nFramesLeft == 0 || !m_bRunning) {
        TraceLine(L"CQVFrameExtract::SampleCBEvent - SetEvent");
        ::SetEvent(m_hDoneEvent.Get());
    }
    TraceLine(L"CQVFrameExtract::SampleCBEvent - End");
    return S_OK;
}

void CQVFrameExtract::Deliver(BYTE* pBits, long nBytes) {
    if (!m_converter.IsStarted() || m_bDeliverDecoded) {
        m_pfnCallback(pBits, nBytes, m_pUser);
        return;
    }
    // A sample too small for its format is counted but not delivered, like one without a buffer.
    BYTE* pRgb = m_converter.Convert(pBits, nBytes > 0 ? size_t(nBytes) : 0);
    if (pRgb) m_pfnCallback(pRgb, long(m_converter.OutputSize()), m_pUser);
}
