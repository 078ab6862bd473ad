/*
 * Enumerates a sequence of exactly one pin, so its whole state is a position: 0 while the pin is
 * still to come, 1 once it is past. Next and Skip move the position forward, Reset takes it back,
 * and Clone copies it into a new enumerator.
 */
#include "SinglePinEnum.h"

#include <new>

SinglePinEnum::SinglePinEnum(IPin* pPin, ULONG nPosition) : m_pPin(pPin), m_nPosition(nPosition) { m_pPin->AddRef(); }

SinglePinEnum::~SinglePinEnum() { m_pPin->Release(); }

STDMETHODIMP SinglePinEnum::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IEnumPins)) {
        *ppv = static_cast<IEnumPins*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) SinglePinEnum::AddRef() { return ULONG(::InterlockedIncrement(&m_cRef)); }

STDMETHODIMP_(ULONG) SinglePinEnum::Release() {
    const LONG nRef = ::InterlockedDecrement(&m_cRef);
    if (nRef == 0) delete this;
    return ULONG(nRef);
}

STDMETHODIMP SinglePinEnum::Next(ULONG nCount, IPin** ppPins, ULONG* pnFetched) {
    if (!ppPins || (nCount > 1 && !pnFetched)) return E_POINTER;
    ULONG nFetched = 0;
    if (nCount > 0 && m_nPosition == 0) {
        ppPins[0] = m_pPin;
        // The caller gets its own reference, apart from the one the enumerator holds until its
        // destructor.
        m_pPin->AddRef();
        m_nPosition = 1;
        nFetched = 1;
    }
    if (pnFetched) *pnFetched = nFetched;
    return nFetched == nCount ? S_OK : S_FALSE;
}

STDMETHODIMP SinglePinEnum::Skip(ULONG nCount) {
    // Unsigned, so this relies on the position being 0 or 1. Comparing before adding keeps a huge
    // nCount from wrapping.
    const ULONG nLeft = 1 - m_nPosition;
    m_nPosition = nCount >= nLeft ? 1 : m_nPosition + nCount;
    return nCount <= nLeft ? S_OK : S_FALSE;
}

STDMETHODIMP SinglePinEnum::Reset() {
    m_nPosition = 0;
    return S_OK;
}

STDMETHODIMP SinglePinEnum::Clone(IEnumPins** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = new (std::nothrow) SinglePinEnum(m_pPin, m_nPosition);
    return *ppEnum ? S_OK : E_OUTOFMEMORY;
}
