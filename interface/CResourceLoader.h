// The resource loader "QVLoadRs.dll", loaded by full path from this library's own folder (or the
// host program's), never through the search path, where anyone could plant a copy: the
// current folder and PATH are on it, and a static import is looked up there.
#pragma once
#include <windows.h>

#include "ScopedLibrary.h"
#include "resloader/QVLoadRs.h"

class CResourceLoader {
public:
    // Loads the loader and finds both of its functions; false when either is missing.
    bool Load();
    // QVLoadMUIAwareResourceLibrary(pszFileName, NULL, NULL, NULL, pInfo); E_FAIL without a loader.
    LONG LoadResourceLibrary(LPCWSTR pszFileName, tagQVMUIAWARERESOURCELIBRARYINFO* pInfo);
    // QVFreeMUIAwareResourceLibrary(info), then the loader itself is freed.
    void FreeResourceLibrary(const tagQVMUIAWARERESOURCELIBRARYINFO& info);

private:
    using PFN_Load = LONG(WINAPI*)(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, tagQVMUIAWARERESOURCELIBRARYINFO*);
    using PFN_Free = LONG(WINAPI*)(tagQVMUIAWARERESOURCELIBRARYINFO);

    ScopedLibrary m_hLoader;
    PFN_Load m_pfnLoad = nullptr;
    PFN_Free m_pfnFree = nullptr;
};
