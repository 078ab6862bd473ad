#include "CStaticEx.h"

#include "ScopedDC.h"
#include "ScopedSelectObject.h"

namespace {
const int kTextBufferSize = 520;
const int kDots = 3;

int MeasureWidth(HDC hDC, LPCWSTR pszText, int nLength) {
    RECT rc = {0, 0, 0, 0};
    ::DrawTextW(hDC, pszText, nLength, &rc, DT_CALCRECT | DT_SINGLELINE);
    return rc.right - rc.left;
}
}  // namespace

void CStaticEx::SetFitText(LPCWSTR pszText) {
    wchar_t szText[kTextBufferSize];
    ::lstrcpynW(szText, pszText ? pszText : L"", kTextBufferSize);
    int nCopied = lstrlenW(szText);
    int nLength = nCopied;
    {
        ScopedDC dc(m_hWnd);
        ScopedSelectObject font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
        RECT rcWindow = {};
        GetWindowRect(&rcWindow);
        const int nAvailable = rcWindow.right - rcWindow.left;
        while (nLength > 0 && MeasureWidth(dc.Get(), szText, nLength) > nAvailable) szText[--nLength] = L'\0';
    }
    if (nLength < nCopied) {
        for (int i = nLength > kDots ? nLength - kDots : 0; i < nLength; ++i) szText[i] = L'.';
    }
    SetWindowText(szText);
}
