// What the zoom and the volume popup share: a modeless dialog with one vertical slider whose top
// end is the largest value, placed just above the button that opened it, hidden as soon as it
// loses activation or takes Escape, and destroyed only when the preview window closes its popups.
#pragma once
#include "CDialog.h"
#include "CSliderCtrl.h"
#include "MessageTable.h"
#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"
#include "skin/SkinPaths.h"

class CSliderPopup : public CDialog {
public:
    // Slider range min..max, redrawing.
    void SetRange(int nMin, int nMax) { m_slider.SetRange(nMin, nMax, TRUE); }
    void SetTicFreq(int nFreq) { m_slider.SetTicFreq(nFreq); }
    // The opening button's rectangle now, in screen coordinates.
    void SetButtonRect(const RECT& rcButton) { m_rcButton = rcButton; }

    // How one popup looks before the preview window gives it its range.
    struct Look {
        UINT nIDTemplate;
        int nSliderID;
        LPCWSTR pszWindowText;
        LPCSTR pszDlgIni;
        SkinSlot slot;
        int nInitialMax;
        int nTicFreq;
    };

protected:
    // The rectangle is the opening button's, in screen coordinates.
    CSliderPopup(const Look& look, CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Escape closes the popup as a click elsewhere does.
    void OnCancel() override;

    // The slider moved (any notification code) to nValue, counted from its bottom end.
    virtual void OnSliderMoved(int nValue) = 0;
    // The popup has lost the activation and is about to hide.
    virtual void OnDeactivating() {}

    // Shows nValue, counted from the slider's bottom end; FALSE, showing nothing, until the end of
    // initialisation.
    BOOL ShowSliderValue(int nValue);
    // The slider's tip: the number in decimal.
    void ShowTip(int nNumber);
    CToolTipCtrlEx& ToolTip() { return m_toolTip; }
    const RECT& ButtonRect() const { return m_rcButton; }

private:
    static const fw::MessageRow<CSliderPopup> kMessages[];

    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);

    const Look m_look;
    CSliderCtrl m_slider;
    RECT m_rcButton;
    HookWndWC m_hookWnd;
    CToolTipCtrlEx m_toolTip;
    BOOL m_bInitialized = FALSE;
};
