#include "CompanionLibraries.h"

namespace {

const int kMaxHeld = 4;
HMODULE g_held[kMaxHeld] = {};

bool IsHeld(HMODULE hModule) {
    for (HMODULE h : g_held)
        if (h == hModule) return true;
    return false;
}

// The thread starts in the system's FreeLibrary itself: our own code is unmapped by then.
void FreeOnThreadOfItsOwn(HMODULE hModule) {
    auto pfnFree = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(&::FreeLibrary));
    if (HANDLE hThread = ::CreateThread(nullptr, 0, pfnFree, hModule, 0, nullptr)) ::CloseHandle(hThread);
}

}  // namespace

void CompanionLibraries::Hold(HMODULE hModule) {
    if (!hModule || IsHeld(hModule)) return;
    for (HMODULE& h : g_held) {
        if (h) continue;
        HMODULE hHeld = nullptr;
        if (::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(hModule), &hHeld))
            h = hHeld;
        return;
    }
}

void CompanionLibraries::ReleaseAll() {
    for (HMODULE& h : g_held) {
        if (h) FreeOnThreadOfItsOwn(h);
        h = nullptr;
    }
}
