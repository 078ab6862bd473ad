// Binding of a dialog's controls to its members, done once when the dialog initialises.
#pragma once
#include <windows.h>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// Binds the control with this ID to rControl (once; later calls leave it bound).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
