// Text log of the calls a test double receives, one line per call, kept in order. Lines are
// compared by tests with tables of expected lines, so every value has one fixed spelling.
#pragma once
#include <windows.h>
#include <initializer_list>
#include <string>
#include <vector>

class CallLog {
public:
    // Name(arg1, arg2, ...)
    void Add(const wchar_t* pszName, std::initializer_list<std::wstring> args);
    void AddLine(std::wstring line);
    void Clear();
    // All lines joined by '\n' into the buffer (truncated, always terminated when cch > 0);
    // returns the full length without the terminator so that callers can size a buffer.
    int CopyTo(wchar_t* pBuffer, int cch) const;

    static std::wstring Num(long long value);
    static std::wstring Hex(unsigned long value, int nDigits);
    static std::wstring Quote(const wchar_t* psz);
    static std::wstring Quote(const char* psz);

private:
    std::vector<std::wstring> m_lines;
};
