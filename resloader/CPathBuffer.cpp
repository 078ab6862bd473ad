#include "CPathBuffer.h"

#include <cwchar>

bool CPathBuffer::AssignModuleFolder(HMODULE hModule) {
    wchar_t szFile[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(hModule, szFile, MAX_PATH);
    // A result of MAX_PATH means the name was truncated.
    if (n == 0 || n >= MAX_PATH) return false;
    const wchar_t* pszSlash = std::wcsrchr(szFile, L'\\');
    if (!pszSlash) return false;
    m_nLength = static_cast<size_t>(pszSlash - szFile);
    std::wmemcpy(m_szPath, szFile, m_nLength);
    m_szPath[m_nLength] = L'\0';
    return true;
}

bool CPathBuffer::Append(LPCWSTR pszComponent) {
    size_t nComponent = std::wcslen(pszComponent);
    if (m_nLength + 1 + nComponent >= MAX_PATH) return false;
    m_szPath[m_nLength++] = L'\\';
    std::wmemcpy(m_szPath + m_nLength, pszComponent, nComponent + 1);
    m_nLength += nComponent;
    return true;
}
