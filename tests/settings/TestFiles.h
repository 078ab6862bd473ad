// Files and folders for tests of code that looks beside the host executable (here: the test
// executable) or in the user's application data folder.
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "ScopedHandle.h"

namespace testfiles {

// The test executable's folder, without a trailing backslash.
inline std::wstring ExeFolder() {
    wchar_t szPath[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    std::wstring path = szPath;
    return path.substr(0, path.find_last_of(L'\\'));
}

inline std::wstring AppDataFolder() {
    wchar_t szPath[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, szPath);
    return szPath;
}

// A name no other test process uses.
inline std::wstring UniqueName(const wchar_t* pszPrefix) {
    static int counter = 0;
    return pszPrefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
}

inline bool WriteTextFile(const std::wstring& path, const std::string& text) {
    ScopedHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.IsValid() && WriteFile(file.Get(), text.data(), DWORD(text.size()), &written, nullptr) &&
           written == text.size();
}

inline bool IsFolder(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

inline bool IsPlainFile(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Removes a file or a folder with everything in it.
inline void RemoveTree(const std::wstring& path) {
    if (!IsFolder(path)) {
        DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW fd;
    HANDLE hFind = FindFirstFileW((path + L"\\*").c_str(), &fd);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
        } while (FindNextFileW(hFind, &fd));
        FindClose(hFind);
    }
    RemoveDirectoryW(path.c_str());
}

// The test cases of one executable run as parallel processes; those that put files beside the
// executable take turns through a mutex named after it.
class ExeFolderTurn {
public:
    ExeFolderTurn() {
        wchar_t szPath[MAX_PATH] = L"";
        GetModuleFileNameW(nullptr, szPath, MAX_PATH);
        std::wstring name = L"Local\\qv-exe-folder-" + std::wstring(wcsrchr(szPath, L'\\') + 1);
        m_mutex.Reset(CreateMutexW(nullptr, FALSE, name.c_str()));
        if (m_mutex.IsValid()) WaitForSingleObject(m_mutex.Get(), INFINITE);
    }
    ~ExeFolderTurn() {
        if (m_mutex.IsValid()) ReleaseMutex(m_mutex.Get());
    }
    ExeFolderTurn(const ExeFolderTurn&) = delete;
    ExeFolderTurn& operator=(const ExeFolderTurn&) = delete;

private:
    ScopedHandle m_mutex;
};

}  // namespace testfiles
