#include "panels/CSliderPopup.h"

#include "CString.h"
#include "panels/PanelSkin.h"
#include "panels/PopupPlacement.h"

const fw::MessageRow<CSliderPopup> CSliderPopup::kMessages[] = {
    fw::OnMessage(WM_VSCROLL, &CSliderPopup::OnVScroll),
    fw::OnMessage(WM_ACTIVATE, &CSliderPopup::OnActivate),
};

CSliderPopup::CSliderPopup(const Look& look, CWnd* pParent, int nLeft, int nTop, int nRight, int nBottom)
    : CDialog(look.nIDTemplate, pParent), m_look(look), m_rcButton{nLeft, nTop, nRight, nBottom} {}

BOOL CSliderPopup::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CSliderPopup::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_look.nSliderID, m_slider);
}

BOOL CSliderPopup::OnInitDialog() {
    CDialog::OnInitDialog();
    InitPanelSkin(*this, m_look.pszWindowText, m_hookWnd, m_look.pszDlgIni, m_look.slot, m_toolTip);
    SetRange(0, m_look.nInitialMax);
    SetTicFreq(m_look.nTicFreq);
    PlaceAboveButton(*this, m_rcButton, WindowHeight(*this), 0);
    m_bInitialized = TRUE;
    return TRUE;
}

// The slider is vertical: its minimum is at the top, where the largest value belongs.
BOOL CSliderPopup::ShowSliderValue(int nValue) {
    if (!m_bInitialized) return FALSE;
    m_slider.SetPos(m_slider.GetRangeMin() + m_slider.GetRangeMax() - nValue);
    return TRUE;
}

void CSliderPopup::ShowTip(int nNumber) {
    CString strTip;
    strTip.Format(L"%d", nNumber);
    m_toolTip.AddControlTool(&m_slider, strTip);
}

// Every notification counts, so that what the slider sets follows the thumb while it is dragged.
LRESULT CSliderPopup::OnVScroll(WPARAM, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != m_slider.m_hWnd) return Default();
    OnSliderMoved(m_slider.GetRangeMin() + m_slider.GetRangeMax() - m_slider.GetPos());
    // The host may have destroyed the preview window, and this popup with it, inside the call.
    return IsWindow() ? Default() : 0;
}

void CSliderPopup::OnCancel() { ShowWindow(SW_HIDE); }

LRESULT CSliderPopup::OnActivate(WPARAM wParam, LPARAM) {
    LRESULT result = Default();
    if (LOWORD(wParam) != WA_INACTIVE) return result;
    OnDeactivating();
    ShowWindow(SW_HIDE);
    return result;
}
