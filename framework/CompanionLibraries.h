// Libraries that our module loads beside itself for its windows. Each stays loaded from its first
// load until our module is unloaded: a host may destroy our last window from a callback that the
// library's own window procedure raised, and a library unloaded with that window would return
// into unmapped code.
#pragma once
#include <windows.h>

class CompanionLibraries {
public:
    // Takes a reference of our own to a library that the caller loaded, the first time only, once
    // the library is in use (a library that failed its set-up is never held). The caller frees
    // its own reference as usual.
    static void Hold(HMODULE hModule);
    // For our unload, under the loader lock, once our windows are gone: each reference of our own
    // is freed by a thread of its own when the lock is released, when no code of ours runs any
    // more. A library whose thread cannot start stays loaded.
    static void ReleaseAll();
};
