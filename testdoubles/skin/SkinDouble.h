// Recording stand-in for the skin library "HookWndU.DLL", for tests only.
//
// CallHookWnd logs one line per call with its five arguments; handles and strings are spelled
// so that tests can compare with tables:
//
//   CallHookWnd(0x1, 0, 0, 0, 0)                         -> new instance 1, 2, 3 ... (0 if made to fail)
//   CallHookWnd(0x1000, 1, <dialog>, "IDD_DIALOG_PREVIEW.ini", "C:\Apps\Capture_Preview.bff")
//   CallHookWnd(0x1A, 1, 0, 0, {"Definition", "BKColour", 0, 2236962, "Def.ini"})
//                                                        -> scripted value, else the default
//   CallHookWnd(0x100, 1, 0, <ctrl 1012>, -1)            control by its id
//   CallHookWnd(0x4, 1, 0, 0, 0)   CallHookWnd(0x2, 1, 0, 0, 0)
//
// The code is in hex; numbers otherwise in signed decimal; a window handle reads <dialog> (for
// the dialog of code 0x1000) or <ctrl ID>, 0 when null, hex when it is no window; strings are
// quoted, NULL for a null pointer; the value request reads {section, key, reserved, default,
// file}. Code 0x1000 on a live instance subclasses the dialog's direct BUTTON children: each
// registered "WM_HKBUTTON_FUNCTION" with wParam 5 they receive adds a line to the button log,
//   Button(1012, "Play_Btn.png")
// Code 2 ends the instance and removes its subclasses. Every code returns 0 unless given above
// (0x1000 returns 1 for a live instance).
#pragma once
#include <windows.h>

#include "testdoubles/common/DoubleClient.h"
#include "testdoubles/common/LogLines.h"

#include <string>
#include <vector>

// Test exports of the double (stdcall, undecorated names), looked up by SkinDoubleClient.
// SkinDouble_GetLog / SkinDouble_GetButtonLog: the log as text, lines joined by '\n', truncated
//   to the buffer; returns the full length without the terminator.
// SkinDouble_ClearLog: both logs. SkinDouble_Reset: both logs, scripted values, failing creation.
// SkinDouble_SetValue: the result of code 0x1A for that section and key (case-sensitive).
// SkinDouble_SetCreateFails: code 1 returns 0 while TRUE.
// SkinDouble_GetDialog: the dialog attached to an instance, NULL when none.
// SkinDouble_LiveInstanceCount: instances created by code 1 and not yet ended by code 2.
using PFN_SkinDouble_GetLog = int(WINAPI*)(wchar_t* pBuffer, int cch);
using PFN_SkinDouble_GetButtonLog = int(WINAPI*)(wchar_t* pBuffer, int cch);
using PFN_SkinDouble_ClearLog = void(WINAPI*)();
using PFN_SkinDouble_Reset = void(WINAPI*)();
using PFN_SkinDouble_SetValue = void(WINAPI*)(const char* pszSection, const char* pszKey, int nValue);
using PFN_SkinDouble_SetCreateFails = void(WINAPI*)(BOOL bFail);
using PFN_SkinDouble_GetDialog = HWND(WINAPI*)(int nInstance);
using PFN_SkinDouble_LiveInstanceCount = int(WINAPI*)();

class SkinDoubleClient : public DoubleClient {
public:
    SkinDoubleClient() : DoubleClient(L"HookWndU.DLL") {}

    std::vector<std::wstring> Log() const { return ReadLogLines(Proc<PFN_SkinDouble_GetLog>("SkinDouble_GetLog")); }
    std::vector<std::wstring> ButtonLog() const {
        return ReadLogLines(Proc<PFN_SkinDouble_GetButtonLog>("SkinDouble_GetButtonLog"));
    }
    void ClearLog() const { Call<PFN_SkinDouble_ClearLog>("SkinDouble_ClearLog"); }
    void Reset() const { Call<PFN_SkinDouble_Reset>("SkinDouble_Reset"); }
    void SetValue(const char* pszSection, const char* pszKey, int nValue) const {
        Call<PFN_SkinDouble_SetValue>("SkinDouble_SetValue", pszSection, pszKey, nValue);
    }
    void SetCreateFails(BOOL bFail) const { Call<PFN_SkinDouble_SetCreateFails>("SkinDouble_SetCreateFails", bFail); }
    HWND Dialog(int nInstance) const {
        return Get<PFN_SkinDouble_GetDialog>("SkinDouble_GetDialog", HWND(nullptr), nInstance);
    }
    int LiveInstanceCount() const { return Get<PFN_SkinDouble_LiveInstanceCount>("SkinDouble_LiveInstanceCount", 0); }
};
