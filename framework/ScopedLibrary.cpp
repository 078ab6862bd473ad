#include "ScopedLibrary.h"

#include <shlwapi.h>

#include <cwchar>
#include <utility>

#include "CModuleState.h"
#include "CPathBuffer.h"

namespace {

ScopedLibrary LoadFromFolderOf(HMODULE hFolderModule, LPCWSTR pszFileName) {
    CPathBuffer path;
    if (!path.AssignModuleFolder(hFolderModule) || !path.Append(pszFileName)) return ScopedLibrary();
    if (::GetFileAttributesW(path.Get()) == INVALID_FILE_ATTRIBUTES) return ScopedLibrary();
    return ScopedLibrary(::LoadLibraryExW(path.Get(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace

ScopedLibrary ScopedLibrary::LoadBesideModule(LPCWSTR pszFileName) {
    if (!pszFileName || ::PathIsRelativeW(pszFileName) == FALSE || wcschr(pszFileName, L'\\') ||
        wcschr(pszFileName, L'/'))
        return ScopedLibrary();
    ScopedLibrary library = LoadFromFolderOf(AfxGetStaticModuleState()->m_hInstance, pszFileName);
    return library.IsValid() ? std::move(library) : LoadFromFolderOf(nullptr, pszFileName);
}
