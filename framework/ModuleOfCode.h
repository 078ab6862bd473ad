// Which module holds a given address, and the module this code is linked into. Header-only on
// purpose: every DLL and program that includes it gets its own copy, so the address taken below
// lies in the module that asks.
#pragma once
#include <windows.h>

// Null when no module holds the address. The module's reference count is left as it is.
inline HMODULE ModuleOfAddress(const void* pAddress) {
    HMODULE hModule = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCWSTR>(pAddress), &hModule))
        return nullptr;
    return hModule;
}

// The DLL (or program) whose code calls this.
inline HMODULE ModuleOfThisCode() { return ModuleOfAddress(reinterpret_cast<const void*>(&ModuleOfThisCode)); }
