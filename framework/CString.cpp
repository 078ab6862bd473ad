#include "CString.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <new>

#include "CModuleState.h"

namespace {

// Text lives right after a small header; m_pszData points at the text.
struct StringData {
    int nLength;
    int nCapacity;
    wchar_t* Text() { return reinterpret_cast<wchar_t*>(this + 1); }
};

StringData* DataOf(LPWSTR psz) { return reinterpret_cast<StringData*>(psz) - 1; }

LPWSTR Allocate(int nCapacity) {
    void* p = ::operator new(sizeof(StringData) + (nCapacity + 1) * sizeof(wchar_t));
    StringData* d = static_cast<StringData*>(p);
    d->nLength = 0;
    d->nCapacity = nCapacity;
    d->Text()[0] = L'\0';
    return d->Text();
}

void Free(LPWSTR psz) { ::operator delete(DataOf(psz)); }

}  // namespace

CString::CString() : m_pszData(Allocate(0)) {}

CString::CString(LPCWSTR psz) : m_pszData(Allocate(0)) { *this = psz; }

CString::CString(LPCWSTR pch, int nLength) : m_pszData(Allocate(0)) { Assign(pch, nLength); }

CString::CString(const CString& other) : m_pszData(Allocate(0)) { Assign(other, other.GetLength()); }

CString::CString(CString&& other) noexcept : m_pszData(other.m_pszData) { other.m_pszData = Allocate(0); }

CString::~CString() { Free(m_pszData); }

CString& CString::operator=(const CString& other) {
    if (this != &other) Assign(other, other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    if (this != &other) {
        LPWSTR p = m_pszData;
        m_pszData = other.m_pszData;
        other.m_pszData = p;
        other.Empty();
    }
    return *this;
}

CString& CString::operator=(LPCWSTR psz) {
    Assign(psz, psz ? static_cast<int>(wcslen(psz)) : 0);
    return *this;
}

CString& CString::operator+=(LPCWSTR psz) {
    if (!psz) return *this;
    int nAdd = static_cast<int>(wcslen(psz));
    int nOld = GetLength();
    if (psz >= m_pszData && psz <= m_pszData + nOld) return *this = CString(*this) + psz;
    Reserve(nOld + nAdd);
    wmemcpy(m_pszData + nOld, psz, nAdd);
    SetLength(nOld + nAdd);
    return *this;
}

CString& CString::operator+=(wchar_t ch) {
    wchar_t sz[2] = {ch, L'\0'};
    return *this += sz;
}

CString operator+(const CString& a, LPCWSTR b) {
    CString r(a);
    r += b;
    return r;
}

int CString::GetLength() const { return DataOf(m_pszData)->nLength; }

void CString::Empty() { SetLength(0); }

void CString::Format(LPCWSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    va_copy(copy, args);
    // The msvcrt functions keep the platform's meaning of %s in wide formats.
    int n = _vscwprintf(pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        Empty();
    } else {
        Reserve(n);
        _vsnwprintf(m_pszData, n + 1, pszFormat, args);
        SetLength(n);
    }
    va_end(args);
}

BOOL CString::LoadString(UINT nID) {
    LPCWSTR pRes = nullptr;
    int n = ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&pRes), 0);
    if (n <= 0 || !pRes) {
        Empty();
        return FALSE;
    }
    Assign(pRes, n);
    return TRUE;
}

LPWSTR CString::GetBuffer(int nMinLength) {
    if (nMinLength > GetLength()) Reserve(nMinLength);
    return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength) {
    int nCapacity = DataOf(m_pszData)->nCapacity;
    if (nNewLength < 0) nNewLength = static_cast<int>(wcsnlen(m_pszData, nCapacity));
    if (nNewLength > nCapacity) nNewLength = nCapacity;
    SetLength(nNewLength);
}

void CString::Truncate(int nNewLength) {
    if (nNewLength >= 0 && nNewLength < GetLength()) SetLength(nNewLength);
}

CString CString::Left(int nCount) const {
    if (nCount < 0) nCount = 0;
    if (nCount > GetLength()) nCount = GetLength();
    return CString(m_pszData, nCount);
}

CString CString::Mid(int nFirst, int nCount) const {
    int nLength = GetLength();
    if (nFirst < 0) nFirst = 0;
    if (nFirst > nLength) nFirst = nLength;
    if (nCount < 0 || nFirst + nCount > nLength) nCount = nLength - nFirst;
    return CString(m_pszData + nFirst, nCount);
}

CString CString::Right(int nCount) const {
    int nLength = GetLength();
    if (nCount < 0) nCount = 0;
    if (nCount > nLength) nCount = nLength;
    return CString(m_pszData + nLength - nCount, nCount);
}

int CString::Find(wchar_t ch, int nStart) const {
    for (int i = nStart < 0 ? 0 : nStart; i < GetLength(); ++i)
        if (m_pszData[i] == ch) return i;
    return -1;
}

int CString::ReverseFind(wchar_t ch) const {
    for (int i = GetLength() - 1; i >= 0; --i)
        if (m_pszData[i] == ch) return i;
    return -1;
}

int CString::Compare(LPCWSTR psz) const { return wcscmp(m_pszData, psz ? psz : L""); }

int CString::CompareNoCase(LPCWSTR psz) const { return _wcsicmp(m_pszData, psz ? psz : L""); }

void CString::Assign(LPCWSTR pch, int nLength) {
    if (!pch || nLength <= 0) {
        Empty();
        return;
    }
    if (pch >= m_pszData && pch <= m_pszData + GetLength()) {
        CString copy(pch, nLength);
        *this = static_cast<CString&&>(copy);
        return;
    }
    Reserve(nLength);
    wmemcpy(m_pszData, pch, nLength);
    SetLength(nLength);
}

void CString::Reserve(int nCapacity) {
    StringData* d = DataOf(m_pszData);
    if (nCapacity <= d->nCapacity) return;
    int nNew = d->nCapacity * 2 > nCapacity ? d->nCapacity * 2 : nCapacity;
    LPWSTR p = Allocate(nNew);
    wmemcpy(p, m_pszData, d->nLength + 1);
    DataOf(p)->nLength = d->nLength;
    Free(m_pszData);
    m_pszData = p;
}

void CString::SetLength(int nLength) {
    DataOf(m_pszData)->nLength = nLength;
    m_pszData[nLength] = L'\0';
}
