// A path of at most MAX_PATH - 1 characters, built piece by piece. A piece that would not fit
// fails and leaves the path as it was, so a path is never silently cut short.
#pragma once
#include <windows.h>

class CPathBuffer {
public:
    // The folder of the module's file, without the trailing backslash.
    bool AssignModuleFolder(HMODULE hModule);
    // Adds a backslash and the component.
    bool Append(LPCWSTR pszComponent);
    LPCWSTR Get() const { return m_szPath; }

private:
    wchar_t m_szPath[MAX_PATH] = {};
    size_t m_nLength = 0;
};
