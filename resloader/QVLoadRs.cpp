#include "QVLoadRs.h"

#include <cwchar>
#include <utility>

#include "CPathBuffer.h"
#include "ModuleOfCode.h"
#include "ScopedLibrary.h"

static_assert(sizeof(QVMUIAWARERESOURCELIBRARYINFO) == 12, "the record is three 32-bit words");

namespace {

const LONG kNotFound = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
const LONG kTooLong = HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);

// Never S_OK: a failure whose call left no error code must still read as a failure.
LONG LastErrorStatus() {
    DWORD dwError = ::GetLastError();
    return dwError ? HRESULT_FROM_WIN32(dwError) : E_FAIL;
}

struct LanguageFolder {
    wchar_t szName[LOCALE_NAME_MAX_LENGTH];
    LANGID langId;
};

// Only a bare file name: no folder, drive or stream may steer the load elsewhere.
bool IsPlainFileName(LPCWSTR pszName) {
    if (!pszName || !*pszName || std::wcslen(pszName) >= MAX_PATH) return false;
    return !std::wcspbrk(pszName, L"\\/:") && !std::wcsstr(pszName, L"..");
}

bool FillFolder(LanguageFolder& folder, LPCWSTR pszLocale) {
    if (!*pszLocale || std::wcslen(pszLocale) >= LOCALE_NAME_MAX_LENGTH) return false;
    std::wcscpy(folder.szName, pszLocale);
    folder.langId = LANGIDFROMLCID(::LocaleNameToLCID(pszLocale, 0));
    return true;
}

// The user's interface language ("de-DE") and its neutral parent ("de"), most specific first.
int UiLanguageFolders(LanguageFolder (&folders)[2]) {
    wchar_t szLocale[LOCALE_NAME_MAX_LENGTH];
    LCID lcid = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (!::LCIDToLocaleName(lcid, szLocale, LOCALE_NAME_MAX_LENGTH, 0) || !FillFolder(folders[0], szLocale)) return 0;
    wchar_t szParent[LOCALE_NAME_MAX_LENGTH];
    if (!::GetLocaleInfoEx(szLocale, LOCALE_SPARENT, szParent, LOCALE_NAME_MAX_LENGTH) ||
        std::wcscmp(szParent, szLocale) == 0 || !FillFolder(folders[1], szParent))
        return 1;
    return 2;
}

// Loads the file as an image whose code never runs; a missing file leaves *pStatus alone.
ScopedLibrary LoadResourceImage(LPCWSTR pszPath, LONG* pStatus) {
    DWORD dwAttributes = ::GetFileAttributesW(pszPath);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) return ScopedLibrary();
    ScopedLibrary module(::LoadLibraryExW(pszPath, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module.IsValid()) *pStatus = LastErrorStatus();
    return module;
}

// The record takes the module over: the caller frees it through QVFreeMUIAwareResourceLibrary.
LONG Loaded(QVMUIAWARERESOURCELIBRARYINFO* pInfo, ScopedLibrary module, LANGID langId) {
    pInfo->words[0] = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(module.Release()));
    pInfo->words[1] = QVLOADRS_SIGNATURE;
    pInfo->words[2] = langId;
    return S_OK;
}

// A localised library that is missing, too long a path or broken gives way to the next.
LONG LoadBesideModule(HMODULE hCaller, LPCWSTR pszFileName, QVMUIAWARERESOURCELIBRARYINFO* pInfo) {
    CPathBuffer folder;
    if (!folder.AssignModuleFolder(hCaller)) return kTooLong;
    LONG status = kNotFound;
    LanguageFolder languages[2];
    int nLanguages = UiLanguageFolders(languages);
    for (int i = 0; i < nLanguages; ++i) {
        CPathBuffer path = folder;
        if (!path.Append(languages[i].szName) || !path.Append(pszFileName)) continue;
        ScopedLibrary module = LoadResourceImage(path.Get(), &status);
        if (module.IsValid()) return Loaded(pInfo, std::move(module), languages[i].langId);
    }
    CPathBuffer path = folder;
    if (!path.Append(pszFileName)) return kTooLong;
    ScopedLibrary module = LoadResourceImage(path.Get(), &status);
    return module.IsValid() ? Loaded(pInfo, std::move(module), 0) : status;
}

}  // namespace

extern "C" LONG WINAPI QVLoadMUIAwareResourceLibrary(LPCWSTR pszFileName, LPCWSTR, LPCWSTR, LPCWSTR,
                                                     QVMUIAWARERESOURCELIBRARYINFO* pInfo) {
    // Read first: the caller's module is the one that holds the address this call returns to.
    void* pReturnAddress = __builtin_return_address(0);
    if (!pInfo) return E_POINTER;
    *pInfo = QVMUIAWARERESOURCELIBRARYINFO{};
    if (!IsPlainFileName(pszFileName)) return E_INVALIDARG;
    HMODULE hCaller = ModuleOfAddress(pReturnAddress);
    if (!hCaller) return LastErrorStatus();
    return LoadBesideModule(hCaller, pszFileName, pInfo);
}

extern "C" LONG WINAPI QVFreeMUIAwareResourceLibrary(QVMUIAWARERESOURCELIBRARYINFO info) {
    if (info.words[0] == 0) return S_OK;
    if (info.words[1] != QVLOADRS_SIGNATURE) return E_INVALIDARG;
    // The owner frees the module as it goes out of scope.
    ScopedLibrary module(reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(info.words[0])));
    return S_OK;
}
