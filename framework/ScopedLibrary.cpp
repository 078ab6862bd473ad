#include "ScopedLibrary.h"

#include <shlwapi.h>

#include <cwchar>

#include "CModuleState.h"

namespace {

HMODULE LoadFromFolderOf(HMODULE hFolderModule, LPCWSTR pszFileName) {
    wchar_t szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(hFolderModule, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    if (!::PathRemoveFileSpecW(szPath) || !::PathAppendW(szPath, pszFileName)) return nullptr;
    if (::GetFileAttributesW(szPath) == INVALID_FILE_ATTRIBUTES) return nullptr;
    return ::LoadLibraryExW(szPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

HMODULE ScopedLibrary::LoadBesideModule(LPCWSTR pszFileName) {
    if (!pszFileName || ::PathIsRelativeW(pszFileName) == FALSE || wcschr(pszFileName, L'\\') ||
        wcschr(pszFileName, L'/'))
        return nullptr;
    if (HMODULE h = LoadFromFolderOf(AfxGetStaticModuleState()->m_hInstance, pszFileName)) return h;
    return LoadFromFolderOf(nullptr, pszFileName);
}
