// The window a video is drawn in, a child of the engine's window at the video's place: paints the
// frame its store shows whenever it is to be painted (a new frame, a resize, uncovered), playing,
// paused or stopped. Mouse and keys pass through it to the engine's window, as over a photo,
// and so do mouse messages sent to it.
#pragma once
#include <windows.h>

#include "VideoFrameStore.h"

class VideoSurface {
public:
    VideoSurface() = default;
    ~VideoSurface() { Destroy(); }
    VideoSurface(const VideoSurface&) = delete;
    VideoSurface& operator=(const VideoSurface&) = delete;

    // The store stays the caller's, and must outlive the window (Destroy before it goes).
    bool Create(HWND hOwner, VideoFrameStore* pFrames);
    void Destroy();
    // In the owner's client coordinates.
    void Place(const RECT& rc);

private:
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uId,
                                         DWORD_PTR dwRefData);
    static LRESULT ForwardMouse(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    HWND m_hWnd = nullptr;
    VideoFrameStore* m_pFrames = nullptr;
};
