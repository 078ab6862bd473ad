// Names and writes the numbered JPEG files of one snapshot run: the first frame goes to the
// chosen file itself, frame n + 1 to "<base>[%03d].jpg" beside it.
#pragma once
#include <windows.h>

#include "CString.h"

class CSnapFrameFiles {
public:
    // The file name of frame nFrame (from 0), as the status line shows it.
    static CString FileName(LPCWSTR pszTarget, int nFrame);
    // The full path of that file; FALSE when it would not fit in MAX_PATH characters.
    static BOOL FilePath(LPCWSTR pszTarget, int nFrame, CString& strPath);
    // Writes one bottom-up RGB24 frame as a JPEG file at quality 90. FALSE when it was not
    // written; no broken or stale file then stays under that name.
    static BOOL WriteFrame(LPCWSTR pszPath, int nWidth, int nHeight, const BYTE* pBits, long nBytes);
};
