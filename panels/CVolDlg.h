// The volume popup: a vertical volume slider, its top end the loudest, and a mute button, both
// acting on the system mixer through the preview window. Opened above the video panel's volume
// button, hidden as soon as it loses activation or takes Escape, and destroyed only when the
// preview window closes its popups.
#pragma once
#include "CButton.h"
#include "CDialog.h"
#include "CSliderCtrl.h"
#include "MessageTable.h"
#include "skin/CToolTipCtrlEx.h"
#include "panels/VolumeRange.h"
#include "skin/HookWndWC.h"

class CQVPreviewDlg;

class CVolDlg : public CDialog {
public:
    // The rectangle is the volume button's, in screen coordinates.
    CVolDlg(CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom);

    // The preview window that the slider and the mute button act through; set right after
    // construction.
    void SetPreview(CQVPreviewDlg* pPreview) { m_pPreview = pPreview; }
    // The mixer's volume control bounds, which the slider's fixed scale spans.
    void SetVolumeRange(const VolumeRange& range) { m_range = range; }
    // Shows a volume in the control's units on the slider and, in percent, in its tip.
    void SetVolumePos(DWORD dwValue);
    void UpdateVolumeTip(DWORD dwValue);
    // Follows a mute change: the button's check and tip.
    void ToggleMuteCheck();
    // The opening button's rectangle now, in screen coordinates.
    void SetButtonRect(const RECT& rcButton) { m_rcButton = rcButton; }
    // TRUE, once, when the popup has just lost the activation to a press on its own button: the
    // click that follows is the user's second click, which closes the popup.
    BOOL TakeClosedByButtonPress();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Escape closes the popup as a click elsewhere does.
    void OnCancel() override;

private:
    static const fw::MessageRow<CVolDlg> kMessages[];

    void ShowMute();
    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    void OnMute();

    CSliderCtrl m_sliderVolume;
    CQVPreviewDlg* m_pPreview = nullptr;
    RECT m_rcButton;
    HookWndWC m_hookWnd;
    CToolTipCtrlEx m_toolTip;
    BOOL m_bInitialized = FALSE;
    BOOL m_bMute = FALSE;
    VolumeRange m_range;
    DWORD m_dwClosedByPressAt = 0;  // tick count of that press; 0: none
};
