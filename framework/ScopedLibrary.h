// Owns a loaded module (FreeLibrary).
#pragma once
#include <windows.h>

#include "ScopedOwner.h"

struct LibraryTraits {
    using Handle = HMODULE;
    static bool IsValid(HMODULE h) { return h != nullptr; }
    static void Free(HMODULE h) { ::FreeLibrary(h); }
};

class ScopedLibrary : public ScopedOwner<LibraryTraits> {
public:
    using ScopedOwner::ScopedOwner;

    // Loads a companion library by full path: from the folder of the module that contains this
    // code first, then from the folder of the host executable. Never from the current folder or
    // the search path, where anyone could plant a DLL of the same name. Its own dependencies are
    // looked up beside it. Holds nothing when neither folder has it.
    static ScopedLibrary LoadBesideModule(LPCWSTR pszFileName);
};
