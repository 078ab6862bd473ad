/*
 * Turns clicks on the photo buttons into calls on the preview window and shows the state that
 * window reports back. The message table leads a click to its handler, which obtains the window
 * through PanelPreview and calls it inside CallPreview. SetFitMode stores m_nFitMode, while
 * RefreshZoomButton and OnFit only read it to choose what the fit button offers. CreatePanel has
 * to come before any setter that touches a control.
 */
#include "panels/CPhotoControlDlg.h"

#include "ResourceIds.h"
#include "panels/PanelSkin.h"
#include "panels/PreviewCall.h"
#include "panels/PreviewState.h"

const fw::MessageRow<CPhotoControlDlg> CPhotoControlDlg::kMessages[] = {
    fw::OnCommand(IDC_FIT, &CPhotoControlDlg::OnFit),           fw::OnCommand(IDC_ZOOM, &CPhotoControlDlg::OnZoom),
    fw::OnCommand(IDC_PREVIOUS, &CPhotoControlDlg::OnPrevious), fw::OnCommand(IDC_NEXT, &CPhotoControlDlg::OnNext),
    fw::OnCommand(IDC_CROP, &CPhotoControlDlg::OnCrop),         fw::OnMessage(WM_SIZE, &CPhotoControlDlg::OnSize),
    fw::OnMessage(WM_DESTROY, &CPhotoControlDlg::OnDestroy),
};

CPhotoControlDlg::CPhotoControlDlg(CPreviewCommands* pPreview)
    : CDialog(IDD_PHOTOCONTROLS), m_pPreview(pPreview), m_nFitMode(PV_FIT_WINDOW) {}

BOOL CPhotoControlDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CPhotoControlDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZOOM, m_btnZoom);
}

BOOL CPhotoControlDlg::CreatePanel(HWND hwndPreview) {
    return Create(IDD_PHOTOCONTROLS, CWnd::FromHandle(hwndPreview));
}

BOOL CPhotoControlDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPanelSkin(*this, L"{7E927CC6-2F4D-46d5-B230-C2A78E5EC916}", m_hookWnd, "IDD_DIALOG_PHOTOCONTROLS.ini",
                  SkinSlot::PhotoControl, m_toolTip);
    const ControlTip kTips[] = {
        {IDC_ZOOM, IDS_ZOOM}, {IDC_CROP, IDS_CROP}, {IDC_PREVIOUS, IDS_PREVIOUS}, {IDC_NEXT, IDS_NEXT}};
    // IDC_FIT is absent from the table: its meaning changes with the fit mode, and SetZoomButton
    // passes m_toolTip along at each change.
    AddControlTips(*this, m_toolTip, kTips);
    return TRUE;
}

LRESULT CPhotoControlDlg::OnSize(WPARAM, LPARAM) {
    m_strip.Apply(m_hWnd);
    return 0;
}

// The tooltip is a popup of the host's top-level window, which may outlive the preview window.
LRESULT CPhotoControlDlg::OnDestroy(WPARAM, LPARAM) {
    m_toolTip.DestroyWindow();
    return Default();
}

void CPhotoControlDlg::RefreshZoomButton() { SetZoomButton(m_nFitMode == PV_FIT_ACTUALSIZE); }

// Without the leading :: the name would resolve to this one-argument member and the call would not
// compile.
void CPhotoControlDlg::SetZoomButton(BOOL bOfferFit) { ::SetZoomButton(*this, m_toolTip, bOfferFit); }

void CPhotoControlDlg::EnablePictureTools(BOOL bEnable) {
    m_btnZoom.EnableWindow(bEnable);
    if (CWnd* pCrop = GetDlgItem(IDC_CROP)) pCrop->EnableWindow(bEnable);
}

void CPhotoControlDlg::SetCounterText(LPCWSTR pszText) { SetDlgItemText(IDC_COUNTER, pszText); }

// m_nFitMode is read but not advanced here, so the window has to report the new mode through
// SetFitMode before the next click.
void CPhotoControlDlg::OnFit() {
    CallPreview(PanelPreview(m_pPreview, m_hWnd), [this](CPreviewCommands& preview) {
        // Before the toggle: the button then offers the mode the toggle leaves.
        SetZoomButton(m_nFitMode == PV_FIT_WINDOW);
        preview.ToggleFitMode();
    });
}

void CPhotoControlDlg::OnZoom() {
    CallPreview(PanelPreview(m_pPreview, m_hWnd), [this](CPreviewCommands& preview) {
        RECT rcButton;
        m_btnZoom.GetWindowRect(&rcButton);
        preview.ShowZoomPopup(rcButton);
    });
}

void CPhotoControlDlg::OnPrevious() { StopAndShow(&CPreviewCommands::ShowPrevious); }

void CPhotoControlDlg::OnNext() { StopAndShow(&CPreviewCommands::ShowNext); }

void CPhotoControlDlg::StopAndShow(void (CPreviewCommands::*pfnShow)()) {
    // The pointer is kept in a local and the second lambda captures pfnShow alone, so no member of
    // the panel is read after Stop, during which the host may destroy the window.
    CPreviewCommands* pPreview = PanelPreview(m_pPreview, m_hWnd);
    if (CallPreview(pPreview, [](CPreviewCommands& preview) { preview.Stop(); }))
        CallPreview(pPreview, [pfnShow](CPreviewCommands& preview) { (preview.*pfnShow)(); });
}

void CPhotoControlDlg::OnCrop() {
    CallPreview(PanelPreview(m_pPreview, m_hWnd), [](CPreviewCommands& preview) { preview.BeginCrop(); });
}
