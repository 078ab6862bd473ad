/*
 * Joins the zoom slider to the preview window, taking slider positions directly as percent.
 * SetZoomPos only shows a value, while OnSliderMoved also passes it on.
 */
#include "panels/CZoomDlg.h"

#include "ResourceIds.h"
#include "panels/PreviewCall.h"

namespace {
// Until the preview window gives the zoom range right after creation.
const CSliderPopup::Look kLook = {
    IDD_ZOOM, IDC_ZOOM_SLIDER, L"{644A0220-CE87-4493-B40A-12BC51F90B9F}", "IDD_DIALOG_ZOOM.ini", SkinSlot::Zoom, 100,
    20};
}  // namespace

CZoomDlg::CZoomDlg(CPreviewCommands* pPreview, CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom)
    : CSliderPopup(kLook, pParent, nLeft, nTop, nRight, nBottom), m_pPreview(pPreview) {}

void CZoomDlg::SetZoomPos(int nPercent) {
    if (ShowSliderValue(nPercent)) UpdateZoomTip(nPercent);
}

// The tip is set first, so it follows the slider even when CallPreview finds no preview window.
void CZoomDlg::OnSliderMoved(int nPercent) {
    UpdateZoomTip(nPercent);
    CallPreview(m_pPreview, [nPercent](CPreviewCommands& preview) { preview.ZoomToPercent(nPercent); });
}
