// The preview window's control panels as a test finds them from outside: by the window text each
// panel sets for itself, and their controls by ID.
#pragma once
#include <windows.h>

#include <string>

extern const wchar_t kPhotoPanelText[];
extern const wchar_t kVideoPanelText[];
extern const wchar_t kCropPanelText[];
extern const wchar_t kZoomPopupText[];
extern const wchar_t kVolumePopupText[];

// The direct child of hParent with that window text; NULL when there is none.
HWND FindPanel(HWND hParent, const wchar_t* pszText);
std::wstring ItemText(HWND hDlg, int nID);
// The popup of this thread with that window text (popups are top-level windows, owned by the
// host's window); NULL when there is none.
HWND FindPopup(const wchar_t* pszText);
// What the tooltip that has a tool for the dialog's control shows for it; "<no tool>" if none.
std::wstring ToolText(HWND hDlg, int nID);
// A user's click on the panel's button (BM_CLICK), as the button itself reports it.
void ClickButton(HWND hPanel, int nID);
// The panel's geometry in its parent's client coordinates.
RECT RectInParent(HWND hWnd);
