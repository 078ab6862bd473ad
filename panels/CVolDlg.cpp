#include "panels/CVolDlg.h"

#include "ResourceIds.h"
#include "panels/CMixerVolume.h"
#include "panels/PanelSkin.h"
#include "panels/PopupPlacement.h"
#include "panels/PreviewCall.h"

namespace {
// A tick every fifth of the range.
const int kTicFreq = VolumeRange::kSliderMax / 5;
}  // namespace

const fw::MessageRow<CVolDlg> CVolDlg::kMessages[] = {
    fw::OnMessage(WM_VSCROLL, &CVolDlg::OnVScroll),
    fw::OnMessage(WM_ACTIVATE, &CVolDlg::OnActivate),
    fw::OnCommand(IDC_MUTE, &CVolDlg::OnMute),
};

CVolDlg::CVolDlg(CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom)
    : CDialog(IDD_VOLUME, pParent), m_rcButton{nLeft, nTop, nRight, nBottom} {}

BOOL CVolDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CVolDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VOLUME_SLIDER, m_sliderVolume);
}

BOOL CVolDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPanelSkin(*this, L"{BA673C36-8212-4e6f-85EE-27507F73422C}", m_hookWnd, "IDD_DIALOG_VOLUMN.ini",
                  SkinSlot::Volume, m_toolTip);
    m_sliderVolume.SetRange(0, VolumeRange::kSliderMax, TRUE);
    m_sliderVolume.SetTicFreq(kTicFreq);
    if (m_pPreview) {
        const CMixerVolume* pMixer = m_pPreview->GetMixer();
        m_bMute = pMixer && pMixer->IsMute();
        ShowMute();
    }
    PlaceAboveButton(*this, m_rcButton, WindowHeight(*this), 0);
    m_bInitialized = TRUE;
    return TRUE;
}

// The slider is vertical: its minimum is at the top, where the loudest belongs.
void CVolDlg::SetVolumePos(DWORD dwValue) {
    if (!m_bInitialized) return;
    m_sliderVolume.SetPos(VolumeRange::kSliderMax - m_range.ToSlider(dwValue));
    UpdateVolumeTip(dwValue);
}

// The tip shows percent of the control's range, cut toward zero (655 of 0..65535 is 0).
void CVolDlg::UpdateVolumeTip(DWORD dwValue) {
    CString strTip;
    strTip.Format(L"%d", m_range.Percent(dwValue));
    m_toolTip.AddControlTool(&m_sliderVolume, strTip);
}

LRESULT CVolDlg::OnVScroll(WPARAM, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != m_sliderVolume.m_hWnd) return Default();
    const DWORD dwValue = m_range.FromSlider(VolumeRange::kSliderMax - m_sliderVolume.GetPos());
    UpdateVolumeTip(dwValue);
    CallPreview(m_pPreview, [dwValue](CQVPreviewDlg& preview) { preview.SetVolume(dwValue, TRUE); });
    // The host may have destroyed the preview window, and this popup with it, inside the call.
    return IsWindow() ? Default() : 0;
}

void CVolDlg::OnCancel() { ShowWindow(SW_HIDE); }

LRESULT CVolDlg::OnActivate(WPARAM wParam, LPARAM) {
    LRESULT result = Default();
    if (LOWORD(wParam) != WA_INACTIVE) return result;
    // A press on the volume button takes the activation before its click arrives: without this,
    // the click would find the popup hidden and show it again, and a second click could never
    // close it.
    POINT pt = {};
    bool bPressedOnButton =
        (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) && ::GetCursorPos(&pt) && ::PtInRect(&m_rcButton, pt);
    m_dwClosedByPressAt = bPressedOnButton ? (::GetTickCount() | 1) : 0;  // never 0, which means none
    ShowWindow(SW_HIDE);
    return result;
}

// A press that was released elsewhere, or held for long, is no click on the button.
BOOL CVolDlg::TakeClosedByButtonPress() {
    BOOL bRecent = m_dwClosedByPressAt && ::GetTickCount() - m_dwClosedByPressAt < ::GetDoubleClickTime();
    m_dwClosedByPressAt = 0;
    return bRecent;
}

// The preview window inverts every mute flag, this popup's included (ToggleMuteCheck).
void CVolDlg::OnMute() {
    CallPreview(m_pPreview, [](CQVPreviewDlg& preview) { preview.ToggleMute(); });
}

void CVolDlg::ToggleMuteCheck() {
    m_bMute = !m_bMute;
    ShowMute();
}

void CVolDlg::ShowMute() {
    if (CWnd* pMute = GetDlgItem(IDC_MUTE)) pMute->SendMessage(BM_SETCHECK, m_bMute ? BST_CHECKED : BST_UNCHECKED);
    AddControlTip(*this, m_toolTip, {IDC_MUTE, static_cast<UINT>(m_bMute ? IDS_UNMUTE : IDS_MUTE)});
}
