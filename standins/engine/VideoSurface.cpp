#include "VideoSurface.h"

#include <commctrl.h>
#include <windowsx.h>

#include "PaintScope.h"

namespace {
const UINT_PTR kSubclassId = 1;
}  // namespace

// A static control without SS_NOTIFY is transparent to the mouse: presses, double clicks and the
// wheel go to the engine's window beneath it.
bool VideoSurface::Create(HWND hOwner, VideoFrameStore* pFrames) {
    Destroy();
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, hOwner, nullptr,
                                nullptr, nullptr);
    if (!hWnd) return false;
    if (!SetWindowSubclass(hWnd, &VideoSurface::SubclassProc, kSubclassId, DWORD_PTR(this))) {
        DestroyWindow(hWnd);
        return false;
    }
    m_hWnd = hWnd;
    m_pFrames = pFrames;
    m_pFrames->SetWindow(m_hWnd);
    return true;
}

// The owner's destruction may have taken the window already.
void VideoSurface::Destroy() {
    if (m_pFrames) m_pFrames->SetWindow(nullptr);
    if (m_hWnd && IsWindow(m_hWnd)) {
        RemoveWindowSubclass(m_hWnd, &VideoSurface::SubclassProc, kSubclassId);
        DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
    m_pFrames = nullptr;
}

// The frame is scaled to the window's size: a window made smaller is painted again as well.
void VideoSurface::Place(const RECT& rc) {
    if (!m_hWnd) return;
    m_pFrames->SetDrawnSize(SIZE{rc.right - rc.left, rc.bottom - rc.top});
    SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

LRESULT CALLBACK VideoSurface::SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR dwRefData) {
    auto* pSelf = reinterpret_cast<VideoSurface*>(dwRefData);
    switch (uMsg) {
        case WM_PAINT:
            pSelf->OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;        // WM_PAINT covers every pixel
        case WM_MOUSEWHEEL:  // at screen coordinates
        case WM_MOUSEHWHEEL:
            return SendMessageW(GetParent(hWnd), uMsg, wParam, lParam);
        case WM_NCDESTROY:
            RemoveWindowSubclass(hWnd, &VideoSurface::SubclassProc, kSubclassId);
            if (pSelf->m_pFrames) pSelf->m_pFrames->SetWindow(nullptr);
            pSelf->m_hWnd = nullptr;
            break;
    }
    if (uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST) return ForwardMouse(hWnd, uMsg, wParam, lParam);
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

// A mouse message sent to the window itself, not through the pointer, goes on to the engine's.
LRESULT VideoSurface::ForwardMouse(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    HWND hOwner = GetParent(hWnd);
    MapWindowPoints(hWnd, hOwner, &pt, 1);
    return SendMessageW(hOwner, uMsg, wParam, MAKELPARAM(pt.x, pt.y));
}

// Black until the first frame comes.
void VideoSurface::OnPaint() {
    PaintScope paint(m_hWnd);
    RECT rc = {};
    GetClientRect(m_hWnd, &rc);
    if (!m_pFrames || !m_pFrames->Paint(paint.Dc(), rc)) FillRect(paint.Dc(), &rc, HBRUSH(GetStockObject(BLACK_BRUSH)));
}
