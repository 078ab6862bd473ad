// The GDI+ image encoder for a MIME type. GDI+ must be running (GdiplusSession); without it the
// encoder list is empty. Header-only, for the stand-ins and the demo too.
#pragma once
#include <windows.h>

#include <gdiplus.h>

#include <cwchar>
#include <memory>
#include <new>

// Index of the first encoder whose MIME type matches exactly (case counts), or -1; the class
// identifier is filled only when one is found.
inline int FindImageEncoder(LPCWSTR pszMimeType, CLSID* pClsid) {
    UINT nEncoders = 0;
    UINT nBytes = 0;
    Gdiplus::DllExports::GdipGetImageEncodersSize(&nEncoders, &nBytes);
    if (nBytes == 0 || !pszMimeType) return -1;
    std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[nBytes]);
    if (!buffer) return -1;
    auto* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.get());
    if (Gdiplus::DllExports::GdipGetImageEncoders(nEncoders, nBytes, pCodecs) != Gdiplus::Ok) return -1;
    for (UINT i = 0; i < nEncoders; ++i) {
        if (pCodecs[i].MimeType && std::wcscmp(pCodecs[i].MimeType, pszMimeType) == 0) {
            *pClsid = pCodecs[i].Clsid;
            return int(i);
        }
    }
    return -1;
}
