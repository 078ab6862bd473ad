// A path of at most MAX_PATH - 1 characters (the limit of every path in this system), built
// piece by piece. A piece that would not fit is refused and leaves the path as it was: a path is
// never cut short, since a shortened path names another file.
#pragma once
#include <windows.h>

class CPathBuffer {
public:
    // Null counts as empty.
    bool Assign(LPCWSTR pszPath);
    // The folder of the module's file (null: the process's executable), cut at its last
    // backslash: "C:\Apps\host.exe" gives "C:\Apps", "C:\host.exe" gives "C:".
    bool AssignModuleFolder(HMODULE hModule);
    // Joins with exactly one backslash: none is added to an empty path or after a trailing one,
    // and the part's own leading backslashes are skipped. An empty part changes nothing.
    bool Append(LPCWSTR pszPart);
    // Adds the text as it is, without a separator.
    bool AppendText(LPCWSTR pszText);
    // Drops the last part as PathRemoveFileSpecW does: a root keeps its backslash
    // ("D:\Pics\a.jpg" gives "D:\Pics", "D:\a.jpg" gives "D:\").
    void RemoveFileName();
    // Drops the extension of the last part, its dot included.
    void RemoveExtension();

    LPCWSTR Get() const { return m_szPath; }
    size_t GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }

private:
    void Recount();

    wchar_t m_szPath[MAX_PATH] = {};
    size_t m_nLength = 0;
};
