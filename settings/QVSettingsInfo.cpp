#include "QVSettingsInfo.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cwchar>
#include <initializer_list>

#include "CPathBuffer.h"

namespace {

const wchar_t kAbsent[] = L"NOTFOUND";
const int kValueBufferSize = 256;

// The shared rule of ReadString and GetAppID.
BOOL ReadProfileValue(LPCWSTR pszFile, LPCWSTR pszSection, LPCWSTR pszKey, CString& strValue) {
    wchar_t szValue[kValueBufferSize];
    DWORD n = ::GetPrivateProfileStringW(pszSection, pszKey, kAbsent, szValue, kValueBufferSize, pszFile);
    if (n == 0 || ::_wcsicmp(szValue, kAbsent) == 0) return FALSE;
    strValue = szValue;
    return TRUE;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 (also with a superscript 1, 2 or 3) name devices in
// every folder, also followed by an extension or by spaces before it.
bool IsDeviceName(LPCWSTR pszName) {
    size_t nBase = wcscspn(pszName, L".");
    while (nBase > 0 && pszName[nBase - 1] == L' ') --nBase;
    wchar_t szBase[5] = L"";
    if (nBase < 3 || nBase > 4) return false;
    wcsncpy(szBase, pszName, nBase);
    szBase[nBase] = L'\0';
    for (LPCWSTR pszDevice : {L"CON", L"PRN", L"AUX", L"NUL"}) {
        if (::_wcsicmp(szBase, pszDevice) == 0) return true;
    }
    if (nBase != 4) return false;
    const wchar_t cPort = szBase[3];
    if ((cPort < L'1' || cPort > L'9') && !wcschr(L"\x00b9\x00b2\x00b3", cPort)) return false;
    szBase[3] = L'\0';
    return ::_wcsicmp(szBase, L"COM") == 0 || ::_wcsicmp(szBase, L"LPT") == 0;
}

// Names the settings file and makes its folder; the reason when that is impossible, else null.
LPCWSTR FindSettingsFile(CString& strFile) {
    CString strAppID;
    if (!QVSettingsInfo::GetAppID(strAppID)) return L"no APPID in App.vni";
    if (!QVSettingsInfo::IsSingleFolderName(strAppID)) return L"the APPID is not a single folder name";
    wchar_t szAppData[MAX_PATH] = L"";
    bool bAppData = SUCCEEDED(
        ::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, szAppData));
    CPathBuffer folder;
    folder.Assign(bAppData ? szAppData : L"C:\\");
    if (!folder.Append(L"Quorvex") || !folder.Append(strAppID)) return L"the settings path is too long";
    // The initialisation-file functions take no longer path: refused before any folder is made.
    CPathBuffer file = folder;
    if (!file.Append(L"QVPreview2.cfg")) return L"the settings path is too long";
    if (!QVSettingsInfo::CreateFolderTree(folder.Get())) return L"the settings folder cannot be created";
    strFile = file.Get();
    return nullptr;
}

}  // namespace

BOOL QVSettingsInfo::LocateForApp(LPCWSTR* ppszWhyNot) {
    CString strFile;
    LPCWSTR pszWhyNot = FindSettingsFile(strFile);
    if (ppszWhyNot) *ppszWhyNot = pszWhyNot;
    return !pszWhyNot && SetFileName(strFile);
}

BOOL QVSettingsInfo::SetFileName(LPCWSTR pszFileName) {
    m_strFileName = pszFileName;
    return !m_strFileName.IsEmpty();
}

void QVSettingsInfo::SetSection(LPCWSTR pszSection) { m_strSection = pszSection; }

BOOL QVSettingsInfo::ReadString(LPCWSTR pszKey, CString& strValue) const {
    if (m_strFileName.IsEmpty()) return FALSE;
    return ReadProfileValue(m_strFileName, m_strSection, pszKey, strValue);
}

BOOL QVSettingsInfo::WriteString(LPCWSTR pszKey, LPCWSTR pszValue) const {
    if (m_strFileName.IsEmpty()) return FALSE;
    return ::WritePrivateProfileStringW(m_strSection, pszKey, pszValue, m_strFileName);
}

BOOL QVSettingsInfo::ReadInt(LPCWSTR pszKey, int& nValue) const {
    CString strValue;
    BOOL bFound = ReadString(pszKey, strValue);
    nValue = ::_wtoi(strValue);
    return bFound;
}

BOOL QVSettingsInfo::WriteInt(LPCWSTR pszKey, int nValue) const {
    CString strValue;
    strValue.Format(L"%d", nValue);
    return WriteString(pszKey, strValue);
}

BOOL QVSettingsInfo::CreateFolderTree(LPCWSTR pszPath) {
    CString strPath = pszPath ? pszPath : L"";
    int nLength = strPath.GetLength();
    if (nLength > 0 && strPath.GetAt(nLength - 1) == L'\\') strPath.Truncate(nLength - 1);
    if (::GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES) return TRUE;
    int nLast = strPath.ReverseFind(L'\\');
    if (nLast < 0) return FALSE;
    CreateFolderTree(strPath.Left(nLast));
    if (::CreateDirectoryW(strPath, nullptr)) return TRUE;
    // Another process may have made it since the check above: it exists all the same.
    return ::GetLastError() == ERROR_ALREADY_EXISTS;
}

CString QVSettingsInfo::GetModuleFolder() {
    CPathBuffer folder;
    if (!folder.AssignModuleFolder(nullptr) || !folder.AppendText(L"\\")) return CString();
    return CString(folder.Get());
}

bool QVSettingsInfo::IsSingleFolderName(LPCWSTR pszName) {
    if (!pszName || !*pszName) return false;
    for (LPCWSTR p = pszName; *p; ++p) {
        if (*p < 32 || wcschr(L"\\/:*?\"<>|", *p)) return false;
    }
    // Also rules out "." and "..", which the platform would resolve as folders of their own.
    wchar_t cLast = pszName[wcslen(pszName) - 1];
    if (cLast == L'.' || cLast == L' ') return false;
    return !IsDeviceName(pszName);
}

BOOL QVSettingsInfo::GetAppID(CString& strAppID) {
    CString strFile = GetModuleFolder() + L"App.vni";
    return ReadProfileValue(strFile, L"Main", L"APPID", strAppID);
}
