#include "panels/CVolDlg.h"

#include "ResourceIds.h"
#include "panels/CMixerVolume.h"
#include "panels/PanelSkin.h"
#include "panels/PopupPlacement.h"
#include "panels/PreviewCall.h"

namespace {
// Until the preview window gives the mixer's range right after creation.
const int kInitialMax = 100;
const int kTicFreq = 20;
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
    SetRange(0, kInitialMax);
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

void CVolDlg::SetRange(DWORD dwMin, DWORD dwMax) {
    m_sliderVolume.SetRange(static_cast<int>(dwMin), static_cast<int>(dwMax), TRUE);
}

// The slider is vertical: its minimum is at the top, where the loudest belongs.
void CVolDlg::SetVolumePos(DWORD dwValue) {
    if (!m_bInitialized) return;
    m_sliderVolume.SetPos(m_sliderVolume.GetRangeMin() + m_sliderVolume.GetRangeMax() - static_cast<int>(dwValue));
    UpdateVolumeTip(dwValue);
}

// The tip shows percent of the control's maximum, cut toward zero (655 of 65535 is 0).
void CVolDlg::UpdateVolumeTip(DWORD dwValue) {
    // A volume control whose maximum is 0 has no percent to speak of: the units are shown as they are.
    double dScale = m_dVolumeScale > 0 ? m_dVolumeScale : 1.0;
    // A scale such as 655.35 has no exact binary form: 65535 / 655.35 comes out a hair below 100.
    const double kBinaryFraction = 1e-9;
    CString strTip;
    strTip.Format(L"%d", static_cast<int>(static_cast<double>(dwValue) / dScale + kBinaryFraction));
    m_toolTip.AddControlTool(&m_sliderVolume, strTip);
}

LRESULT CVolDlg::OnVScroll(WPARAM, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != m_sliderVolume.m_hWnd) return Default();
    int nValue = m_sliderVolume.GetRangeMin() + m_sliderVolume.GetRangeMax() - m_sliderVolume.GetPos();
    DWORD dwValue = static_cast<DWORD>(nValue);
    UpdateVolumeTip(dwValue);
    CallPreview(m_pPreview, [dwValue](CQVPreviewDlg& preview) { preview.SetVolume(dwValue, TRUE); });
    // The host may have destroyed the preview window, and this popup with it, inside the call.
    return IsWindow() ? Default() : 0;
}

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
