/*
 * Subclasses the video's window and answers its WM_PAINT while the graph is paused or stopped.
 * Other messages, and a paint for which no frame can be had, go on to the window's own procedure.
 * The subclass carries this object's address, so it must be removed before the object goes, which
 * the destructor sees to.
 */
#include "StillFramePainter.h"

#include <commctrl.h>

#include <cstdlib>
#include <vector>

#include "PaintScope.h"

namespace {
const UINT_PTR kSubclassId = 1;
}  // namespace

void StillFramePainter::Attach(HWND hVideo, IBasicVideo* pBasicVideo, IMediaControl* pControl) {
    Detach();
    // The members are set only once the subclass is in place; after a failure the object is simply
    // detached.
    if (!hVideo || !SetWindowSubclass(hVideo, &StillFramePainter::SubclassProc, kSubclassId, DWORD_PTR(this))) return;
    m_hVideo = hVideo;
    m_pBasicVideo = pBasicVideo;
    m_pControl = pControl;
}

void StillFramePainter::Detach() {
    // The window may have been destroyed before the painter.
    if (m_hVideo && IsWindow(m_hVideo)) RemoveWindowSubclass(m_hVideo, &StillFramePainter::SubclassProc, kSubclassId);
    m_hVideo = nullptr;
    m_pBasicVideo = nullptr;
    m_pControl = nullptr;
}

void StillFramePainter::Repaint() {
    if (m_hVideo) InvalidateRect(m_hVideo, nullptr, FALSE);
}

LRESULT CALLBACK StillFramePainter::SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR dwRefData) {
    auto* pSelf = reinterpret_cast<StillFramePainter*>(dwRefData);
    if (uMsg == WM_PAINT && pSelf->IsStill() && pSelf->Paint()) return 0;
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

// Does not wait for a state change; a query that fails counts as running, which leaves the paint
// to the renderer.
bool StillFramePainter::IsStill() const {
    OAFilterState state = State_Running;
    return m_pControl && SUCCEEDED(m_pControl->GetState(0, &state)) && state != State_Running;
}

bool StillFramePainter::Paint() {
    // The platform does not tell the size without a buffer: room for the header and 32-bit pixels.
    long cx = 0, cy = 0;
    if (!m_pBasicVideo || FAILED(m_pBasicVideo->GetVideoSize(&cx, &cy)) || cx <= 0 || cy <= 0) return false;
    // For 320 x 240: 40 + 12 + 307200 = 307252 bytes.
    long cbImage = long(sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD)) + cx * cy * 4;
    std::vector<long> image((size_t(cbImage) + sizeof(long) - 1) / sizeof(long));
    if (FAILED(m_pBasicVideo->GetCurrentImage(&cbImage, image.data()))) return false;
    auto* pHeader = reinterpret_cast<BITMAPINFOHEADER*>(image.data());
    // The pixels follow the header, the three masks if there are any, and the colour table.
    size_t cbHeader = pHeader->biSize + (pHeader->biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0) +
                      pHeader->biClrUsed * sizeof(RGBQUAD);
    if (pHeader->biSize < sizeof(BITMAPINFOHEADER) || cbHeader >= size_t(cbImage)) return false;
    RECT rc = {};
    GetClientRect(m_hVideo, &rc);
    // Made after the last return of false, so a paint passed on has not been begun here.
    PaintScope paint(m_hVideo);
    SetStretchBltMode(paint.Dc(), HALFTONE);
    // The height is negative in a top-down image, but the source height must be positive.
    StretchDIBits(paint.Dc(), 0, 0, rc.right, rc.bottom, 0, 0, pHeader->biWidth, std::abs(pHeader->biHeight),
                  reinterpret_cast<const BYTE*>(pHeader) + cbHeader, reinterpret_cast<BITMAPINFO*>(pHeader),
                  DIB_RGB_COLORS, SRCCOPY);
    return true;
}
