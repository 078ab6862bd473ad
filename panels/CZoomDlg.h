// The zoom popup: a vertical slider, its top end the largest zoom, that zooms the shown photo
// live while it moves. Opened above the photo panel's zoom button by the preview window, hidden
// as soon as it loses activation or takes Escape, and destroyed only when the preview window
// closes its popups.
#pragma once
#include "CDialog.h"
#include "CSliderCtrl.h"
#include "MessageTable.h"
#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"

class CQVPreviewDlg;

class CZoomDlg : public CDialog {
public:
    // The rectangle is the zoom button's, in screen coordinates.
    CZoomDlg(CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom);

    // The preview window that the slider zooms; set right after construction.
    void SetPreview(CQVPreviewDlg* pPreview) { m_pPreview = pPreview; }
    // Shows a percent on the slider and in its tip.
    void SetZoomPos(int nPercent);
    void UpdateZoomTip(int nPercent);
    void SetTicFreq(int nFreq);
    void SetRange(int nMin, int nMax);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Escape closes the popup as a click elsewhere does.
    void OnCancel() override;

private:
    static const fw::MessageRow<CZoomDlg> kMessages[];

    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);

    CSliderCtrl m_sliderZoom;
    CQVPreviewDlg* m_pPreview = nullptr;
    RECT m_rcButton;
    HookWndWC m_hookWnd;
    CToolTipCtrlEx m_toolTip;
    BOOL m_bInitialized = FALSE;
};
