// Writes an uncompressed DIB (header and bits) into a JPEG file through the GDI+ encoders, with
// the quality fixed when the object is made. GDI+ must run in the process (GdiplusSession).
#pragma once
#include <windows.h>
#include <gdiplus.h>

class CJpgSave {
public:
    explicit CJpgSave(int nQuality) : m_nQuality(nQuality) {}
    virtual ~CJpgSave() = default;

    // Index of the first encoder whose MIME type matches exactly (case counts), or -1; the
    // class identifier is filled only when one is found.
    int FindEncoderClsid(LPCWSTR pszMimeType, CLSID* pClsid);
    BOOL SaveFile(LPCWSTR pszPath, const BITMAPINFO* pbmi, const void* pBits);

    // The parameter list passed with every save: one entry, the quality, pointing at m_nQuality.
    Gdiplus::EncoderParameters QualityParameters();

private:
    LONG m_nQuality;
};
