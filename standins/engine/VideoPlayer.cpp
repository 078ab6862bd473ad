#include "VideoPlayer.h"

#include "AviLayoutCheck.h"
#include "FileByteSource.h"

namespace {

template <class T>
bool Query(IUnknown* pUnknown, REFIID iid, ComPtr<T>& target) {
    return SUCCEEDED(pUnknown->QueryInterface(iid, target.AsVoid()));
}

// Waits this long for the first frame after a pause; a graph that takes longer shows it later.
const DWORD kFirstFrameWaitMs = 2000;
// How long a pause waits for its frame before the frame is drawn again; a frame that comes later
// is drawn by the renderer.
const DWORD kStillFrameWaitMs = 500;
// Where a stream is cut before its graph goes (1 ms: the first frame only), and how long its end
// is waited for; a graph that does not report its end is stopped all the same.
const LONGLONG kRunOutStop = 10000;
const long kRunOutWaitMs = 300;
// Sound without a picture is shown as a video of this size (length, position and seek as for
// any video) that draws nothing but the background.
const SIZE kSoundOnlySize = {320, 240};

bool IsInputConnected(IBaseFilter* pFilter) {
    ComPtr<IEnumPins> pins;
    if (FAILED(pFilter->EnumPins(&pins))) return false;
    for (ComPtr<IPin> pin; pins->Next(1, &pin, nullptr) == S_OK;) {
        PIN_DIRECTION direction;
        ComPtr<IPin> peer;
        if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == PINDIR_INPUT &&
            SUCCEEDED(pin->ConnectedTo(&peer)))
            return true;
    }
    return false;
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

}  // namespace

bool VideoPlayer::Open(LPCWSTR pszPath, HWND hOwner, UINT uNotifyMsg) {
    Close();
    if (!pszPath || !*pszPath || !LayoutLooksPlayable(pszPath)) return false;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder, m_graph.AsVoid())))
        return false;
    // The default renderer shows nothing in child mode under some platforms; this one does.
    ComPtr<IBaseFilter> renderer;
    if (SUCCEEDED(
            CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, renderer.AsVoid())))
        m_graph->AddFilter(renderer.Get(), L"Video Renderer");
    if (FAILED(m_graph->RenderFile(pszPath, nullptr)) || !Query(m_graph.Get(), IID_IMediaControl, m_control) ||
        !Query(m_graph.Get(), IID_IMediaSeeking, m_seeking) || !Query(m_graph.Get(), IID_IMediaEventEx, m_events)) {
        Close();
        return false;
    }
    m_events->SetNotifyWindow(reinterpret_cast<OAHWND>(hOwner), uNotifyMsg, 0);
    // Sound alone, or a picture no decoder takes: the renderer stays unconnected, and the
    // platform's renderer crashes when it is asked for a size it never got. It goes, and the
    // sound plays with nothing to draw.
    if (renderer && !IsInputConnected(renderer.Get())) {
        m_graph->RemoveFilter(renderer.Get());
    } else if (Query(m_graph.Get(), IID_IVideoWindow, m_window)) {
        m_window->put_Owner(reinterpret_cast<OAHWND>(hOwner));
        m_window->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
        // Mouse and keys over the video reach the owner as if they were its own.
        m_window->put_MessageDrain(reinterpret_cast<OAHWND>(hOwner));
    }
    if (m_window && Query(m_graph.Get(), IID_IBasicVideo, m_basicVideo))
        m_stillFrame.Attach(GetWindow(hOwner, GW_CHILD), m_basicVideo.Get(), m_control.Get());
    m_shape = StatedShape(pszPath);
    m_control->Pause();
    ShowStill(kFirstFrameWaitMs);
    return true;
}

void VideoPlayer::Close() {
    m_stillFrame.Detach();
    if (m_events) m_events->SetNotifyWindow(0, 0, 0);
    // Running out must not show the window again: a window shown now outlives its owner's
    // destruction and the graph's release waits for it for good.
    if (m_window) {
        m_window->put_AutoShow(OAFALSE);
        m_window->put_Visible(OAFALSE);
    }
    RunOutStream();
    if (m_control) m_control->Stop();
    // The video window must leave its owner before the graph goes, or it outlives the graph.
    if (m_window) {
        m_window->put_MessageDrain(0);
        m_window->put_Owner(0);
    }
    m_basicVideo.Reset();
    m_shape = DisplayShape{};
    m_window.Reset();
    m_events.Reset();
    m_seeking.Reset();
    m_control.Reset();
    m_graph.Reset();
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
    if (Query(m_graph.Get(), IID_IMediaFilter, filter)) filter->SetSyncSource(nullptr);
    LONGLONG llStart = 0;
    LONGLONG llStop = kRunOutStop;
    if (FAILED(m_seeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, &llStop,
                                       AM_SEEKING_AbsolutePositioning)) ||
        FAILED(m_control->Run()))
        return;
    long lCode;
    m_events->WaitForCompletion(kRunOutWaitMs, &lCode);
}

bool VideoPlayer::Run() { return m_control && SUCCEEDED(m_control->Run()); }

bool VideoPlayer::Pause() {
    if (!m_control || FAILED(m_control->Pause())) return false;
    ShowStill(kStillFrameWaitMs);
    return true;
}

// Once the renderer holds the frame, it is drawn from the frame itself (see StillFramePainter).
void VideoPlayer::ShowStill(DWORD dwWaitMs) {
    OAFilterState state;
    m_control->GetState(dwWaitMs, &state);
    m_stillFrame.Repaint();
}

// Paused at the start, the renderer keeps the first frame to show and to paint again.
bool VideoPlayer::Stop() {
    if (!m_control || FAILED(m_control->Stop())) return false;
    Seek(0);
    m_control->Pause();
    ShowStill(kStillFrameWaitMs);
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
    if (!m_basicVideo) return kSoundOnlySize;
    long cx = 0, cy = 0;
    if (FAILED(m_basicVideo->GetVideoSize(&cx, &cy))) return SIZE{};
    // Shown at the shape the file states, keeping the stored height.
    return SIZE{m_shape.DisplayedWidth(cx, cy), cy};
}

void VideoPlayer::Place(const RECT& rc) {
    if (!m_window) return;
    m_window->SetWindowPosition(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    m_window->put_Visible(OATRUE);
    // The renderer redraws a still frame on a resize with its own scaling; it is drawn again.
    if (!IsRunning()) m_stillFrame.Repaint();
}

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
