#include "panels/CZoomDlg.h"

#include "ResourceIds.h"
#include "panels/PopupPlacement.h"
#include "panels/PreviewCall.h"
#include "skin/SkinPaths.h"

namespace {
// Until the preview window gives the zoom range right after creation.
const int kInitialMax = 100;
const int kInitialTicFreq = 20;
}  // namespace

const fw::MessageRow<CZoomDlg> CZoomDlg::kMessages[] = {
    fw::OnMessage(WM_VSCROLL, &CZoomDlg::OnVScroll),
    fw::OnMessage(WM_ACTIVATE, &CZoomDlg::OnActivate),
};

CZoomDlg::CZoomDlg(CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom)
    : CDialog(IDD_ZOOM, pParent), m_rcButton{nLeft, nTop, nRight, nBottom} {}

BOOL CZoomDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CZoomDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZOOM_SLIDER, m_sliderZoom);
}

BOOL CZoomDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(L"{644A0220-CE87-4493-B40A-12BC51F90B9F}");
    AttachSkin(m_hookWnd, m_hWnd, "IDD_DIALOG_ZOOM.ini", SkinSlot::Zoom);
    SetRange(0, kInitialMax);
    SetTicFreq(kInitialTicFreq);
    m_toolTip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX);
    PlaceAboveButton(*this, m_rcButton, WindowHeight(*this), 0);
    m_bInitialized = TRUE;
    return TRUE;
}

void CZoomDlg::SetRange(int nMin, int nMax) { m_sliderZoom.SetRange(nMin, nMax, TRUE); }

void CZoomDlg::SetTicFreq(int nFreq) { m_sliderZoom.SetTicFreq(nFreq); }

// The slider is vertical: its minimum is at the top, where the largest zoom belongs.
void CZoomDlg::SetZoomPos(int nPercent) {
    if (!m_bInitialized) return;
    m_sliderZoom.SetPos(m_sliderZoom.GetRangeMin() + m_sliderZoom.GetRangeMax() - nPercent);
    UpdateZoomTip(nPercent);
}

void CZoomDlg::UpdateZoomTip(int nPercent) {
    CString strTip;
    strTip.Format(L"%d", nPercent);
    m_toolTip.AddControlTool(&m_sliderZoom, strTip);
}

// Every notification zooms, so the picture follows the thumb while it is dragged.
LRESULT CZoomDlg::OnVScroll(WPARAM, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != m_sliderZoom.m_hWnd) return Default();
    int nPercent = m_sliderZoom.GetRangeMin() + m_sliderZoom.GetRangeMax() - m_sliderZoom.GetPos();
    UpdateZoomTip(nPercent);
    CallPreview(m_pPreview, [nPercent](CQVPreviewDlg& preview) {
        preview.SetSizePercent(nPercent);
        preview.Zoom(nPercent);
    });
    // The host may have destroyed the preview window, and this popup with it, inside the call.
    return IsWindow() ? Default() : 0;
}

void CZoomDlg::OnCancel() { ShowWindow(SW_HIDE); }

LRESULT CZoomDlg::OnActivate(WPARAM wParam, LPARAM) {
    LRESULT result = Default();
    if (LOWORD(wParam) == WA_INACTIVE) ShowWindow(SW_HIDE);
    return result;
}
