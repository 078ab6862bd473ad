#include "VideoPlayer.h"

#include <new>

#include "AviLayoutCheck.h"
#include "FileByteSource.h"
#include "ScopedHandle.h"
#include "snapshot/ScopedMediaType.h"

namespace {

template <class T>
bool Query(IUnknown* pUnknown, REFIID iid, ComPtr<T>& target) {
    return SUCCEEDED(pUnknown->QueryInterface(iid, target.AsVoid()));
}

// Waits this long for the first frame after a pause; a graph that takes longer shows it later.
const DWORD kFirstFrameWaitMs = 2000;
// How long a pause waits for its frame; a frame that comes later is drawn when it comes.
const DWORD kStillFrameWaitMs = 500;
// Where a stream is cut before its graph goes (1 ms: the first frame only), and how long its end
// is waited for; a graph that does not report its end is stopped all the same.
const LONGLONG kRunOutStop = 10000;
const long kRunOutWaitMs = 300;
// Sound without a picture is shown as a video of this size (length, position and seek as for
// any video) that draws nothing but the background.
const SIZE kSoundOnlySize = {320, 240};

// How long a release of the graph's clock waits at most for the clock's thread to come round.
const DWORD kClockRoundWaitMs = 10000;

EXTERN_C const CLSID CLSID_SampleGrabber;
EXTERN_C const CLSID CLSID_NullRenderer;

bool FirstPin(IBaseFilter* pFilter, PIN_DIRECTION wanted, ComPtr<IPin>& pin) {
    ComPtr<IEnumPins> pins;
    if (FAILED(pFilter->EnumPins(&pins))) return false;
    while (pins->Next(1, &pin, nullptr) == S_OK) {
        PIN_DIRECTION direction;
        if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == wanted) return true;
    }
    pin.Reset();
    return false;
}

// Connects the filters' first output and input pins, the platform's filters in between if need be.
bool ConnectFilters(IGraphBuilder* pGraph, IBaseFilter* pFrom, IBaseFilter* pTo) {
    ComPtr<IPin> output, input;
    return FirstPin(pFrom, PINDIR_OUTPUT, output) && FirstPin(pTo, PINDIR_INPUT, input) &&
           SUCCEEDED(pGraph->Connect(output.Get(), input.Get()));
}

template <class T>
bool Create(REFCLSID clsid, REFIID iid, ComPtr<T>& target) {
    return SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, target.AsVoid()));
}

// Closed again before the platform opens the file.
bool LayoutLooksPlayable(LPCWSTR pszPath) {
    FileByteSource file(pszPath);
    return file.IsOpen() && AviLayoutCheck(file).LooksPlayable();
}

DisplayShape StatedShape(LPCWSTR pszPath) {
    FileByteSource file(pszPath);
    return file.IsOpen() ? DisplayRatio::Read(file) : DisplayShape{};
}

// The platform's system clock starts a thread of its own at its first advice, and that thread
// looks for the clock's end only once woken from a wait: a clock released before its thread first
// waits waits for that thread for good (a close right after a load hung 12 of 300 times with the
// machine busy). An advice due at once, once signalled, shows the thread has come round its loop,
// so the release's wake-up reaches it.
void LetClockComeRound(IMediaFilter* pFilter) {
    ComPtr<IReferenceClock> clock;
    REFERENCE_TIME now = 0;
    if (FAILED(pFilter->GetSyncSource(&clock)) || !clock || FAILED(clock->GetTime(&now))) return;
    ScopedHandle due(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    DWORD_PTR cookie = 0;
    if (!due.IsValid() || FAILED(clock->AdviseTime(now, 1, reinterpret_cast<HEVENT>(due.Get()), &cookie))) return;
    if (WaitForSingleObject(due.Get(), kClockRoundWaitMs) != WAIT_OBJECT_0) clock->Unadvise(cookie);
}

}  // namespace

bool VideoPlayer::Open(LPCWSTR pszPath, HWND hOwner, UINT uNotifyMsg) {
    Close();
    if (!pszPath || !*pszPath || !LayoutLooksPlayable(pszPath)) return false;
    if (!Create(CLSID_FilterGraph, IID_IGraphBuilder, m_graph)) return false;
    // The platform's video renderer, added first, catches the video stream and only that: a
    // renderer that takes any stream would take the sound too.
    ComPtr<IBaseFilter> renderer;
    if (Create(CLSID_VideoRenderer, IID_IBaseFilter, renderer)) m_graph->AddFilter(renderer.Get(), L"Video Renderer");
    if (FAILED(m_graph->RenderFile(pszPath, nullptr)) || !Query(m_graph.Get(), IID_IMediaControl, m_control) ||
        !Query(m_graph.Get(), IID_IMediaSeeking, m_seeking) || !Query(m_graph.Get(), IID_IMediaEventEx, m_events) ||
        (renderer && !GrabFramesOf(renderer.Get(), hOwner))) {
        Close();
        return false;
    }
    TimeBySystemClock();
    m_events->SetNotifyWindow(reinterpret_cast<OAHWND>(hOwner), uNotifyMsg, 0);
    m_shape = StatedShape(pszPath);
    m_control->Pause();
    AwaitStill(kFirstFrameWaitMs);
    return true;
}

// The renderer goes either way. Sound alone, or a picture no decoder takes, leaves it unconnected
// (and the platform's renderer crashes when it is asked for a size it never got): the sound
// plays with nothing to draw.
bool VideoPlayer::GrabFramesOf(IBaseFilter* pRenderer, HWND hOwner) {
    ComPtr<IPin> input, upstream, grabberInput;
    if (FirstPin(pRenderer, PINDIR_INPUT, input)) input->ConnectedTo(&upstream);
    m_graph->RemoveFilter(pRenderer);
    if (!upstream) return true;
    ComPtr<IBaseFilter> grabber, nullRenderer;
    if (!Create(CLSID_SampleGrabber, IID_IBaseFilter, grabber) ||
        !Query(grabber.Get(), IID_ISampleGrabber, m_grabber) ||
        !Create(CLSID_NullRenderer, IID_IBaseFilter, nullRenderer))
        return false;
    AM_MEDIA_TYPE wanted = {};
    wanted.majortype = MEDIATYPE_Video;
    wanted.subtype = MEDIASUBTYPE_RGB32;
    wanted.formattype = FORMAT_VideoInfo;
    ScopedMediaType connected;
    if (FAILED(m_grabber->SetMediaType(&wanted)) || FAILED(m_graph->AddFilter(grabber.Get(), L"Sample Grabber")) ||
        FAILED(m_graph->AddFilter(nullRenderer.Get(), L"Null Renderer")) ||
        !FirstPin(grabber.Get(), PINDIR_INPUT, grabberInput) ||
        FAILED(m_graph->Connect(upstream.Get(), grabberInput.Get())) ||
        !ConnectFilters(m_graph.Get(), grabber.Get(), nullRenderer.Get()) ||
        FAILED(m_grabber->GetConnectedMediaType(connected.Out())) || connected.Get().formattype != FORMAT_VideoInfo ||
        connected.Get().cbFormat < sizeof(VIDEOINFOHEADER))
        return false;
    m_frames.Attach(new (std::nothrow)
                        VideoFrameStore(reinterpret_cast<const VIDEOINFOHEADER*>(connected.Get().pbFormat)->bmiHeader));
    return m_frames && SUCCEEDED(m_grabber->SetBufferSamples(FALSE)) &&
           SUCCEEDED(m_grabber->SetCallback(m_frames.Get(), 0)) && m_surface.Create(hOwner, m_frames.Get());
}

// Played against the sound renderer's clock, a graph with a picture and sound keeps about 1 MB
// for good after its release on this platform, and so does a graph of sound alone once anything
// has asked that clock for an advice (as the close does, see LetClockComeRound); against the
// system clock neither keeps anything. The sound renderer follows that clock.
void VideoPlayer::TimeBySystemClock() {
    ComPtr<IReferenceClock> clock;
    ComPtr<IMediaFilter> filter;
    if (Create(CLSID_SystemClock, IID_IReferenceClock, clock) && Query(m_graph.Get(), IID_IMediaFilter, filter))
        filter->SetSyncSource(clock.Get());
}

void VideoPlayer::Close() {
    // Running out draws nothing.
    m_surface.Destroy();
    if (m_events) m_events->SetNotifyWindow(0, 0, 0);
    RunOutStream();
    if (m_control) m_control->Stop();
    if (m_grabber) m_grabber->SetCallback(nullptr, 0);
    m_shape = DisplayShape{};
    m_grabber.Reset();
    m_events.Reset();
    m_seeking.Reset();
    m_control.Reset();
    m_graph.Reset();
    m_frames.Reset();
}

// The platform's decoding splitter keeps the frames it has decoded (about two frames a graph,
// for good) unless its stream has ended when the graph stops. Cut to its first frame, the stream
// ends after one frame to decode (the first is a key frame) and is run out before the graph goes.
// Without a clock the renderers take that frame at once instead of at its time, 200 ms after the
// run begins on this platform: the end comes 10-20 ms after the run.
void VideoPlayer::RunOutStream() {
    if (!m_control || !m_seeking || !m_events) return;
    // Positions are only ever set on a stopped graph (see Seek).
    m_control->Stop();
    ComPtr<IMediaFilter> filter;
    if (Query(m_graph.Get(), IID_IMediaFilter, filter)) {
        LetClockComeRound(filter.Get());
        filter->SetSyncSource(nullptr);
    }
    LONGLONG llStart = 0;
    LONGLONG llStop = kRunOutStop;
    if (FAILED(m_seeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, &llStop,
                                       AM_SEEKING_AbsolutePositioning)) ||
        FAILED(m_control->Run()))
        return;
    long lCode;
    m_events->WaitForCompletion(kRunOutWaitMs, &lCode);
}

bool VideoPlayer::Run() {
    if (!m_control) return false;
    if (m_frames) m_frames->SetRunning(true);
    if (SUCCEEDED(m_control->Run())) return true;
    if (m_frames) m_frames->SetRunning(false);
    return false;
}

bool VideoPlayer::Pause() {
    if (!m_control) return false;
    if (m_frames) m_frames->SetRunning(false);
    if (FAILED(m_control->Pause())) return false;
    AwaitStill(kStillFrameWaitMs);
    return true;
}

void VideoPlayer::AwaitStill(DWORD dwWaitMs) {
    OAFilterState state;
    m_control->GetState(dwWaitMs, &state);
}

// Paused at the start, the graph shows the first frame.
bool VideoPlayer::Stop() {
    if (!m_control) return false;
    if (m_frames) m_frames->SetRunning(false);
    if (FAILED(m_control->Stop())) return false;
    Seek(0);
    m_control->Pause();
    AwaitStill(kStillFrameWaitMs);
    return true;
}

bool VideoPlayer::IsRunning() const { return TargetState() == State_Running; }

LONGLONG VideoPlayer::Position() const {
    LONGLONG llPosition = 0;
    if (!m_seeking || FAILED(m_seeking->GetCurrentPosition(&llPosition))) return 0;
    return llPosition;
}

// A graph with sound that is seeked while it runs or pauses never stops again on this platform
// (its splitter waits for good for the sound's streaming thread), so it is stopped for the seek
// and put back into its state after it.
void VideoPlayer::Seek(LONGLONG llTime) {
    if (!m_seeking || !m_control) return;
    LONGLONG llDuration = Duration();
    if (llTime < 0) llTime = 0;
    if (llDuration > 0 && llTime > llDuration) llTime = llDuration;
    OAFilterState state = TargetState();
    if (state != State_Stopped) m_control->Stop();
    if (m_frames) m_frames->DropHeldFrame();
    m_seeking->SetPositions(&llTime, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
    if (state == State_Running) m_control->Run();
    if (state == State_Paused) Pause();
}

OAFilterState VideoPlayer::TargetState() const {
    OAFilterState state = State_Stopped;
    if (m_control) m_control->GetState(0, &state);
    return state;
}

LONGLONG VideoPlayer::Duration() const {
    LONGLONG llDuration = 0;
    if (!m_seeking || FAILED(m_seeking->GetDuration(&llDuration))) return 0;
    return llDuration;
}

SIZE VideoPlayer::VideoSize() const {
    if (!m_graph) return SIZE{};
    if (!m_frames) return kSoundOnlySize;
    SIZE size = m_frames->FrameSize();
    // Shown at the shape the file states, keeping the stored height.
    return SIZE{m_shape.DisplayedWidth(size.cx, size.cy), size.cy};
}

void VideoPlayer::Place(const RECT& rc) { m_surface.Place(rc); }

bool VideoPlayer::TakeCompletion() {
    bool bComplete = false;
    long lCode;
    LONG_PTR lParam1, lParam2;
    while (m_events && m_events->GetEvent(&lCode, &lParam1, &lParam2, 0) == S_OK) {
        if (lCode == EC_COMPLETE) bComplete = true;
        m_events->FreeEventParams(lCode, lParam1, lParam2);
    }
    return bComplete;
}
