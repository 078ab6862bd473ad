#include "CResourceLoader.h"

#include "ProcAddress.h"

bool CResourceLoader::Load() {
    m_hLoader = ScopedLibrary::LoadBesideModule(L"QVLoadRs.dll");
    // Exported by their decorated stdcall names.
    bool bBoth = m_hLoader.Get() && fw::ResolveProc(m_hLoader.Get(), "QVLoadMUIAwareResourceLibrary@20", m_pfnLoad) &&
                 fw::ResolveProc(m_hLoader.Get(), "QVFreeMUIAwareResourceLibrary@12", m_pfnFree);
    if (!bBoth) {
        m_pfnLoad = nullptr;
        m_pfnFree = nullptr;
        m_hLoader.Reset();
    }
    return bBoth;
}

LONG CResourceLoader::LoadResourceLibrary(LPCWSTR pszFileName, tagQVMUIAWARERESOURCELIBRARYINFO* pInfo) {
    return m_pfnLoad ? m_pfnLoad(pszFileName, nullptr, nullptr, nullptr, pInfo) : E_FAIL;
}

void CResourceLoader::FreeResourceLibrary(const tagQVMUIAWARERESOURCELIBRARYINFO& info) {
    if (m_pfnFree) m_pfnFree(info);
    m_pfnLoad = nullptr;
    m_pfnFree = nullptr;
    m_hLoader.Reset();
}
