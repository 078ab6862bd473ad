// A fresh temporary folder into which a test copies the binaries a host would ship side by side;
// removed with everything in it when the test ends.
#pragma once
#include <windows.h>

#include <string>

class StagingFolder {
public:
    StagingFolder();
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring PathOf(const std::wstring& relative) const { return m_path + L"\\" + relative; }
    // Copies a file from the folder of the test executable (relative paths allowed, e.g.
    // L"testdoubles\\QVPVViewEngU.dll"), keeping only its file name unless sTarget is given.
    bool CopyFromBin(const std::wstring& source, const std::wstring& target = L"");
    bool WriteText(const std::wstring& relative, const std::string& text);

    static std::wstring BinFolder();

private:
    std::wstring m_path;
};
