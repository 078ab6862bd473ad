#include "StagingFolder.h"

#include <shlwapi.h>

namespace {
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((path + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring child = path + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(path.c_str());
}
}  // namespace

StagingFolder::StagingFolder() {
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    static int counter = 0;
    for (;;) {
        wchar_t szName[64];
        wsprintfW(szName, L"qvtest-%lu-%d", GetCurrentProcessId(), ++counter);
        m_path = std::wstring(szTemp) + szName;
        if (CreateDirectoryW(m_path.c_str(), nullptr)) break;
    }
}

StagingFolder::~StagingFolder() { RemoveTree(m_path); }

std::wstring StagingFolder::BinFolder() {
    wchar_t szExe[MAX_PATH];
    GetModuleFileNameW(nullptr, szExe, MAX_PATH);
    PathRemoveFileSpecW(szExe);
    return szExe;
}

bool StagingFolder::CopyFromBin(const std::wstring& source, const std::wstring& target) {
    std::wstring from = BinFolder() + L"\\" + source;
    std::wstring name = target.empty() ? std::wstring(PathFindFileNameW(source.c_str())) : target;
    std::wstring to = PathOf(name);
    std::wstring folder = to.substr(0, to.find_last_of(L'\\'));
    CreateDirectoryW(folder.c_str(), nullptr);
    return CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE;
}

bool StagingFolder::WriteText(const std::wstring& relative, const std::string& text) {
    HANDLE h = CreateFileW(PathOf(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(h);
    return ok;
}
