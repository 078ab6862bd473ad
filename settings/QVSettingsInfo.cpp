#include "QVSettingsInfo.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cstdlib>
#include <cwchar>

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

// PathAppendW into a MAX_PATH buffer, refused up front when the result could not fit.
bool AppendPath(wchar_t (&szPath)[MAX_PATH], LPCWSTR pszMore) {
    if (wcslen(szPath) + 1 + wcslen(pszMore) >= MAX_PATH) return false;
    return ::PathAppendW(szPath, pszMore) != FALSE;
}

}  // namespace

BOOL QVSettingsInfo::LocateForApp() {
    CString strAppID;
    if (!GetAppID(strAppID)) return FALSE;

    wchar_t szFolder[MAX_PATH] = L"";
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, szFolder)))
        wcscpy(szFolder, L"C:\\");
    if (!AppendPath(szFolder, L"Quorvex") || !AppendPath(szFolder, strAppID)) return FALSE;
    CString strFile = CString(szFolder) + L"\\QVPreview2.cfg";
    // The initialisation-file functions take no longer path; refused before any folder is made.
    if (strFile.GetLength() >= MAX_PATH) return FALSE;
    if (!CreateFolderTree(szFolder)) return FALSE;
    return SetFileName(strFile);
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
    wchar_t szPath[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    // A path cut to the buffer is no path (and is not terminated on older systems).
    if (n == 0 || n >= MAX_PATH) return CString();
    wchar_t szDrive[_MAX_DRIVE];
    wchar_t szDir[_MAX_DIR];
    ::_wsplitpath(szPath, szDrive, szDir, nullptr, nullptr);
    return CString(szDrive) + szDir;
}

BOOL QVSettingsInfo::GetAppID(CString& strAppID) {
    CString strFile = GetModuleFolder() + L"App.vni";
    return ReadProfileValue(strFile, L"Main", L"APPID", strAppID);
}
