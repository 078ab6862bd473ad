#include "CWinApp.h"

#include <commctrl.h>

#include "AFX_MAINTAIN_STATE2.h"

namespace {
CWinApp* g_pApp = nullptr;
bool g_bStarted = false;

BOOL StartUp(HINSTANCE hInstance) {
    CModuleState* pState = AfxGetStaticModuleState();
    pState->m_hInstance = hInstance;
    pState->m_hResource = hInstance;
    pState->CreateActivationContext();
    BOOL bOk = FALSE;
    {
        AFX_MAINTAIN_STATE2 state(pState);
        // Registers the v6 control classes under our activation context.
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&icc);
        if (g_pApp) {
            g_pApp->m_hInstance = hInstance;
            try {
                bOk = g_pApp->InitInstance();
                if (!bOk) g_pApp->ExitInstance();
            } catch (...) {
                bOk = FALSE;
            }
        }
    }
    if (!bOk) pState->ReleaseActivationContext();
    g_bStarted = bOk != FALSE;
    return bOk;
}

// The loader also sends a detach after a failed attach; ExitInstance has run by then.
void ShutDown() {
    if (!g_bStarted) return;
    g_bStarted = false;
    CModuleState* pState = AfxGetStaticModuleState();
    {
        AFX_MAINTAIN_STATE2 state(pState);
        try {
            if (g_pApp) g_pApp->ExitInstance();
        } catch (...) {
        }
    }
    pState->ReleaseActivationContext();
}
}  // namespace

CWinApp::CWinApp(LPCWSTR) { g_pApp = this; }

CWinApp::~CWinApp() {
    if (g_pApp == this) g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* AfxGetApp() { return g_pApp; }

BOOL AfxDllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved) {
    if (dwReason == DLL_PROCESS_ATTACH) return StartUp(hInstance);
    // At process exit (pReserved set) the libraries we loaded have already been shut down and the
    // process takes everything with it: only a real unload runs ExitInstance.
    if (dwReason == DLL_PROCESS_DETACH && !pReserved) ShutDown();
    return TRUE;
}
