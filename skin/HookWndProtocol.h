// What passes through the skin library's one entry point, CallHookWnd: shared by the binding and
// by everything that takes the library's place (the stand-in, the recording double, their tests).
#pragma once
#include <windows.h>

using PFN_CallHookWnd = int(WINAPI*)(UINT nCode, UINT_PTR hHook, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3);

// Request codes.
enum : UINT {
    kHookCreate = 1,
    kHookDestroy = 2,
    kHookRelease = 4,
    kHookGetValue = 0x1A,
    kHookControlParam = 0x100,
    kHookAttach = 0x1000,
};

// The record of a value request (code 26); the skin library reads five 32-bit members.
struct HKVALUEREQUEST {
    LPCSTR pszSection;
    LPCSTR pszKey;
    DWORD dwReserved;
    int nDefault;
    LPCSTR pszFile;
};
