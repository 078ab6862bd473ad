/*
 * Turns a target path and a frame number into a file path, and a raw 24-bit frame into a JPEG file
 * there. FilePath builds on FileName, so the name shown and the file written agree. Nothing is
 * kept here between calls.
 */
#include "CSnapFrameFiles.h"

#include <shlwapi.h>

#include "CJpgSave.h"
#include "CPathBuffer.h"

namespace {

constexpr int kJpegQuality = 90;

CString BaseName(LPCWSTR pszTarget) {
    LPCWSTR pszName = ::PathFindFileNameW(pszTarget);
    return CString(pszName, int(::PathFindExtensionW(pszName) - pszName));
}

// A 24-bit frame of this size needs this many bytes; 0 when the size makes no picture.
long long NeededBytes(int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight == 0) return 0;
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, rounded up to 16.
    // Counted in 64 bits so that large sizes do not overflow.
    const long long stride = (static_cast<long long>(nWidth) * 3 + 3) & ~3LL;
    return stride * (nHeight < 0 ? -static_cast<long long>(nHeight) : nHeight);
}

}  // namespace

CString CSnapFrameFiles::FileName(LPCWSTR pszTarget, int nFrame) {
    if (nFrame == 0) return CString(::PathFindFileNameW(pszTarget));
    CString strName;
    // Numbers count from 1 and the target itself carries none: frame 1 of "shot.jpg" is
    // "shot[002].jpg".
    strName.Format(L"%s[%03d].jpg", BaseName(pszTarget).GetString(), nFrame + 1);
    return strName;
}

BOOL CSnapFrameFiles::FilePath(LPCWSTR pszTarget, int nFrame, CString& strPath) {
    if (nFrame == 0) {
        strPath = pszTarget;
        return TRUE;
    }
    CPathBuffer path;
    if (!path.Assign(pszTarget)) return FALSE;
    path.RemoveFileName();
    if (!path.Append(FileName(pszTarget, nFrame))) return FALSE;
    strPath = path.Get();
    return TRUE;
}

BOOL CSnapFrameFiles::WriteFrame(LPCWSTR pszPath, int nWidth, int nHeight, const BYTE* pBits, long nBytes) {
    // The encoder reads as many bytes as the size says, whatever the sample holds.
    const long long nNeeded = NeededBytes(nWidth, nHeight);
    BOOL bWritten = FALSE;
    if (nNeeded > 0 && nBytes >= nNeeded) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = nWidth;
        bmi.bmiHeader.biHeight = nHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 24;
        bmi.bmiHeader.biCompression = BI_RGB;
        bmi.bmiHeader.biSizeImage = DWORD(nBytes);
        bWritten = CJpgSave(kJpegQuality).SaveFile(pszPath, &bmi, pBits);
    }
    // Also reached when the frame was too short to encode, so a file from an earlier run goes too.
    if (!bWritten && ::GetFileAttributesW(pszPath) != INVALID_FILE_ATTRIBUTES) ::DeleteFileW(pszPath);
    return bWritten;
}
