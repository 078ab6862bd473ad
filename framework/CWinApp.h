// The library's application object: InitInstance runs when the DLL is loaded (FALSE fails the
// load), ExitInstance when it is unloaded and after a failed InitInstance.
#pragma once
#include <windows.h>

class CWinApp {
public:
    explicit CWinApp(LPCWSTR pszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    HINSTANCE m_hInstance = nullptr;
};

CWinApp* AfxGetApp();

// Called by the DLL's entry point with its arguments.
BOOL AfxDllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved);
