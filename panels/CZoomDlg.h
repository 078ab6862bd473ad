// The zoom popup: its slider zooms the shown photo live while it moves, between the range the
// preview window gives it (10 to 300 percent). Opened above the photo panel's zoom button.
#pragma once
#include "panels/CSliderPopup.h"

class CQVPreviewDlg;

class CZoomDlg : public CSliderPopup {
public:
    // The rectangle is the zoom button's, in screen coordinates.
    CZoomDlg(CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom);

    // The preview window that the slider zooms; set right after construction.
    void SetPreview(CQVPreviewDlg* pPreview) { m_pPreview = pPreview; }
    // Shows a percent on the slider and in its tip.
    void SetZoomPos(int nPercent);
    void UpdateZoomTip(int nPercent) { ShowTip(nPercent); }

protected:
    void OnSliderMoved(int nPercent) override;

private:
    CQVPreviewDlg* m_pPreview = nullptr;
};
