#include "ScopedLibrary.h"

#include <shlwapi.h>

#include <cwchar>

#include "CModuleState.h"
#include "CPathBuffer.h"

namespace {

HMODULE LoadFromFolderOf(HMODULE hFolderModule, LPCWSTR pszFileName) {
    CPathBuffer path;
    if (!path.AssignModuleFolder(hFolderModule) || !path.Append(pszFileName)) return nullptr;
    if (::GetFileAttributesW(path.Get()) == INVALID_FILE_ATTRIBUTES) return nullptr;
    return ::LoadLibraryExW(path.Get(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

HMODULE ScopedLibrary::LoadBesideModule(LPCWSTR pszFileName) {
    if (!pszFileName || ::PathIsRelativeW(pszFileName) == FALSE || wcschr(pszFileName, L'\\') ||
        wcschr(pszFileName, L'/'))
        return nullptr;
    if (HMODULE h = LoadFromFolderOf(AfxGetStaticModuleState()->m_hInstance, pszFileName)) return h;
    return LoadFromFolderOf(nullptr, pszFileName);
}
