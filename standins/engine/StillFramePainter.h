// Paints the renderer's current frame into the video's own window whenever that window is to be
// painted while the video does not run: the platform's renderer then leaves whatever covered it
// on the screen (a child window of the host, a dialog that closed over it), and its own scaled
// drawing streaks smooth gradients; a halftone stretch of the frame draws it as decoded.
#pragma once
#include <windows.h>

#include <dshow.h>

class StillFramePainter {
public:
    StillFramePainter() = default;
    ~StillFramePainter() { Detach(); }
    StillFramePainter(const StillFramePainter&) = delete;
    StillFramePainter& operator=(const StillFramePainter&) = delete;

    // The interfaces stay the caller's; Detach before they go.
    void Attach(HWND hVideo, IBasicVideo* pBasicVideo, IMediaControl* pControl);
    void Detach();
    // Has the frame drawn anew, from the renderer's own copy when the video does not run.
    void Repaint();

private:
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uId,
                                         DWORD_PTR dwRefData);
    bool IsStill() const;
    // False when the renderer has no frame to give.
    bool Paint();

    HWND m_hVideo = nullptr;
    IBasicVideo* m_pBasicVideo = nullptr;
    IMediaControl* m_pControl = nullptr;
};
