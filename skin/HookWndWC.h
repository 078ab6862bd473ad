// Binding of one dialog to the skin library "HookWndU.DLL" through its single stdcall entry point
// CallHookWnd(code, instance, p1, p2, p3). Without the library every operation returns 0 and the
// dialog keeps its template's look.
#pragma once
#include <windows.h>

#include "ScopedLibrary.h"
#include "skin/HookWndProtocol.h"

class HookWndWC {
public:
    HookWndWC() = default;
    virtual ~HookWndWC();
    HookWndWC(const HookWndWC&) = delete;
    HookWndWC& operator=(const HookWndWC&) = delete;

    // Loads the library, creates an instance and attaches the dialog with its section file and
    // skin file. A second call first ends the instance of the first. 0 when a step fails.
    int Init(HWND hWnd, LPCSTR pszDlgIni, LPCWSTR pszSkinFile);
    // Calls the entry point when it is known, else returns 0.
    int Call(UINT nCode, UINT_PTR hHook, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3);
    // 0 without an instance (not nDefault).
    int GetValue(LPCSTR pszSection, LPCSTR pszKey, int nDefault, LPCSTR pszFile);
    int SetControlParam(HWND hCtrl, int nValue);
    // Ends the instance and unloads the library; returns the result of ending it.
    int Release();

private:
    UINT_PTR m_hHook = 0;
    ScopedLibrary m_hModule;
    PFN_CallHookWnd m_pfnCallHookWnd = nullptr;
};
