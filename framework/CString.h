// Wide-character string. Its only data member is the pointer to the NUL-terminated text, so a
// reference to a CString is, in memory, a pointer to a pointer to the text: the view engine's
// LoadFile relies on exactly that layout.
#pragma once
#include <windows.h>

class CString {
public:
    CString();
    CString(LPCWSTR psz);
    CString(LPCWSTR pch, int nLength);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(LPCWSTR psz);
    CString& operator+=(LPCWSTR psz);
    CString& operator+=(wchar_t ch);

    operator LPCWSTR() const { return m_pszData; }
    LPCWSTR GetString() const { return m_pszData; }
    int GetLength() const;
    bool IsEmpty() const { return m_pszData[0] == L'\0'; }
    void Empty();
    wchar_t GetAt(int nIndex) const { return m_pszData[nIndex]; }

    // printf-style with the platform's wide semantics: %s takes a wide string.
    void Format(LPCWSTR pszFormat, ...);
    // Loads a string from the current resource module; FALSE (and empty) when there is none.
    BOOL LoadString(UINT nID);

    // Direct access for APIs that fill a buffer; ReleaseBuffer(-1) takes the length up to the NUL.
    LPWSTR GetBuffer(int nMinLength);
    void ReleaseBuffer(int nNewLength = -1);
    void Truncate(int nNewLength);

    CString Left(int nCount) const;
    CString Mid(int nFirst, int nCount = -1) const;
    CString Right(int nCount) const;
    int Find(wchar_t ch, int nStart = 0) const;
    int ReverseFind(wchar_t ch) const;
    int Compare(LPCWSTR psz) const;
    int CompareNoCase(LPCWSTR psz) const;

    friend bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
    friend bool operator!=(const CString& a, LPCWSTR b) { return a.Compare(b) != 0; }
    friend CString operator+(const CString& a, LPCWSTR b);

private:
    void Assign(LPCWSTR pch, int nLength);
    void Reserve(int nCapacity);
    void SetLength(int nLength);

    LPWSTR m_pszData;
};
