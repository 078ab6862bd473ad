// CallHookWnd of the stand-in skin library. Nothing throws out of it.
#include <windows.h>

#include "SkinHook.h"
#include "skin/HookWndProtocol.h"

namespace {

int Dispatch(UINT uCode, int nInstance, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3) {
    SkinHook& hook = SkinHook::Instance();
    switch (uCode) {
        case kHookCreate:
            return hook.Create();
        case kHookAttach: {
            const char* pszDialogSection = reinterpret_cast<const char*>(p2);
            const wchar_t* pszSkinFile = reinterpret_cast<const wchar_t*>(p3);
            const bool bAttached =
                hook.Attach(nInstance, reinterpret_cast<HWND>(p1), pszDialogSection, pszSkinFile ? pszSkinFile : L"");
            return bAttached ? 1 : 0;
        }
        case kHookGetValue: {
            const auto* pRequest = reinterpret_cast<const HKVALUEREQUEST*>(p3);
            if (!pRequest) return 0;
            return hook.GetValue(nInstance, pRequest->pszSection, pRequest->pszKey, pRequest->nDefault,
                                 pRequest->pszFile);
        }
        case kHookDestroy:
            hook.End(nInstance);
            return 0;
    }
    // 4 (release) and 0x100 (control parameter) need nothing here.
    return 0;
}

}  // namespace

extern "C" __declspec(dllexport) int WINAPI
    CallHookWnd(UINT uCode, UINT_PTR uInstance, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3) {
    try {
        return Dispatch(uCode, int(uInstance), p1, p2, p3);
    } catch (...) {
        return 0;
    }
}

QV_SKIN_CHECK_EXPORT(CallHookWnd)

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID pvReserved) {
    // On FreeLibrary no button may keep a subclass procedure that is about to be unmapped.
    if (dwReason == DLL_PROCESS_DETACH && !pvReserved) SkinHook::Instance().EndAll();
    return TRUE;
}
