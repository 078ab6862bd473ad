#include "panels/CVolDlg.h"

#include "ResourceIds.h"
#include "panels/PanelSkin.h"
#include "panels/PreviewCall.h"

namespace {
// The slider keeps this fixed scale, whatever the mixer's range; a tick every fifth of it.
const CSliderPopup::Look kLook = {IDD_VOLUME,
                                  IDC_VOLUME_SLIDER,
                                  L"{BA673C36-8212-4e6f-85EE-27507F73422C}",
                                  "IDD_DIALOG_VOLUMN.ini",
                                  SkinSlot::Volume,
                                  VolumeRange::kSliderMax,
                                  VolumeRange::kSliderMax / 5};
}  // namespace

const fw::MessageRow<CVolDlg> CVolDlg::kMessages[] = {
    fw::OnCommand(IDC_MUTE, &CVolDlg::OnMute),
};

CVolDlg::CVolDlg(CPreviewCommands* pPreview, CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom)
    : CSliderPopup(kLook, pParent, nLeft, nTop, nRight, nBottom), m_pPreview(pPreview) {}

BOOL CVolDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CSliderPopup::OnWndMsg(message, wParam, lParam, pResult);
}

void CVolDlg::SetVolumePos(DWORD dwValue) {
    if (ShowSliderValue(m_range.ToSlider(dwValue))) UpdateVolumeTip(dwValue);
}

// The tip shows percent of the control's range, cut toward zero (655 of 0..65535 is 0).
void CVolDlg::UpdateVolumeTip(DWORD dwValue) { ShowTip(m_range.Percent(dwValue)); }

void CVolDlg::OnSliderMoved(int nPos) {
    const DWORD dwValue = m_range.FromSlider(nPos);
    UpdateVolumeTip(dwValue);
    CallPreview(m_pPreview, [dwValue](CPreviewCommands& preview) { preview.SetVolume(dwValue, TRUE); });
}

// A press on the volume button takes the activation before its click arrives: without this, the
// click would find the popup hidden and show it again, and a second click could never close it.
void CVolDlg::OnDeactivating() {
    POINT pt = {};
    bool bPressedOnButton =
        (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) && ::GetCursorPos(&pt) && ::PtInRect(&ButtonRect(), pt);
    m_dwClosedByPressAt = bPressedOnButton ? (::GetTickCount() | 1) : 0;  // never 0, which means none
}

// A press that was released elsewhere, or held for long, is no click on the button.
BOOL CVolDlg::TakeClosedByButtonPress() {
    BOOL bRecent = m_dwClosedByPressAt && ::GetTickCount() - m_dwClosedByPressAt < ::GetDoubleClickTime();
    m_dwClosedByPressAt = 0;
    return bRecent;
}

// The preview window inverts the sound's mute state and shows it here (ShowMute).
void CVolDlg::OnMute() {
    CallPreview(m_pPreview, [](CPreviewCommands& preview) { preview.ToggleMute(); });
}

void CVolDlg::ShowMute(BOOL bMute) {
    if (CWnd* pMute = GetDlgItem(IDC_MUTE)) pMute->SendMessage(BM_SETCHECK, bMute ? BST_CHECKED : BST_UNCHECKED);
    AddControlTip(*this, ToolTip(), {IDC_MUTE, static_cast<UINT>(bMute ? IDS_UNMUTE : IDS_MUTE)});
}
