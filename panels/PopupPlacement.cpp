/*
 * Measures a popup and moves it by its top left corner.
 */
#include "panels/PopupPlacement.h"

#include "CWnd.h"

int WindowHeight(const CWnd& popup) {
    RECT rc;
    popup.GetWindowRect(&rc);
    return rc.bottom - rc.top;
}

int ClientHeight(const CWnd& popup) {
    RECT rc;
    popup.GetClientRect(&rc);
    return rc.bottom - rc.top;
}

// A button top of 500 and a height of 120 put the popup's top at 380.
void PlaceAboveButton(CWnd& popup, const RECT& rcButton, int nHeight, UINT nShowFlag) {
    popup.SetWindowPos(nullptr, rcButton.left, rcButton.top - nHeight, 0, 0, SWP_NOZORDER | SWP_NOSIZE | nShowFlag);
}
