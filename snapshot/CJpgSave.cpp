/*
 * Turns a DIB in memory into a JPEG file: the path is checked, the encoder looked up, the pixels
 * wrapped in a GDI+ bitmap, and only then is the file written, so an earlier failure never touches
 * the target path.
 */
#include "CJpgSave.h"

#include "GdiplusEncoder.h"
#include "ScopedGpImage.h"

namespace {

const GUID kEncoderQuality = {0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

}  // namespace

int CJpgSave::FindEncoderClsid(LPCWSTR pszMimeType, CLSID* pClsid) { return FindImageEncoder(pszMimeType, pClsid); }

Gdiplus::EncoderParameters CJpgSave::QualityParameters() {
    Gdiplus::EncoderParameters params = {};
    params.Count = 1;
    params.Parameter[0].Guid = kEncoderQuality;
    params.Parameter[0].NumberOfValues = 1;
    params.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    // Holds an address, not a copy: the list is usable only while this object lives.
    params.Parameter[0].Value = &m_nQuality;
    return params;
}

BOOL CJpgSave::SaveFile(LPCWSTR pszPath, const BITMAPINFO* pbmi, const void* pBits) {
    if (!pszPath || !*pszPath) return FALSE;
    CLSID clsidJpeg;
    // Index 0 is a valid match, so only a negative result means failure.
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
