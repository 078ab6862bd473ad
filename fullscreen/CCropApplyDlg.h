// The panel shown in place of the photo panel while the user selects the area to crop: apply or
// cancel. It decides nothing itself; each button calls the preview window that made it, while the
// panel is its child.
#pragma once
#include "CDialog.h"
#include "MessageTable.h"
#include "panels/CPreviewCommands.h"
#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"

class CCropApplyDlg : public CDialog {
public:
    explicit CCropApplyDlg(CPreviewCommands* pPreview);

    // Creates the modeless panel as a child of the preview window.
    BOOL CreatePanel(HWND hwndPreview);

protected:
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static const fw::MessageRow<CCropApplyDlg> kMessages[];

    void OnApply();
    void OnCancelCrop();
    LRESULT OnDestroy(WPARAM, LPARAM);

    CPreviewCommands* const m_pPreview;
    HookWndWC m_hookWnd;
    CToolTipCtrlEx m_toolTip;
};
