/*
 * Draws a picture at a given placement into a 32-bit DIB of the client's size, which Paint then
 * copies to the window without scaling again. Render picks the way of scaling and, once it has
 * succeeded, records the placement and quality it worked for. Matches compares that record with
 * what the window wants now, so a caller can tell whether a new Render is due. After a failed
 * Render there is no DIB: Matches is false and Paint draws nothing.
 */
#include "ScaledPhoto.h"

#include "AreaDownscale.h"

#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"

bool ScaledPhoto::Render(Gdiplus::Bitmap& picture, const RECT& rcPlaced, SIZE client, COLORREF crBackground,
                         bool bFine) {
    if (!MakeDib(client)) return false;
    // Wraps the DIB's own memory, so what GDI+ draws lands there without a copy. A row is exactly
    // client.cx * 4 bytes, as 32-bit rows need no padding.
    Gdiplus::Bitmap target(client.cx, client.cy, client.cx * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(m_pBits));
    Gdiplus::Graphics graphics(&target);
    graphics.Clear(Gdiplus::Color(255, GetRValue(crBackground), GetGValue(crBackground), GetBValue(crBackground)));
    RECT rcClient = {0, 0, client.cx, client.cy}, rcShown;
    // With no overlap rcShown comes back empty, both branches are passed over, and the plain
    // background counts as a finished picture.
    if (IntersectRect(&rcShown, &rcPlaced, &rcClient) && bFine &&
        AreaDownscale::Suits(SIZE{LONG(picture.GetWidth()), LONG(picture.GetHeight())}, rcPlaced)) {
        if (!AreaDownscale::Draw(picture, rcPlaced, rcShown, static_cast<BYTE*>(m_pBits), client.cx * 4,
                                 crBackground)) {
            Reset();
            return false;
        }
    } else if (!IsRectEmpty(&rcShown)) {
        // Only the part that is on screen is scaled, however far the picture is zoomed.
        const double scaleX = double(picture.GetWidth()) / (rcPlaced.right - rcPlaced.left);
        // The shown part is not empty here, so rcPlaced is not either and neither division is by
        // zero.
        const double scaleY = double(picture.GetHeight()) / (rcPlaced.bottom - rcPlaced.top);
        graphics.SetInterpolationMode(bFine ? Gdiplus::InterpolationModeHighQualityBicubic
                                            : Gdiplus::InterpolationModeNearestNeighbor);
        // Samples at pixel centres; otherwise an enlarged picture would sit half a source pixel
        // off.
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        Gdiplus::RectF to(Gdiplus::REAL(rcShown.left), Gdiplus::REAL(rcShown.top),
                          Gdiplus::REAL(rcShown.right - rcShown.left), Gdiplus::REAL(rcShown.bottom - rcShown.top));
        // A picture 4000 wide placed from -1000 to 1000 has scaleX 2; a client 800 wide then takes
        // source columns from 2000 on, 1600 of them.
        if (graphics.DrawImage(&picture, to, Gdiplus::REAL((rcShown.left - rcPlaced.left) * scaleX),
                               Gdiplus::REAL((rcShown.top - rcPlaced.top) * scaleY), Gdiplus::REAL(to.Width * scaleX),
                               Gdiplus::REAL(to.Height * scaleY), Gdiplus::UnitPixel) != Gdiplus::Ok) {
            Reset();
            return false;
        }
    }
    m_rcPlaced = rcPlaced;
    m_bFine = bFine;
    return true;
}

// The same test by which Render chooses the area average for a fine scale, so the two agree.
bool ScaledPhoto::IsFineQuick(SIZE picture, const RECT& rcPlaced) { return AreaDownscale::Suits(picture, rcPlaced); }

void ScaledPhoto::Reset() {
    m_dib.Reset();
    m_pBits = nullptr;
    m_size = SIZE{};
    m_bFine = false;
}

// Quality is not compared: a rough copy matches too, and IsFine tells the two apart.
bool ScaledPhoto::Matches(const RECT& rcPlaced, SIZE client) const {
    return m_pBits && EqualRect(&m_rcPlaced, &rcPlaced) && m_size.cx == client.cx && m_size.cy == client.cy;
}

void ScaledPhoto::Paint(HDC hdc) const {
    if (!m_pBits) return;
    ScopedMemoryDC memory(hdc);
    ScopedSelectObject select(memory.Get(), m_dib.Get());
    BitBlt(hdc, 0, 0, m_size.cx, m_size.cy, memory.Get(), 0, 0, SRCCOPY);
}

bool ScaledPhoto::MakeDib(SIZE client) {
    // A DIB of the right size is used again, as when only the placement changes.
    if (m_pBits && m_size.cx == client.cx && m_size.cy == client.cy) return true;
    Reset();
    if (client.cx <= 0 || client.cy <= 0) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.cx;
    info.bmiHeader.biHeight = -client.cy;  // top-down, as GDI+ lays out its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    m_dib.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_pBits, nullptr, 0));
    if (!m_dib.Get()) {
        m_pBits = nullptr;
        return false;
    }
    m_size = client;
    return true;
}
