// A fresh folder under the temporary folder, removed with all it holds on destruction.
#pragma once
#include <windows.h>

#include <string>

class StagingFolder {
public:
    // Path() is empty when the folder could not be made.
    explicit StagingFolder(size_t nMinPathLength = 0);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::wstring& Path() const { return m_strPath; }
    std::wstring operator/(const std::wstring& strRelative) const { return m_strPath + L"\\" + strRelative; }

    // Copies a file to a path inside the folder, making the folders on the way. Works past
    // MAX_PATH, so that a test can plant a file that ordinary paths cannot reach.
    bool CopyIn(const std::wstring& strSource, const std::wstring& strRelative) const;
    bool WriteIn(const std::wstring& strRelative, const std::string& strBytes) const;

private:
    bool MakeFoldersFor(const std::wstring& strRelative) const;

    std::wstring m_strPath;
};
