/*
 * Enumerates one media type over COM, with m_nPosition as its only changing state besides the
 * reference count: 0 while the type is still to come, 1 once passed. Next and Skip advance it,
 * Reset rewinds it, and Clone starts the copy at the same position.
 */
#include "SingleMediaTypeEnum.h"

#include <new>

STDMETHODIMP SingleMediaTypeEnum::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IEnumMediaTypes)) {
        *ppv = static_cast<IEnumMediaTypes*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) SingleMediaTypeEnum::AddRef() { return ULONG(::InterlockedIncrement(&m_cRef)); }

STDMETHODIMP_(ULONG) SingleMediaTypeEnum::Release() {
    const LONG nRef = ::InterlockedDecrement(&m_cRef);
    if (nRef == 0) delete this;
    return ULONG(nRef);
}

// Each type handed out is the caller's, allocated with the task allocator.
STDMETHODIMP SingleMediaTypeEnum::Next(ULONG nCount, AM_MEDIA_TYPE** ppTypes, ULONG* pnFetched) {
    // A single item may be requested without pnFetched, since the result code already tells
    // whether it came.
    if (!ppTypes || (nCount > 1 && !pnFetched)) return E_POINTER;
    ULONG nFetched = 0;
    if (nCount > 0 && m_nPosition == 0) {
        ppTypes[0] = static_cast<AM_MEDIA_TYPE*>(::CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
        if (!ppTypes[0]) return E_OUTOFMEMORY;
        *ppTypes[0] = m_mt;
        // Advanced only after the allocation succeeded, so a failed call can be repeated.
        m_nPosition = 1;
        nFetched = 1;
    }
    if (pnFetched) *pnFetched = nFetched;
    return nFetched == nCount ? S_OK : S_FALSE;
}

STDMETHODIMP SingleMediaTypeEnum::Skip(ULONG nCount) {
    // From position 0, Skip(1) returns S_OK; Skip(2) also stops at 1 but returns S_FALSE.
    const ULONG nLeft = 1 - m_nPosition;
    m_nPosition = nCount >= nLeft ? 1 : m_nPosition + nCount;
    return nCount <= nLeft ? S_OK : S_FALSE;
}

STDMETHODIMP SingleMediaTypeEnum::Reset() {
    m_nPosition = 0;
    return S_OK;
}

STDMETHODIMP SingleMediaTypeEnum::Clone(IEnumMediaTypes** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = new (std::nothrow) SingleMediaTypeEnum(m_mt, m_nPosition);
    return *ppEnum ? S_OK : E_OUTOFMEMORY;
}
