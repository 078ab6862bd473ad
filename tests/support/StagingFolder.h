// A fresh temporary folder for a test's files, or the binaries a host would ship side by side;
// removed with everything in it when the test ends. File operations work past MAX_PATH, so that a
// test can plant files that ordinary paths cannot reach.
#pragma once
#include <windows.h>

#include <string>

class StagingFolder {
public:
    // With nMinPathLength the folder's path is padded to at least that length. Path() is empty
    // when the folder could not be made.
    explicit StagingFolder(size_t nMinPathLength = 0);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring PathOf(const std::wstring& relative) const { return m_path + L"\\" + relative; }
    // Copies a file to a path inside the folder, making the folders on the way.
    bool CopyIn(const std::wstring& source, const std::wstring& relative) const;
    // Copies a file from the folder of the test executable (relative paths allowed, e.g.
    // L"testdoubles\\QVPVViewEngU.dll"), keeping only its file name unless target is given.
    bool CopyFromBin(const std::wstring& source, const std::wstring& target = L"") const;
    bool WriteText(const std::wstring& relative, const std::string& text) const;

    static std::wstring BinFolder();

private:
    bool MakeFoldersFor(const std::wstring& relative) const;

    std::wstring m_path;
};
