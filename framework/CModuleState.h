// Per-module state: which module our code lives in, where dialog templates and strings come from,
// and the activation context that makes windows created by our code use common controls v6 even
// when the host has no manifest.
#pragma once
#include <windows.h>

class CModuleState {
public:
    HINSTANCE m_hInstance = nullptr;  // the module containing this code (the DLL, or a test exe)
    HINSTANCE m_hResource = nullptr;  // dialog templates and strings
    HANDLE m_hActCtx = INVALID_HANDLE_VALUE;

    // Creates the activation context from the module's own manifest resource (ID 2) if it has one.
    void CreateActivationContext();
    void ReleaseActivationContext();
};

// The state of the module that contains this code.
CModuleState* AfxGetStaticModuleState();
// The state the current thread is running with (the static one unless a scope switched it).
CModuleState* AfxGetModuleState();
void AfxSetModuleState(CModuleState* pState);

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hResource);
