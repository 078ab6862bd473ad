#include "fullscreen/CCropApplyDlg.h"

#include "CString.h"
#include "ResourceIds.h"
#include "panels/PanelSkin.h"
#include "panels/PreviewCall.h"

const fw::MessageRow<CCropApplyDlg> CCropApplyDlg::kMessages[] = {
    fw::OnCommand(IDC_CROP_APPLY, &CCropApplyDlg::OnApply),
    fw::OnCommand(IDC_CROP_CANCEL, &CCropApplyDlg::OnCancelCrop),
    fw::OnMessage(WM_DESTROY, &CCropApplyDlg::OnDestroy),
};

CCropApplyDlg::CCropApplyDlg(CPreviewCommands* pPreview) : CDialog(IDD_CROP), m_pPreview(pPreview) {}

BOOL CCropApplyDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CCropApplyDlg::CreatePanel(HWND hwndPreview) { return Create(IDD_CROP, CWnd::FromHandle(hwndPreview)); }

BOOL CCropApplyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPanelSkin(*this, L"{50A32B4C-8191-40b8-B694-8863036C0F19}", m_hookWnd, "IDD_DIALOG_CROP.ini",
                  SkinSlot::CropApply, m_toolTip);
    CString strApply, strCancel;
    strApply.LoadString(IDS_APPLY_CROP);
    SetDlgItemText(IDC_CROP_APPLY, strApply);
    AddControlTip(*this, m_toolTip, {IDC_CROP_APPLY, IDS_APPLY_CROP});
    AddControlTip(*this, m_toolTip, {IDC_CROP_CANCEL, IDS_CANCEL_CROP_TIP});
    strCancel.LoadString(IDS_CANCEL);
    SetDlgItemText(IDC_CROP_CANCEL, strCancel);
    return TRUE;
}

// The tooltip is a popup of the host's top-level window, which may outlive the preview window.
LRESULT CCropApplyDlg::OnDestroy(WPARAM, LPARAM) {
    m_toolTip.DestroyWindow();
    return Default();
}

void CCropApplyDlg::OnApply() {
    CallPreview(PanelPreview(m_pPreview, m_hWnd), [](CPreviewCommands& preview) { preview.ApplyCrop(); });
}

void CCropApplyDlg::OnCancelCrop() {
    CallPreview(PanelPreview(m_pPreview, m_hWnd), [](CPreviewCommands& preview) { preview.CancelCrop(); });
}
