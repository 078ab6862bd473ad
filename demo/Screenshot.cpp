/*
 * Copies pixels off the screen and writes them to picture files through GDI+. SaveScreenRect
 * copies a rectangle, such as WindowContentRect or ScreenRect returns, into a bitmap of its own
 * and passes that to SaveBitmap, which finds the encoder and writes the file. GDI+ must be running
 * by then.
 */
#include "Screenshot.h"

#include "GdiplusEncoder.h"
#include "ScopedDC.h"
#include "ScopedGdiObject.h"
#include "ScopedGpImage.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"

using namespace Gdiplus::DllExports;

bool SaveBitmap(HBITMAP hBitmap, const wchar_t* pszPath, const wchar_t* pszMimeType, Gdiplus::RotateFlipType turn) {
    CLSID clsid;
    if (FindImageEncoder(pszMimeType, &clsid) < 0) return false;
    ScopedGpImage image;
    if (GdipCreateBitmapFromHBITMAP(hBitmap, nullptr, image.OutBitmap()) != Gdiplus::Ok) return false;
    // Turns the GDI+ image, which holds its own copy of the pixels; the caller's bitmap stays as
    // it was.
    if (turn != Gdiplus::RotateNoneFlipNone && GdipImageRotateFlip(image.Get(), turn) != Gdiplus::Ok) return false;
    return GdipSaveImageToFile(image.Get(), pszPath, &clsid, nullptr) == Gdiplus::Ok;
}

bool SaveScreenRect(const RECT& rc, const wchar_t* pszPngPath) {
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (cx <= 0 || cy <= 0) return false;
    ScopedDC screen(nullptr);
    ScopedMemoryDC memory(screen.Get());
    ScopedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), cx, cy));
    {
        // The bitmap must be out of the DC again before GDI+ reads it.
        ScopedSelectObject select(memory.Get(), bitmap.Get());
        BitBlt(memory.Get(), 0, 0, cx, cy, screen.Get(), rc.left, rc.top, SRCCOPY);
    }
    return SaveBitmap(bitmap.Get(), pszPngPath, L"image/png");
}

RECT WindowContentRect(HWND hWnd) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    // Converts both corners in one call; the null target stands for the screen.
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    // The menu bar belongs to the picture; the caption is left out, since without a window
    // manager nobody draws it.
    MENUBARINFO menu = {};
    menu.cbSize = sizeof(menu);
    // With a client area from y 50 and a menu bar from y 30, the rectangle starts at 30.
    if (GetMenu(hWnd) && GetMenuBarInfo(hWnd, OBJID_MENU, 0, &menu)) rc.top = menu.rcBar.top;
    return rc;
}

RECT ScreenRect() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
