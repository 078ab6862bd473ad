// CallHookWnd and the double's test exports. Nothing throws out of an export.
#include "SkinDouble.h"
#include "SkinInstances.h"
#include "skin/HookWndProtocol.h"
#include "testdoubles/common/CallLog.h"

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#define SKIN_EXPORT extern "C" __declspec(dllexport)

namespace {

struct DoubleState {
    CallLog log;
    std::map<std::pair<std::string, std::string>, int> values;
    bool bCreateFails = false;
};

DoubleState& State() {
    static DoubleState state;
    return state;
}

std::wstring Num(UINT_PTR value) { return CallLog::Num(INT_PTR(value)); }

std::wstring Handle(UINT_PTR value, bool bDialog) {
    HWND hWnd = reinterpret_cast<HWND>(value);
    if (!value) return L"0";
    if (!IsWindow(hWnd)) return CallLog::Hex(DWORD(value), 0);
    return bDialog ? L"<dialog>" : L"<ctrl " + CallLog::Num(GetDlgCtrlID(hWnd)) + L">";
}

std::wstring Request(const HKVALUEREQUEST* pRequest) {
    if (!pRequest) return L"NULL";
    return L"{" + CallLog::Quote(pRequest->pszSection) + L", " + CallLog::Quote(pRequest->pszKey) + L", " +
           CallLog::Num(pRequest->dwReserved) + L", " + CallLog::Num(pRequest->nDefault) + L", " +
           CallLog::Quote(pRequest->pszFile) + L"}";
}

void LogCall(UINT uCode, UINT_PTR uHook, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3) {
    std::wstring s1 = Num(p1), s2 = Num(p2), s3 = Num(p3);
    if (uCode == kHookAttach) {
        s1 = Handle(p1, true);
        s2 = CallLog::Quote(reinterpret_cast<const char*>(p2));
        s3 = CallLog::Quote(reinterpret_cast<const wchar_t*>(p3));
    } else if (uCode == kHookGetValue) {
        s3 = Request(reinterpret_cast<const HKVALUEREQUEST*>(p3));
    } else if (uCode == kHookControlParam) {
        s2 = Handle(p2, false);
    }
    State().log.Add(L"CallHookWnd", {CallLog::Hex(uCode, 0), Num(uHook), s1, s2, s3});
}

int GetValue(const HKVALUEREQUEST* pRequest) {
    if (!pRequest) return 0;
    const auto& values = State().values;
    auto it = values.find({pRequest->pszSection ? pRequest->pszSection : "", pRequest->pszKey ? pRequest->pszKey : ""});
    return it != values.end() ? it->second : pRequest->nDefault;
}

int Dispatch(UINT uCode, int nHook, UINT_PTR p1, UINT_PTR p3) {
    SkinInstances& instances = SkinInstances::Instance();
    switch (uCode) {
        case kHookCreate:
            return State().bCreateFails ? 0 : instances.Create();
        case kHookAttach:
            if (!instances.IsLive(nHook)) return 0;
            instances.Attach(nHook, reinterpret_cast<HWND>(p1));
            return 1;
        case kHookGetValue:
            return GetValue(reinterpret_cast<const HKVALUEREQUEST*>(p3));
        case kHookDestroy:
            instances.End(nHook);
            return 0;
    }
    return 0;
}

}  // namespace

SKIN_EXPORT int WINAPI CallHookWnd(UINT uCode, UINT_PTR uHook, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3) {
    try {
        LogCall(uCode, uHook, p1, p2, p3);
        return Dispatch(uCode, int(uHook), p1, p3);
    } catch (...) {
        return 0;
    }
}

// Test exports.

SKIN_EXPORT int WINAPI SkinDouble_GetLog(wchar_t* pBuffer, int cch) {
    try {
        return State().log.CopyTo(pBuffer, cch);
    } catch (...) {
        return 0;
    }
}

SKIN_EXPORT int WINAPI SkinDouble_GetButtonLog(wchar_t* pBuffer, int cch) {
    try {
        return SkinInstances::Instance().ButtonLog().CopyTo(pBuffer, cch);
    } catch (...) {
        return 0;
    }
}

SKIN_EXPORT void WINAPI SkinDouble_ClearLog() {
    State().log.Clear();
    SkinInstances::Instance().ButtonLog().Clear();
}

SKIN_EXPORT void WINAPI SkinDouble_Reset() {
    SkinDouble_ClearLog();
    State().values.clear();
    State().bCreateFails = false;
}

SKIN_EXPORT void WINAPI SkinDouble_SetValue(const char* pszSection, const char* pszKey, int nValue) {
    try {
        if (pszSection && pszKey) State().values[{pszSection, pszKey}] = nValue;
    } catch (...) {
    }
}

SKIN_EXPORT void WINAPI SkinDouble_SetCreateFails(BOOL bFail) { State().bCreateFails = bFail != FALSE; }

SKIN_EXPORT HWND WINAPI SkinDouble_GetDialog(int nInstance) { return SkinInstances::Instance().Dialog(nInstance); }

SKIN_EXPORT int WINAPI SkinDouble_LiveInstanceCount() { return SkinInstances::Instance().LiveCount(); }

QV_SKIN_CHECK_EXPORT(CallHookWnd)
static_assert(std::is_same_v<decltype(&SkinDouble_GetLog), PFN_SkinDouble_GetLog>);
static_assert(std::is_same_v<decltype(&SkinDouble_SetValue), PFN_SkinDouble_SetValue>);
static_assert(std::is_same_v<decltype(&SkinDouble_GetDialog), PFN_SkinDouble_GetDialog>);

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID pvReserved) {
    // On FreeLibrary no button may keep a subclass procedure that is about to be unmapped.
    if (dwReason == DLL_PROCESS_DETACH && !pvReserved) SkinInstances::Instance().EndAll();
    return TRUE;
}
