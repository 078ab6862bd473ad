/*
 * Finds panels, popups and tooltips by walking windows, and reads or operates their controls.
 * Panels are looked up among a parent's direct children, popups and tooltips among the calling
 * thread's top-level windows, so the popup and tooltip searches must run on the thread that owns
 * them. The enumeration callbacks get their search structure through lParam and leave the result
 * in it.
 */
#include "PanelWindows.h"

#include <commctrl.h>

const wchar_t kPhotoPanelText[] = L"{7E927CC6-2F4D-46d5-B230-C2A78E5EC916}";
const wchar_t kVideoPanelText[] = L"{9B561306-6516-4192-803C-D999C9DA0D5E}";
const wchar_t kCropPanelText[] = L"{50A32B4C-8191-40b8-B694-8863036C0F19}";
const wchar_t kZoomPopupText[] = L"{644A0220-CE87-4493-B40A-12BC51F90B9F}";
const wchar_t kVolumePopupText[] = L"{BA673C36-8212-4e6f-85EE-27507F73422C}";

namespace {
struct TextSearch {
    const wchar_t* pszText;
    HWND hFound;
};

BOOL CALLBACK FindByText(HWND hWnd, LPARAM lParam) {
    auto* search = reinterpret_cast<TextSearch*>(lParam);
    wchar_t szText[64] = L"";
    GetWindowTextW(hWnd, szText, 64);
    if (lstrcmpW(szText, search->pszText) == 0) search->hFound = hWnd;
    // Returning FALSE ends the enumeration at the first match.
    return search->hFound == nullptr;
}

// The tooltip that has a tool for the control; a dialog's tooltip is owned by its top-level
// ancestor, so it is found by its tool.
struct TipSearch {
    TOOLINFOW tool;
    bool bFound;
};

BOOL CALLBACK FindTip(HWND hWnd, LPARAM lParam) {
    auto* search = reinterpret_cast<TipSearch*>(lParam);
    wchar_t szClass[32] = L"";
    GetClassNameW(hWnd, szClass, 32);
    if (lstrcmpiW(szClass, TOOLTIPS_CLASSW) != 0) return TRUE;
    // The tooltip looks for the tool by the hwnd and uId filled in by ToolText and writes its text
    // to the buffer behind lpszText. Zero means that it has no such tool, and the search goes on.
    search->bFound = SendMessageW(hWnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&search->tool)) != 0;
    return !search->bFound;
}
}  // namespace

HWND FindPopup(const wchar_t* pszText) {
    TextSearch search = {pszText, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &FindByText, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

std::wstring ToolText(HWND hDlg, int nID) {
    wchar_t szText[256] = L"";
    TipSearch search = {};
    search.tool.cbSize = sizeof search.tool;
    search.tool.hwnd = hDlg;
    // The tool is identified by the control's window handle, not by nID, so it is found only if it
    // was registered that way.
    search.tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(hDlg, nID));
    search.tool.lpszText = szText;
    EnumThreadWindows(GetCurrentThreadId(), &FindTip, reinterpret_cast<LPARAM>(&search));
    return search.bFound ? szText : L"<no tool>";
}

HWND FindPanel(HWND hParent, const wchar_t* pszText) { return FindWindowExW(hParent, nullptr, nullptr, pszText); }

std::wstring ItemText(HWND hDlg, int nID) {
    wchar_t szText[256] = L"";
    GetDlgItemTextW(hDlg, nID, szText, 256);
    return szText;
}

// Sent, not posted: the button's click has been handled when this returns.
void ClickButton(HWND hPanel, int nID) { SendMessageW(GetDlgItem(hPanel, nID), BM_CLICK, 0, 0); }

RECT RectInParent(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    // The rectangle is mapped as two points, from the screen (a null source window) to the
    // parent's client area.
    MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}
