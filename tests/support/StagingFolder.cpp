/*
 * Makes a uniquely named folder under the user's temporary path, fills it with copied or written
 * files and deletes the whole tree in the destructor. Relative paths use backslashes, and
 * MakeFoldersFor creates their parent folders before a file is copied or written. An empty m_path
 * marks a folder that could not be made: the copying and writing methods then return false and the
 * destructor does nothing.
 */
#include "StagingFolder.h"

#include <shlwapi.h>

#include "ScopedHandle.h"

namespace {

// The long form lifts the MAX_PATH limit for file operations.
std::wstring Long(const std::wstring& path) { return L"\\\\?\\" + path; }

// Works depth first, because RemoveDirectoryW removes only empty folders. Errors are not reported,
// so what cannot be deleted stays behind.
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(Long(path + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            // Following these two entries would recurse into the same folder or climb out of it.
            if (name == L"." || name == L"..") continue;
            std::wstring child = path + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else if (!DeleteFileW(Long(child).c_str())) {
                // A test may leave a read-only file behind.
                SetFileAttributesW(Long(child).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(Long(child).c_str());
            }
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(Long(path).c_str());
}

const wchar_t kPrefix[] = L"qvtest-";

}  // namespace

StagingFolder::StagingFolder(size_t nMinPathLength) {
    static int counter = 0;
    wchar_t szTemp[MAX_PATH];
    DWORD n = GetTempPathW(MAX_PATH, szTemp);
    if (n == 0 || n >= MAX_PATH) return;
    std::wstring path;
    // The process ID keeps parallel test runs apart and the counter the folders within one run. A
    // name left over from an earlier process with the same ID is skipped; other errors end the
    // loop and are caught below.
    do {
        path =
            std::wstring(szTemp) + kPrefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    } while (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    m_path = path;
    if (m_path.size() + 1 < nMinPathLength) {
        // The separator takes one character: a path of 40 with a minimum of 100 gets 59 letters,
        // 40 + 1 + 59 = 100.
        std::wstring padded = m_path + L"\\" + std::wstring(nMinPathLength - m_path.size() - 1, L'p');
        if (!CreateDirectoryW(Long(padded).c_str(), nullptr)) return;
        m_path = padded;
    }
}

StagingFolder::~StagingFolder() {
    if (m_path.empty()) return;
    size_t nTop = m_path.find(std::wstring(L"\\") + kPrefix);
    // Cuts a padded path back to the folder with the prefix, so that the padding folder's parent
    // goes too: C:\T\qvtest-7-1\ppp gives C:\T\qvtest-7-1. Without padding no further backslash is
    // found and the whole path is used.
    RemoveTree(m_path.substr(0, m_path.find(L'\\', nTop + 1)));
}

std::wstring StagingFolder::BinFolder() {
    wchar_t szExe[MAX_PATH];
    GetModuleFileNameW(nullptr, szExe, MAX_PATH);
    PathRemoveFileSpecW(szExe);
    return szExe;
}

bool StagingFolder::MakeFoldersFor(const std::wstring& relative) const {
    // Stops at each backslash in turn: for a\b\c.txt it makes a, then a\b, and leaves the last
    // part to the caller. Folders that exist already are accepted.
    for (size_t n = relative.find(L'\\'); n != std::wstring::npos; n = relative.find(L'\\', n + 1)) {
        if (!CreateDirectoryW(Long(PathOf(relative.substr(0, n))).c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return true;
}

bool StagingFolder::CopyIn(const std::wstring& source, const std::wstring& relative) const {
    // FALSE lets the copy replace a file of the same name.
    return !m_path.empty() && MakeFoldersFor(relative) &&
           CopyFileW(source.c_str(), Long(PathOf(relative)).c_str(), FALSE);
}

bool StagingFolder::CopyFromBin(const std::wstring& source, const std::wstring& target) const {
    std::wstring name = target.empty() ? std::wstring(PathFindFileNameW(source.c_str())) : target;
    return CopyIn(BinFolder() + L"\\" + source, name);
}

bool StagingFolder::WriteText(const std::wstring& relative, const std::string& text) const {
    if (m_path.empty() || !MakeFoldersFor(relative)) return false;
    ScopedHandle file(CreateFileW(Long(PathOf(relative)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return false;
    DWORD written = 0;
    // The bytes go out as they are, with no conversion or byte order mark; a partial write counts
    // as failure.
    return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}
