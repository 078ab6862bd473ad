#include "CToolTipCtrl.h"

#include "CModuleState.h"

CToolTipCtrl::~CToolTipCtrl() {
    // The tooltip is a popup of its own, not destroyed with the owner's children.
    HWND hWnd = UnsubclassWindow();
    if (hWnd && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    HWND hWnd = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr,
                                  AfxGetInstanceHandle(), nullptr);
    if (!hWnd) return FALSE;
    return SubclassWindow(hWnd);
}
