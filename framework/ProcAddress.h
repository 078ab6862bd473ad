// Typed look-up of a module's exports. The cast goes through void*, the one form compilers accept
// without a warning between unrelated function types.
#pragma once
#include <windows.h>

namespace fw {

template <class Fn>
Fn ProcAddress(HMODULE hModule, const char* pszName) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
}

// Fills pfn and tells whether the export was there.
template <class Fn>
bool ResolveProc(HMODULE hModule, const char* pszName, Fn& pfn) {
    pfn = ProcAddress<Fn>(hModule, pszName);
    return pfn != nullptr;
}

}  // namespace fw
