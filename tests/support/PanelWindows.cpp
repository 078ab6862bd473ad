#include "PanelWindows.h"

const wchar_t kPhotoPanelText[] = L"{7E927CC6-2F4D-46d5-B230-C2A78E5EC916}";
const wchar_t kVideoPanelText[] = L"{9B561306-6516-4192-803C-D999C9DA0D5E}";
const wchar_t kCropPanelText[] = L"{50A32B4C-8191-40b8-B694-8863036C0F19}";

HWND FindPanel(HWND hParent, const wchar_t* pszText) { return FindWindowExW(hParent, nullptr, nullptr, pszText); }

std::wstring ItemText(HWND hDlg, int nID) {
    wchar_t szText[256] = L"";
    GetDlgItemTextW(hDlg, nID, szText, 256);
    return szText;
}

void ClickButton(HWND hPanel, int nID) { SendMessageW(GetDlgItem(hPanel, nID), BM_CLICK, 0, 0); }

RECT RectInParent(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}
