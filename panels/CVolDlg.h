// The volume popup: its slider, top end the loudest, and a mute button, both acting on the system
// mixer through the preview window. Opened above the video panel's volume button.
#pragma once
#include "panels/CPreviewCommands.h"
#include "panels/CSliderPopup.h"
#include "panels/VolumeRange.h"

class CVolDlg : public CSliderPopup {
public:
    // pPreview: the window that the slider and the mute button act through. The rectangle is the
    // volume button's, in screen coordinates.
    CVolDlg(CPreviewCommands* pPreview, CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom);

    // The mixer's volume control bounds, which the slider's fixed scale spans.
    void SetVolumeRange(const VolumeRange& range) { m_range = range; }
    // Shows a volume in the control's units on the slider and, in percent, in its tip.
    void SetVolumePos(DWORD dwValue);
    void UpdateVolumeTip(DWORD dwValue);
    // The sound's mute state on the mute button: its check and tip.
    void ShowMute(BOOL bMute);
    // TRUE, once, when the popup has just lost the activation to a press on its own button: the
    // click that follows is the user's second click, which closes the popup.
    BOOL TakeClosedByButtonPress();

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnSliderMoved(int nPos) override;
    void OnDeactivating() override;

private:
    static const fw::MessageRow<CVolDlg> kMessages[];

    void OnMute();

    CPreviewCommands* const m_pPreview;
    VolumeRange m_range;
    DWORD m_dwClosedByPressAt = 0;  // tick count of that press; 0: none
};
