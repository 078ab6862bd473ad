// A fresh folder under the user's temporary folder, removed with the files put into it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        wchar_t szTemp[MAX_PATH];
        GetTempPathW(MAX_PATH, szTemp);
        m_path = std::wstring(szTemp) + L"qv-engine-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(GetTickCount());
        if (!CreateDirectoryW(m_path.c_str(), nullptr)) m_path.clear();
    }
    ~TempFolder() {
        for (const std::wstring& file : m_files) DeleteFileW(file.c_str());
        if (!m_path.empty()) RemoveDirectoryW(m_path.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    // A file put here by the test, removed with the folder.
    void Track(const std::wstring& path) { m_files.push_back(path); }
    // Copies a file in under its name; returns its new full path, empty on failure.
    std::wstring CopyIn(const std::wstring& source, const wchar_t* pszName) {
        std::wstring target = m_path + L"\\" + pszName;
        if (m_path.empty() || !CopyFileW(source.c_str(), target.c_str(), FALSE)) return std::wstring();
        m_files.push_back(target);
        return target;
    }

private:
    std::wstring m_path;
    std::vector<std::wstring> m_files;
};
