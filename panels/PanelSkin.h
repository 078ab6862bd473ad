// The steps every control panel takes right after its default dialog initialisation, and the fit
// button rule that the photo and video panels share.
#pragma once
#include <windows.h>

#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"
#include "skin/SkinPaths.h"

class CWnd;

// Sets the panel's identifying window text, attaches its skin from its slot and creates its
// tooltip control.
void InitPanelSkin(CWnd& panel, LPCWSTR pszWindowText, HookWndWC& hookWnd, LPCSTR pszDlgIni, SkinSlot slot,
                   CToolTipCtrlEx& toolTip);

// The fit button shows the mode a click switches to: "BestFit_Btn.png" with tip IDS_BEST_FIT when
// bOfferFit, else "ActualSize_Btn.png" with tip IDS_ACTUAL_SIZE.
void SetZoomButton(CWnd& panel, CToolTipCtrlEx& toolTip, BOOL bOfferFit);

// Registers each control with the text of its string ID.
struct ControlTip {
    int nID;
    UINT nIDText;
};
template <size_t N>
void AddControlTips(CWnd& panel, CToolTipCtrlEx& toolTip, const ControlTip (&tips)[N]);
void AddControlTip(CWnd& panel, CToolTipCtrlEx& toolTip, const ControlTip& tip);

template <size_t N>
void AddControlTips(CWnd& panel, CToolTipCtrlEx& toolTip, const ControlTip (&tips)[N]) {
    for (const ControlTip& tip : tips) AddControlTip(panel, toolTip, tip);
}
