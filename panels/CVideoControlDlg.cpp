#include "panels/CVideoControlDlg.h"

#include "CString.h"
#include "ResourceIds.h"
#include "panels/PanelSkin.h"
#include "panels/CWindowSound.h"
#include "panels/PreviewCall.h"
#include "panels/PreviewState.h"

namespace {

// Dialog units: the seek slider is not made narrower than this for its time text.
const int kLeastSeekWidth = 60;
}  // namespace

const fw::MessageRow<CVideoControlDlg> CVideoControlDlg::kMessages[] = {
    fw::OnMessage(WM_HSCROLL, &CVideoControlDlg::OnHScroll),
    fw::OnMessage(WM_DESTROY, &CVideoControlDlg::OnDestroy),
    fw::OnMessage(WM_SIZE, &CVideoControlDlg::OnSize),
    fw::OnCommand(IDC_PREVIOUS, &CVideoControlDlg::OnPrevious),
    fw::OnCommand(IDC_PLAYPAUSE, &CVideoControlDlg::OnPlayPause),
    fw::OnCommand(IDC_STOP, &CVideoControlDlg::OnStop),
    fw::OnCommand(IDC_NEXT, &CVideoControlDlg::OnNext),
    fw::OnCommand(IDC_SNAPSHOT, &CVideoControlDlg::OnSnapshot),
    fw::OnCommand(IDC_FIT, &CVideoControlDlg::OnFit),
    fw::OnCommand(IDC_VOLUME, &CVideoControlDlg::OnVolume),
};

CVideoControlDlg::CVideoControlDlg(CPreviewCommands* pPreview, CWindowSound& sound)
    : CDialog(IDD_VIDEOCONTROLS), m_sound(sound), m_pPreview(pPreview), m_nFitMode(PV_FIT_WINDOW) {}

BOOL CVideoControlDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CVideoControlDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEEK, m_sliderSeek);
    DDX_Control(pDX, IDC_VOLUME, m_btnVolume);
}

BOOL CVideoControlDlg::CreatePanel(HWND hwndPreview) {
    return Create(IDD_VIDEOCONTROLS, CWnd::FromHandle(hwndPreview));
}

BOOL CVideoControlDlg::OnInitDialog() {
    BOOL bResult = CDialog::OnInitDialog();
    InitPanelSkin(*this, L"{9B561306-6516-4192-803C-D999C9DA0D5E}", m_hookWnd, "IDD_DIALOG_VIDEOCONTROLS.ini",
                  SkinSlot::VideoControl, m_toolTip);
    InitMixer();
    const ControlTip kTips[] = {{IDC_PREVIOUS, IDS_PREVIOUS}, {IDC_PLAYPAUSE, IDS_PLAYPAUSE},
                                {IDC_STOP, IDS_STOP},         {IDC_NEXT, IDS_NEXT},
                                {IDC_VOLUME, IDS_VOLUME},     {IDC_SNAPSHOT, IDS_SNAPSHOT}};
    AddControlTips(*this, m_toolTip, kTips);
    AddLabelTool(IDC_TIME);
    AddLabelTool(IDC_COUNTER);
    return bResult;
}

void CVideoControlDlg::InitMixer() {
    if (CWnd* pSpare = GetDlgItem(IDC_VIDEO_SPARE)) pSpare->ShowWindow(SW_HIDE);
    // The mixer's change notifications come to this window, which does not act on them.
    m_sound.Open(m_hWnd);
    if (!m_sound.IsOffered()) m_btnVolume.EnableWindow(FALSE);
}

// The mixer's notifications would go to a window that is no more.
// The tooltip is a popup of the host's top-level window, which may outlive the preview window.
LRESULT CVideoControlDlg::OnDestroy(WPARAM, LPARAM) {
    m_sound.Close();
    m_toolTip.DestroyWindow();
    return Default();
}

// A label gets the mouse only with SS_NOTIFY; its tip starts empty.
void CVideoControlDlg::AddLabelTool(int nID) {
    CWnd* pLabel = GetDlgItem(nID);
    if (!pLabel) return;
    pLabel->ModifyStyle(0, SS_NOTIFY);
    m_toolTip.AddControlTool(pLabel, L"");
}

LRESULT CVideoControlDlg::OnSize(WPARAM, LPARAM) {
    m_strip.Apply(m_hWnd);
    FitTimeText();
    return 0;
}

void CVideoControlDlg::FitTimeText() {
    CWnd* pTime = GetDlgItem(IDC_TIME);
    if (!pTime || !m_sliderSeek.m_hWnd) return;
    RECT rcSeek = StripLayout::ControlRect(m_hWnd, IDC_SEEK);
    RECT rcTime = StripLayout::ControlRect(m_hWnd, IDC_TIME);
    RECT rcLeast = {0, 0, kLeastSeekWidth, 0};
    ::MapDialogRect(m_hWnd, &rcLeast);
    const bool bRoom = rcSeek.right - rcSeek.left >= rcLeast.right;
    pTime->ShowWindow(bRoom ? SW_SHOWNA : SW_HIDE);
    if (!bRoom)
        m_sliderSeek.SetWindowPos(nullptr, 0, 0, rcTime.right - rcSeek.left, rcSeek.bottom - rcSeek.top,
                                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVideoControlDlg::EnableSnapshot(BOOL bEnable) {
    if (CWnd* pSnapshot = GetDlgItem(IDC_SNAPSHOT)) pSnapshot->EnableWindow(bEnable);
}

void CVideoControlDlg::SetCounterText(LPCWSTR pszText) {
    SetDlgItemText(IDC_COUNTER, pszText);
    m_toolTip.UpdateControlTipText(GetDlgItem(IDC_COUNTER), pszText);
}

void CVideoControlDlg::RefreshZoomButton() { SetZoomButton(m_nFitMode == PV_FIT_ACTUALSIZE); }

void CVideoControlDlg::SetZoomButton(BOOL bOfferFit) { ::SetZoomButton(*this, m_toolTip, bOfferFit); }

LRESULT CVideoControlDlg::OnHScroll(WPARAM wParam, LPARAM lParam) {
    m_transport.OnHScroll(wParam, lParam);
    return Default();
}

void CVideoControlDlg::OnFit() {
    CallPreview(m_pPreview, [this](CPreviewCommands& preview) {
        // Before the toggle: the button then offers the mode the toggle leaves.
        SetZoomButton(m_nFitMode == PV_FIT_WINDOW);
        preview.ToggleFitMode();
    });
}

void CVideoControlDlg::OnVolume() {
    CallPreview(m_pPreview, [this](CPreviewCommands& preview) {
        RECT rcButton;
        m_btnVolume.GetWindowRect(&rcButton);
        // The check shows the mute state, whatever the click did to it.
        ShowMute(m_sound.IsMute());
        preview.ShowVolumePopup(rcButton);
    });
}
