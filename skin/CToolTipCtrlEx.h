// Tooltip control whose tools are controls identified by their window handle; the tooltip
// watches each control's mouse messages itself.
#pragma once
#include "CToolTipCtrl.h"

class CToolTipCtrlEx : public CToolTipCtrl {
public:
    // Registers the control as a tool with the text, or gives its existing tool the text: a
    // control is never registered twice. 0 for a null control; non-zero on success.
    int AddControlTool(CWnd* pControl, LPCWSTR pszText);
    // Changes the text of the control's existing tool. 0 for a null control.
    int UpdateControlTipText(CWnd* pControl, LPCWSTR pszText);

private:
    static TOOLINFOW ToolOf(const CWnd& control, LPCWSTR pszText);
};
