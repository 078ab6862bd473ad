#include "Screenshot.h"

#include <gdiplus.h>

#include <vector>

namespace {
using namespace Gdiplus::DllExports;

bool EncoderFor(const wchar_t* pszMimeType, CLSID* pClsid) {
    UINT n = 0, size = 0;
    if (GdipGetImageEncodersSize(&n, &size) != Gdiplus::Ok || size == 0) return false;
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (GdipGetImageEncoders(n, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < n; ++i) {
        if (lstrcmpW(codecs[i].MimeType, pszMimeType) == 0) {
            *pClsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}
}  // namespace

bool SaveBitmap(HBITMAP hBitmap, const wchar_t* pszPath, const wchar_t* pszMimeType) {
    CLSID clsid;
    if (!EncoderFor(pszMimeType, &clsid)) return false;
    Gdiplus::GpBitmap* image = nullptr;
    if (GdipCreateBitmapFromHBITMAP(hBitmap, nullptr, &image) != Gdiplus::Ok) return false;
    bool ok = GdipSaveImageToFile(image, pszPath, &clsid, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(image);
    return ok;
}

bool SaveWindowScreenshot(HWND hWnd, const wchar_t* pszPngPath) {
    RECT rc;
    GetWindowRect(hWnd, &rc);
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, cx, cy);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, cx, cy, hScreen, rc.left, rc.top, SRCCOPY);
    SelectObject(hMem, hOld);
    bool ok = SaveBitmap(hBitmap, pszPngPath, L"image/png");
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return ok;
}
