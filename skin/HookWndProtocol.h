// What passes through the skin library's one entry point, CallHookWnd, and its button message:
// shared by the binding and by everything that takes the library's place (the stand-in, the
// recording double, their tests), which check their export against it at compile time.
#pragma once
#include <windows.h>

#include <type_traits>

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

// The value of a control parameter request (code 0x100) that the full-screen bar sends for each
// of its skinned controls; what the library makes of it is its own.
constexpr int kHookBarControlParam = -1;

// The record of a value request (code 26); the skin library reads five 32-bit members.
struct HKVALUEREQUEST {
    LPCSTR pszSection;
    LPCSTR pszKey;
    DWORD dwReserved;
    int nDefault;
    LPCSTR pszFile;
};

// The library's button message, registered by this name: with wParam kHookButtonPicture, lParam
// names the picture (an ANSI file name) the button shows.
constexpr wchar_t kHookButtonMessage[] = L"WM_HKBUTTON_FUNCTION";
constexpr WPARAM kHookButtonPicture = 5;

// The button message's number, registered at the first call.
inline UINT HookButtonMessage() {
    static const UINT uMsg = ::RegisterWindowMessageW(kHookButtonMessage);
    return uMsg;
}

// Used after the export's definition, as QV_SKIN_CHECK_EXPORT(CallHookWnd): an entry point whose
// signature differs does not compile.
#define QV_SKIN_CHECK_EXPORT(name) \
    static_assert(std::is_same_v<decltype(&name), PFN_CallHookWnd>, #name " differs from the skin protocol");
