#include "CJpgSave.h"

#include <cwchar>
#include <memory>
#include <new>

#include "ScopedGpImage.h"

namespace {

const GUID kEncoderQuality = {0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

}  // namespace

int CJpgSave::FindEncoderClsid(LPCWSTR pszMimeType, CLSID* pClsid) {
    UINT nEncoders = 0;
    UINT nBytes = 0;
    Gdiplus::DllExports::GdipGetImageEncodersSize(&nEncoders, &nBytes);
    if (nBytes == 0) return -1;
    std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[nBytes]);
    if (!buffer) return -1;
    Gdiplus::ImageCodecInfo* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.get());
    if (Gdiplus::DllExports::GdipGetImageEncoders(nEncoders, nBytes, pCodecs) != Gdiplus::Ok) return -1;
    for (UINT i = 0; i < nEncoders; ++i) {
        if (pCodecs[i].MimeType && std::wcscmp(pCodecs[i].MimeType, pszMimeType) == 0) {
            *pClsid = pCodecs[i].Clsid;
            return int(i);
        }
    }
    return -1;
}

Gdiplus::EncoderParameters CJpgSave::QualityParameters() {
    Gdiplus::EncoderParameters params = {};
    params.Count = 1;
    params.Parameter[0].Guid = kEncoderQuality;
    params.Parameter[0].NumberOfValues = 1;
    params.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    params.Parameter[0].Value = &m_nQuality;
    return params;
}

BOOL CJpgSave::SaveFile(LPCWSTR pszPath, const BITMAPINFO* pbmi, const void* pBits) {
    if (!pszPath || !*pszPath) return FALSE;
    CLSID clsidJpeg;
    if (FindEncoderClsid(L"image/jpeg", &clsidJpeg) < 0) return FALSE;
    ScopedGpImage bitmap;
    // The flat API only reads the bits but declares them writable.
    void* pReadOnlyBits = const_cast<void*>(pBits);
    if (Gdiplus::DllExports::GdipCreateBitmapFromGdiDib(pbmi, pReadOnlyBits, bitmap.OutBitmap()) != Gdiplus::Ok) {
        return FALSE;
    }
    const Gdiplus::EncoderParameters params = QualityParameters();
    return Gdiplus::DllExports::GdipSaveImageToFile(bitmap.Get(), pszPath, &clsidJpeg, &params) == Gdiplus::Ok;
}
