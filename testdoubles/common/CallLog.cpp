#include "CallLog.h"

#include <cwchar>

void CallLog::Add(const wchar_t* pszName, std::initializer_list<std::wstring> args) {
    std::wstring line = pszName;
    line += L'(';
    bool bFirst = true;
    for (const std::wstring& arg : args) {
        if (!bFirst) line += L", ";
        line += arg;
        bFirst = false;
    }
    line += L')';
    AddLine(std::move(line));
}

void CallLog::AddLine(std::wstring line) { m_lines.push_back(std::move(line)); }

void CallLog::Clear() { m_lines.clear(); }

int CallLog::CopyTo(wchar_t* pBuffer, int cch) const {
    std::wstring text;
    for (const std::wstring& line : m_lines) {
        if (!text.empty()) text += L'\n';
        text += line;
    }
    if (pBuffer && cch > 0) {
        size_t nCopy = text.size() < size_t(cch - 1) ? text.size() : size_t(cch - 1);
        text.copy(pBuffer, nCopy);
        pBuffer[nCopy] = L'\0';
    }
    return int(text.size());
}

std::wstring CallLog::Num(long long value) { return std::to_wstring(value); }

std::wstring CallLog::Hex(unsigned long value, int nDigits) {
    wchar_t sz[16];
    swprintf(sz, 16, L"0x%0*lX", nDigits, value);
    return sz;
}

std::wstring CallLog::Quote(const wchar_t* psz) {
    if (!psz) return L"NULL";
    return L"\"" + std::wstring(psz) + L"\"";
}

std::wstring CallLog::Quote(const char* psz) {
    if (!psz) return L"NULL";
    std::wstring text;
    for (const char* p = psz; *p; ++p) text += wchar_t(static_cast<unsigned char>(*p));
    return L"\"" + text + L"\"";
}
