// The zoom popup: its slider zooms the shown photo live while it moves, between the range the
// preview window gives it (10 to 300 percent). Opened above the photo panel's zoom button.
#pragma once
#include "panels/CPreviewCommands.h"
#include "panels/CSliderPopup.h"

class CZoomDlg : public CSliderPopup {
public:
    // pPreview: the window that the slider zooms. The rectangle is the zoom button's, in screen
    // coordinates.
    CZoomDlg(CPreviewCommands* pPreview, CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom);

    // Shows a percent on the slider and in its tip.
    void SetZoomPos(int nPercent);
    void UpdateZoomTip(int nPercent) { ShowTip(nPercent); }

protected:
    void OnSliderMoved(int nPercent) override;

private:
    CPreviewCommands* const m_pPreview;
};
