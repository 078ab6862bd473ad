// CallHookWnd of the stand-in skin library. Nothing throws out of it.
#include <windows.h>

#include "SkinHook.h"

namespace {

enum : UINT {
    kCodeCreate = 1,
    kCodeDestroy = 2,
    kCodeGetValue = 0x1A,
    kCodeAttach = 0x1000,
};

// Five 32-bit members, as the caller lays out its value request.
struct ValueRequest {
    const char* pszSection;
    const char* pszKey;
    DWORD dwReserved;
    int nDefault;
    const char* pszFile;
};

int Dispatch(UINT uCode, int nInstance, UINT_PTR p1, UINT_PTR p3) {
    SkinHook& hook = SkinHook::Instance();
    switch (uCode) {
        case kCodeCreate:
            return hook.Create();
        case kCodeAttach: {
            const wchar_t* pszSkinFile = reinterpret_cast<const wchar_t*>(p3);
            return hook.Attach(nInstance, reinterpret_cast<HWND>(p1), pszSkinFile ? pszSkinFile : L"") ? 1 : 0;
        }
        case kCodeGetValue: {
            const auto* pRequest = reinterpret_cast<const ValueRequest*>(p3);
            if (!pRequest) return 0;
            return hook.GetValue(nInstance, pRequest->pszSection, pRequest->pszKey, pRequest->nDefault,
                                 pRequest->pszFile);
        }
        case kCodeDestroy:
            hook.End(nInstance);
            return 0;
    }
    // 4 (release) and 0x100 (control parameter) need nothing here.
    return 0;
}

}  // namespace

extern "C" __declspec(dllexport) int WINAPI
    CallHookWnd(UINT uCode, UINT_PTR uInstance, UINT_PTR p1, UINT_PTR, UINT_PTR p3) {
    try {
        return Dispatch(uCode, int(uInstance), p1, p3);
    } catch (...) {
        return 0;
    }
}

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID pvReserved) {
    // On FreeLibrary no button may keep a subclass procedure that is about to be unmapped.
    if (dwReason == DLL_PROCESS_DETACH && !pvReserved) SkinHook::Instance().EndAll();
    return TRUE;
}
