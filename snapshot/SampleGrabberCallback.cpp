/*
 * Passes each grabbed sample on to the owner through SampleCB, and returns the owner's result to
 * the grabber, under an interlocked COM reference count.
 */
#include "SampleGrabberCallback.h"

#include "CQVFrameExtract.h"

STDMETHODIMP SampleGrabberCallback::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ISampleGrabberCB)) {
        *ppv = static_cast<ISampleGrabberCB*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) SampleGrabberCallback::AddRef() { return ULONG(::InterlockedIncrement(&m_cRef)); }

STDMETHODIMP_(ULONG) SampleGrabberCallback::Release() {
    // The new count is kept in a local, as m_cRef no longer exists after the delete.
    const LONG nRef = ::InterlockedDecrement(&m_cRef);
    if (nRef == 0) delete this;
    return ULONG(nRef);
}

STDMETHODIMP SampleGrabberCallback::SampleCB(double SampleTime, IMediaSample* pSample) {
    if (!m_pOwner) return E_FAIL;
    return m_pOwner->SampleCBEvent(SampleTime, pSample);
}

// Declined: samples are taken through SampleCB alone.
STDMETHODIMP SampleGrabberCallback::BufferCB(double, BYTE*, long) { return E_NOTIMPL; }
