#include "CPathBuffer.h"

#include <shlwapi.h>

#include <cwchar>

bool CPathBuffer::Assign(LPCWSTR pszPath) {
    if (!pszPath) pszPath = L"";
    size_t nLength = std::wcslen(pszPath);
    if (nLength >= MAX_PATH) return false;
    std::wmemcpy(m_szPath, pszPath, nLength + 1);
    m_nLength = nLength;
    return true;
}

bool CPathBuffer::AssignModuleFolder(HMODULE hModule) {
    wchar_t szFile[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(hModule, szFile, MAX_PATH);
    // A result of MAX_PATH means the name was cut (and, on older systems, not terminated).
    if (n == 0 || n >= MAX_PATH) return false;
    wchar_t* pszSlash = std::wcsrchr(szFile, L'\\');
    if (!pszSlash) return false;
    *pszSlash = L'\0';
    return Assign(szFile);
}

bool CPathBuffer::Append(LPCWSTR pszPart) {
    if (!pszPart) return true;
    while (*pszPart == L'\\') ++pszPart;
    if (!*pszPart) return true;
    bool bSeparator = m_nLength > 0 && m_szPath[m_nLength - 1] != L'\\';
    if (m_nLength + (bSeparator ? 1 : 0) + std::wcslen(pszPart) >= MAX_PATH) return false;
    if (bSeparator) m_szPath[m_nLength++] = L'\\';
    return AppendText(pszPart);
}

bool CPathBuffer::AppendText(LPCWSTR pszText) {
    if (!pszText) return true;
    size_t nText = std::wcslen(pszText);
    if (m_nLength + nText >= MAX_PATH) return false;
    std::wmemcpy(m_szPath + m_nLength, pszText, nText + 1);
    m_nLength += nText;
    return true;
}

void CPathBuffer::RemoveFileName() {
    ::PathRemoveFileSpecW(m_szPath);
    Recount();
}

void CPathBuffer::RemoveExtension() {
    ::PathRemoveExtensionW(m_szPath);
    Recount();
}

void CPathBuffer::Recount() { m_nLength = std::wcslen(m_szPath); }
