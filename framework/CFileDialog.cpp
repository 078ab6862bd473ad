#include "CFileDialog.h"

#include <cwchar>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt), m_strFilter(lpszFilter), m_szFileName() {
    // A proposed name that does not fit is left out rather than proposed cut.
    if (lpszFileName && std::wcslen(lpszFileName) < MAX_PATH) std::wcscpy(m_szFileName, lpszFileName);
    // The dialog wants NUL between filter parts and a double NUL at the end; the buffer's own
    // terminator supplies the last one.
    LPWSTR pFilter = m_strFilter.GetBuffer(m_strFilter.GetLength() + 1);
    for (LPWSTR p = pFilter; *p; ++p)
        if (*p == L'|') *p = L'\0';
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : pFilter;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCWSTR>(m_strDefExt);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
    BOOL bOk = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    return bOk ? IDOK : IDCANCEL;
}
