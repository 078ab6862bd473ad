#include "LoaderTestSupport.h"

#include <gtest/gtest.h>

#include "ScopedLibrary.h"

std::wstring BinFolder() {
    wchar_t szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    // GetModuleFileNameW returns the buffer size when it cuts the path short. The path then
    // becomes empty, rfind finds nothing, and the result is an empty string instead of a wrong
    // folder.
    std::wstring strPath(szPath, n < MAX_PATH ? n : 0);
    return strPath.substr(0, strPath.rfind(L'\\'));
}

std::wstring NeutralLibraryPath() { return BinFolder() + L"\\QVPreview.crl"; }
std::wstring GermanLibraryPath() { return BinFolder() + L"\\de-DE\\QVPreview.crl"; }
std::wstring CallerDllPath() { return BinFolder() + L"\\qvloadcaller.dll"; }

std::wstring UiLocaleName() {
    wchar_t szName[LOCALE_NAME_MAX_LENGTH] = {};
    ::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT), szName, LOCALE_NAME_MAX_LENGTH, 0);
    return szName;
}

ScopedLibrary OpenResourceLibrary(const std::wstring& strPath) {
    return ScopedLibrary(
        ::LoadLibraryExW(strPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

std::wstring LoadText(HMODULE hModule, UINT nID) {
    const wchar_t* pch = nullptr;
    // A buffer size of 0 gives a pointer to the text inside the resource.
    int n = ::LoadStringW(hModule, nID, reinterpret_cast<LPWSTR>(&pch), 0);
    // The text inside the resource has no terminating null, so its length must come from n. A
    // missing string gives 0 and so an empty result.
    return n > 0 && pch ? std::wstring(pch, n) : std::wstring();
}

LONG LoadThroughCaller(const std::wstring& strCallerPath, LPCWSTR pszFileName, QVMUIAWARERESOURCELIBRARYINFO* pInfo) {
    using CallerLoad = LONG (*)(LPCWSTR, QVMUIAWARERESOURCELIBRARYINFO*);
    ScopedLibrary caller(::LoadLibraryW(strCallerPath.c_str()));
    FARPROC pfnExport = caller.Get() ? ::GetProcAddress(caller.Get(), "CallerLoad") : nullptr;
    auto pfn = reinterpret_cast<CallerLoad>(reinterpret_cast<void*>(pfnExport));
    if (!pfn) {
        ADD_FAILURE() << "cannot load the stand-in caller, error " << ::GetLastError();
        return E_UNEXPECTED;
    }
    return pfn(pszFileName, pInfo);
}

namespace {
// TRUE for WM_INITDIALOG lets the system set the default focus; FALSE for the rest leaves it to
// the default handling.
INT_PTR CALLBACK PassiveDialogProc(HWND, UINT uMsg, WPARAM, LPARAM) { return uMsg == WM_INITDIALOG; }
}  // namespace

HWND CreateTemplate(HMODULE hModule, UINT nIDTemplate, HWND hParent) {
    return ::CreateDialogParamW(hModule, MAKEINTRESOURCEW(nIDTemplate), hParent, PassiveDialogProc, 0);
}
