#include "CModuleState.h"

#include "ModuleOfCode.h"

namespace {

CModuleState& StaticState() {
    static CModuleState state = [] {
        CModuleState s;
        s.m_hInstance = ModuleOfThisCode();
        s.m_hResource = s.m_hInstance;
        return s;
    }();
    return state;
}

thread_local CModuleState* t_pCurrent = nullptr;

}  // namespace

void CModuleState::CreateActivationContext() {
    if (m_hActCtx != INVALID_HANDLE_VALUE) return;
    ACTCTXW ctx = {};
    ctx.cbSize = sizeof(ctx);
    ctx.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    ctx.hModule = m_hInstance;
    ctx.lpResourceName = MAKEINTRESOURCEW(2);
    m_hActCtx = ::CreateActCtxW(&ctx);
}

void CModuleState::ReleaseActivationContext() {
    if (m_hActCtx != INVALID_HANDLE_VALUE) ::ReleaseActCtx(m_hActCtx);
    m_hActCtx = INVALID_HANDLE_VALUE;
}

CModuleState* AfxGetStaticModuleState() { return &StaticState(); }

CModuleState* AfxGetModuleState() { return t_pCurrent ? t_pCurrent : &StaticState(); }

void AfxSetModuleState(CModuleState* pState) { t_pCurrent = pState; }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hInstance; }

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hResource; }

void AfxSetResourceHandle(HINSTANCE hResource) { AfxGetModuleState()->m_hResource = hResource; }
