// A dialog from a template in the current resource module: modeless (Create) or modal (DoModal).
#pragma once
#include "CDataExchange.h"
#include "CToolTipCtrl.h"
#include "CWnd.h"
#include "DialogAnchors.h"
#include "MessageTable.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Tips for the child controls present now, their texts asked for when a tip is about to show:
    // the dialog receives TTN_NEEDTEXTW (TTN_NEEDTEXTA when it answers WM_NOTIFYFORMAT with
    // NFR_ANSI) with the control's window as idFrom, for an OnNotifyAnyId row. A static control
    // lets the mouse through to the dialog and gets a tip only with SS_NOTIFY.
    BOOL EnableToolTips(BOOL bEnable = TRUE);

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    static const fw::MessageRow<CDialog> kMessages[];
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL InitDialog(HWND hDlg);

    bool m_bModal = false;
    DialogAnchors m_anchors;
    CToolTipCtrl m_childTips;
};
