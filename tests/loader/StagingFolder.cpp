/*
 * Makes a uniquely named folder for a test, lets the test plant files in it and deletes the whole
 * tree when the object dies. The constructor leaves m_strPath empty on failure; CopyIn, WriteIn
 * and the destructor test for that before they touch the disk. Below the top folder, paths go
 * through Long(), because padding or a deep relative path can pass MAX_PATH.
 */
#include "StagingFolder.h"

#include "ScopedHandle.h"

namespace {

// The long form lifts the MAX_PATH limit for file operations.
std::wstring Long(const std::wstring& strPath) { return L"\\\\?\\" + strPath; }

// FindFirstFileW handles must be closed with FindClose, not CloseHandle.
struct FindHandle {
    HANDLE h;
    ~FindHandle() {
        if (h != INVALID_HANDLE_VALUE) ::FindClose(h);
    }
};

// Works depth first, because RemoveDirectoryW refuses a folder that still holds anything.
void RemoveTree(const std::wstring& strPath) {
    WIN32_FIND_DATAW fd;
    FindHandle find{::FindFirstFileW(Long(strPath + L"\\*").c_str(), &fd)};
    if (find.h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring strName = fd.cFileName;
            // Recursing into "." would never end. Here continue jumps to the FindNextFileW
            // condition, so the search still advances.
            if (strName == L"." || strName == L"..") continue;
            std::wstring strChild = strPath + L"\\" + strName;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(strChild);
            else
                ::DeleteFileW(Long(strChild).c_str());
        } while (::FindNextFileW(find.h, &fd));
    }
    ::RemoveDirectoryW(Long(strPath).c_str());
}

}  // namespace

StagingFolder::StagingFolder(size_t nMinPathLength) {
    static int s_nCount = 0;
    wchar_t szTemp[MAX_PATH];
    DWORD n = ::GetTempPathW(MAX_PATH, szTemp);
    // A result of MAX_PATH or more is the size needed, and szTemp then holds no usable path.
    if (n == 0 || n >= MAX_PATH) return;
    std::wstring strPath = std::wstring(szTemp) + L"qvrs-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                           std::to_wstring(++s_nCount);
    if (!::CreateDirectoryW(strPath.c_str(), nullptr)) return;
    m_strPath = strPath;
    // The padding is one subfolder of p's: a path of 40 characters with a minimum of 250 gets a
    // backslash and 209 p's.
    if (m_strPath.size() + 1 < nMinPathLength) {
        std::wstring strPadded = m_strPath + L"\\" + std::wstring(nMinPathLength - m_strPath.size() - 1, L'p');
        // On failure m_strPath still names the top folder, so the destructor removes it.
        if (!::CreateDirectoryW(Long(strPadded).c_str(), nullptr)) return;
        m_strPath = strPadded;
    }
}

StagingFolder::~StagingFolder() {
    if (m_strPath.empty()) return;
    // Cuts a padded path back to its qvrs- folder, so that the parent goes too. Without padding
    // nEnd is npos and substr keeps the whole path.
    size_t nTop = m_strPath.find(L"\\qvrs-");
    size_t nEnd = m_strPath.find(L'\\', nTop + 1);
    RemoveTree(m_strPath.substr(0, nEnd));
}

// For a\b\c.dll this makes a, then a\b; the part after the last backslash is left for the file. A
// bare file name needs no folder.
bool StagingFolder::MakeFoldersFor(const std::wstring& strRelative) const {
    for (size_t n = strRelative.find(L'\\'); n != std::wstring::npos; n = strRelative.find(L'\\', n + 1)) {
        std::wstring strFolder = Long(*this / strRelative.substr(0, n));
        // An existing folder is fine, since several files may share one.
        if (!::CreateDirectoryW(strFolder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return true;
}

bool StagingFolder::CopyIn(const std::wstring& strSource, const std::wstring& strRelative) const {
    return !m_strPath.empty() && MakeFoldersFor(strRelative) &&
           ::CopyFileW(strSource.c_str(), Long(*this / strRelative).c_str(), FALSE);
}

bool StagingFolder::WriteIn(const std::wstring& strRelative, const std::string& strBytes) const {
    if (m_strPath.empty() || !MakeFoldersFor(strRelative)) return false;
    ScopedHandle file(::CreateFileW(Long(*this / strRelative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD dwWritten = 0;
    // Comparing the counts turns a short write into a failure; an empty string succeeds with 0
    // written.
    return file.IsValid() && ::WriteFile(file.Get(), strBytes.data(), static_cast<DWORD>(strBytes.size()), &dwWritten,
                                         nullptr) && dwWritten == strBytes.size();
}
