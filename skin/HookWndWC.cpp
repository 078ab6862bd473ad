#include "HookWndWC.h"

#include "CompanionLibraries.h"
#include "ProcAddress.h"

HookWndWC::~HookWndWC() { Release(); }

int HookWndWC::Init(HWND hWnd, LPCSTR pszDlgIni, LPCWSTR pszSkinFile) {
    if (m_hHook || m_hModule.Get()) Release();
    // By full path beside our own module or the host executable: a DLL of that name planted in
    // the current folder or on the search path must never be loaded.
    m_hModule = ScopedLibrary::LoadBesideModule(L"HookWndU.DLL");
    if (!m_hModule.Get()) return 0;
    if (!fw::ResolveProc(m_hModule.Get(), "CallHookWnd", m_pfnCallHookWnd)) return 0;
    m_hHook = static_cast<UINT_PTR>(Call(kHookCreate, 0, 0, 0, 0));
    if (!m_hHook) return 0;
    // From here on the library's subclass procedures may be on the stack of our windows' messages.
    CompanionLibraries::Hold(m_hModule.Get());
    return Call(kHookAttach, m_hHook, reinterpret_cast<UINT_PTR>(hWnd), reinterpret_cast<UINT_PTR>(pszDlgIni),
                reinterpret_cast<UINT_PTR>(pszSkinFile));
}

int HookWndWC::Call(UINT nCode, UINT_PTR hHook, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3) {
    if (!m_hModule.Get() || !m_pfnCallHookWnd) return 0;
    return m_pfnCallHookWnd(nCode, hHook, p1, p2, p3);
}

int HookWndWC::GetValue(LPCSTR pszSection, LPCSTR pszKey, int nDefault, LPCSTR pszFile) {
    if (!m_hHook) return 0;
    HKVALUEREQUEST request = {pszSection, pszKey, 0, nDefault, pszFile};
    return Call(kHookGetValue, m_hHook, 0, 0, reinterpret_cast<UINT_PTR>(&request));
}

int HookWndWC::SetControlParam(HWND hCtrl, int nValue) {
    if (!m_hHook) return 0;
    return Call(kHookControlParam, m_hHook, 0, reinterpret_cast<UINT_PTR>(hCtrl), static_cast<UINT_PTR>(nValue));
}

int HookWndWC::Release() {
    int nResult = 0;
    if (m_hHook) {
        nResult = Call(kHookRelease, m_hHook, 0, 0, 0);
        Call(kHookDestroy, m_hHook, 0, 0, 0);
        m_hHook = 0;
    }
    m_hModule.Reset();
    m_pfnCallHookWnd = nullptr;
    return nResult;
}
