// A video played by a DirectShow graph, its decoded frames drawn by the engine itself into a child
// window of the owner window (see VideoFrameStore). COM must be initialised on the calling thread
// for as long as a video is open.
#pragma once
#include <windows.h>

#include <dshow.h>

#include "ComPtr.h"
#include "DisplayRatio.h"
#include "VideoFrameStore.h"
#include "VideoSurface.h"

class VideoPlayer {
public:
    VideoPlayer() = default;
    ~VideoPlayer() { Close(); }
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Builds the graph and shows the first frame; the owner gets uNotifyMsg for graph events.
    bool Open(LPCWSTR pszPath, HWND hOwner, UINT uNotifyMsg);
    void Close();
    bool IsOpen() const { return bool(m_graph); }

    bool Run();
    bool Pause();
    // Stops and rewinds to the start, showing the first frame.
    bool Stop();
    bool IsRunning() const;

    // Media time in 100-nanosecond units.
    LONGLONG Position() const;
    void Seek(LONGLONG llTime);
    LONGLONG Duration() const;
    // The displayed size: the stored height, at the shape the file states.
    SIZE VideoSize() const;
    // The video's rectangle in the owner's client coordinates.
    void Place(const RECT& rc);

    // Takes the queued graph events; true when the end of the stream was among them.
    bool TakeCompletion();

private:
    // The state the graph is in or on its way to.
    OAFilterState TargetState() const;
    // The video stream from the renderer that caught it to the grabber before a null renderer.
    bool GrabFramesOf(IBaseFilter* pRenderer, HWND hOwner);
    void TimeBySystemClock();
    void RunOutStream();
    // Waits up to dwWaitMs for the paused graph's frame.
    void AwaitStill(DWORD dwWaitMs);

    ComPtr<IGraphBuilder> m_graph;
    ComPtr<IMediaControl> m_control;
    ComPtr<IMediaSeeking> m_seeking;
    ComPtr<IMediaEventEx> m_events;
    ComPtr<ISampleGrabber> m_grabber;
    ComPtr<VideoFrameStore> m_frames;
    VideoSurface m_surface;
    DisplayShape m_shape;
};
