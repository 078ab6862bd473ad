/*
 * Gives a panel its window text, skin and tooltip control, and ties tips to its buttons.
 * InitPanelSkin comes first, since it creates the tooltip control that the other two functions add
 * to.
 */
#include "panels/PanelSkin.h"

#include "CString.h"
#include "CWnd.h"
#include "ResourceIds.h"
#include "skin/SkinMessages.h"

void InitPanelSkin(CWnd& panel, LPCWSTR pszWindowText, HookWndWC& hookWnd, LPCSTR pszDlgIni, SkinSlot slot,
                   CToolTipCtrlEx& toolTip) {
    panel.SetWindowText(pszWindowText);
    AttachSkin(hookWnd, panel.m_hWnd, pszDlgIni, slot);
    toolTip.Create(&panel, TTS_ALWAYSTIP | TTS_NOPREFIX);
}

void SetZoomButton(CWnd& panel, CToolTipCtrlEx& toolTip, BOOL bOfferFit) {
    CWnd* pButton = panel.GetDlgItem(IDC_FIT);
    // A panel without a fit button gets neither picture nor tip.
    if (!pButton) return;
    SetButtonPicture(pButton->m_hWnd, bOfferFit ? "BestFit_Btn.png" : "ActualSize_Btn.png");
    AddControlTip(panel, toolTip, {IDC_FIT, static_cast<UINT>(bOfferFit ? IDS_BEST_FIT : IDS_ACTUAL_SIZE)});
}

void AddControlTip(CWnd& panel, CToolTipCtrlEx& toolTip, const ControlTip& tip) {
    CString strText;
    strText.LoadString(tip.nIDText);
    toolTip.AddControlTool(panel.GetDlgItem(tip.nID), strText);
}
