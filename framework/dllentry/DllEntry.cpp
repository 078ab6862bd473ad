// The entry point of every DLL we build (see qv_dll in tools/qv-targets.cmake). The
// statically linked thread runtime takes a thread-local-storage slot the first time a thread
// throws or touches a thread_local, and never gives it back: each load and unload of the DLL
// would cost the process one of its 1,088 slots. Here the module's own TlsAlloc and TlsFree
// imports are routed through a record of the slots it holds, and whatever is still held is freed
// once the runtime has finished its own detach, when no code of the module runs any more.
// The statically linked C++ runtime's reserve for exceptions thrown when memory runs out is
// allocated at load and never freed either: about 4 KB of the process's heap per load and unload.
#include <windows.h>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// The runtime takes one slot per module; a few more leave room for anything else linked in.
const LONG kMaxSlots = 16;
volatile LONG g_nSlotsTaken = 0;
DWORD g_slots[kMaxSlots];

template <class Fn>
Fn Kernel32Function(const char* pszName) {
    return reinterpret_cast<Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), pszName)));
}

BOOL FreeSlot(DWORD dwSlot) { return Kernel32Function<BOOL(WINAPI*)(DWORD)>("TlsFree")(dwSlot); }

DWORD WINAPI RecordedTlsAlloc() {
    DWORD dwSlot = Kernel32Function<DWORD(WINAPI*)()>("TlsAlloc")();
    if (dwSlot == TLS_OUT_OF_INDEXES) return dwSlot;
    LONG n = ::InterlockedIncrement(&g_nSlotsTaken) - 1;
    if (n < kMaxSlots) g_slots[n] = dwSlot;
    return dwSlot;
}

// A slot the module gives back itself is no longer its to free at unload.
BOOL WINAPI RecordedTlsFree(DWORD dwSlot) {
    LONG n = g_nSlotsTaken < kMaxSlots ? g_nSlotsTaken : kMaxSlots;
    for (LONG i = 0; i < n; ++i)
        if (g_slots[i] == dwSlot) g_slots[i] = TLS_OUT_OF_INDEXES;
    return FreeSlot(dwSlot);
}

void FreeRecordedSlots() {
    LONG n = g_nSlotsTaken < kMaxSlots ? g_nSlotsTaken : kMaxSlots;
    for (LONG i = 0; i < n; ++i)
        if (g_slots[i] != TLS_OUT_OF_INDEXES) FreeSlot(g_slots[i]);
    g_nSlotsTaken = 0;
}

}  // namespace

// The import pointers that the module's calls go through; the linker takes these in place of
// kernel32's, for this module only.
extern "C" {
void* g_pfnTlsAlloc __asm__("__imp__TlsAlloc@0") = reinterpret_cast<void*>(&RecordedTlsAlloc);
void* g_pfnTlsFree __asm__("__imp__TlsFree@4") = reinterpret_cast<void*>(&RecordedTlsFree);

BOOL WINAPI DllMainCRTStartup(HANDLE hModule, DWORD dwReason, LPVOID pReserved);

BOOL WINAPI QvDllEntry(HANDLE hModule, DWORD dwReason, LPVOID pReserved) {
    BOOL bResult = DllMainCRTStartup(hModule, dwReason, pReserved);
    if (dwReason == DLL_PROCESS_DETACH || (dwReason == DLL_PROCESS_ATTACH && !bResult)) FreeRecordedSlots();
    // At process exit the heap goes anyway, and another thread may still be throwing.
    if (dwReason == DLL_PROCESS_DETACH && !pReserved) __gnu_cxx::__freeres();
    return bResult;
}
}
