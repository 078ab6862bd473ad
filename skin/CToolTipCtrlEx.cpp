#include "CToolTipCtrlEx.h"

#include "CModuleState.h"

// The 48-byte record (with lpReserved) is what the tooltip of common controls 6 expects.
static_assert(sizeof(void*) != 4 || sizeof(TOOLINFOW) == 48, "TOOLINFOW must be the 48-byte form");

int CToolTipCtrlEx::AddControlTool(CWnd* pControl, LPCWSTR pszText) {
    if (!pControl) return 0;
    TOOLINFOW tool = ToolOf(*pControl, pszText);
    // Asked without a text buffer: the control only copies a text into one it is given.
    TOOLINFOW existing = ToolOf(*pControl, nullptr);
    if (SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&existing))) {
        // Updated in place rather than deleted and added, so that a tip on show stays up.
        SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        return TRUE;
    }
    return static_cast<int>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
}

int CToolTipCtrlEx::UpdateControlTipText(CWnd* pControl, LPCWSTR pszText) {
    if (!pControl) return 0;
    TOOLINFOW tool = ToolOf(*pControl, pszText);
    return static_cast<int>(SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool)));
}

TOOLINFOW CToolTipCtrlEx::ToolOf(const CWnd& control, LPCWSTR pszText) {
    TOOLINFOW tool = {};
    tool.cbSize = sizeof(TOOLINFOW);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = ::GetParent(control.m_hWnd);
    tool.uId = reinterpret_cast<UINT_PTR>(control.m_hWnd);
    tool.hinst = AfxGetInstanceHandle();
    // The control keeps its own copy of the text.
    tool.lpszText = const_cast<LPWSTR>(pszText);
    return tool;
}
