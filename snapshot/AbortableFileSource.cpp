#include "AbortableFileSource.h"

#include <new>
#include <utility>

#include "SingleItemEnum.h"

namespace {

// The filter's one pin, held by the enumerator.
struct Pins {
    using Held = IPin*;
    using Out = IPin*;
    static const IID& Iid() { return IID_IEnumPins; }
    static void Hold(IPin* pPin) { pPin->AddRef(); }
    static void Drop(IPin* pPin) { pPin->Release(); }
    static bool HandOut(IPin* pPin, IPin** ppOut) {
        *ppOut = pPin;
        pPin->AddRef();
        return true;
    }
};
using SinglePinEnum = SingleItemEnum<IEnumPins, Pins>;

// Ours alone; nothing creates the filter by it.
const CLSID kClsidAbortableFileSource = {0x5c3a61e2, 0x8d0b, 0x4f7e, {0x9a, 0x41, 0x2b, 0x6e, 0x0d, 0x73, 0xc8, 0x15}};

}  // namespace

HRESULT AbortableFileSource::Create(LPCWSTR pszPath, AbortFlag pAbort, IBaseFilter** ppFilter) {
    if (!pAbort) return E_POINTER;
    if (!ppFilter) return E_POINTER;
    *ppFilter = nullptr;
    ScopedHandle file(
        ::CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file.IsValid() || !::GetFileSizeEx(file.Get(), &size)) return HRESULT_FROM_WIN32(::GetLastError());
    // The pin owns the file from here on; without the memory for the filter it is closed here.
    *ppFilter = new (std::nothrow) AbortableFileSource(std::move(file), uint64_t(size.QuadPart), std::move(pAbort));
    return *ppFilter ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP AbortableFileSource::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPersist) || IsEqualIID(riid, IID_IMediaFilter) ||
        IsEqualIID(riid, IID_IBaseFilter)) {
        *ppv = static_cast<IBaseFilter*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) AbortableFileSource::AddRef() { return ULONG(::InterlockedIncrement(&m_cRef)); }

STDMETHODIMP_(ULONG) AbortableFileSource::Release() {
    const LONG nRef = ::InterlockedDecrement(&m_cRef);
    if (nRef == 0) delete this;
    return ULONG(nRef);
}

STDMETHODIMP AbortableFileSource::GetClassID(CLSID* pClassId) {
    if (!pClassId) return E_POINTER;
    *pClassId = kClsidAbortableFileSource;
    return S_OK;
}

// The parser pulls the data: the source itself streams nothing.
STDMETHODIMP AbortableFileSource::Stop() {
    m_state = State_Stopped;
    return S_OK;
}

STDMETHODIMP AbortableFileSource::Pause() {
    m_state = State_Paused;
    return S_OK;
}

STDMETHODIMP AbortableFileSource::Run(REFERENCE_TIME) {
    m_state = State_Running;
    return S_OK;
}

STDMETHODIMP AbortableFileSource::GetState(DWORD, FILTER_STATE* pState) {
    if (!pState) return E_POINTER;
    *pState = m_state;
    return S_OK;
}

STDMETHODIMP AbortableFileSource::SetSyncSource(IReferenceClock*) { return S_OK; }

STDMETHODIMP AbortableFileSource::GetSyncSource(IReferenceClock** ppClock) {
    if (!ppClock) return E_POINTER;
    *ppClock = nullptr;
    return S_OK;
}

STDMETHODIMP AbortableFileSource::EnumPins(IEnumPins** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = new (std::nothrow) SinglePinEnum(&m_pin);
    return *ppEnum ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP AbortableFileSource::FindPin(LPCWSTR pszId, IPin** ppPin) {
    if (!pszId || !ppPin) return E_POINTER;
    *ppPin = nullptr;
    if (::lstrcmpW(pszId, L"Output") != 0) return VFW_E_NOT_FOUND;
    *ppPin = &m_pin;
    m_pin.AddRef();
    return S_OK;
}

STDMETHODIMP AbortableFileSource::QueryFilterInfo(FILTER_INFO* pInfo) {
    if (!pInfo) return E_POINTER;
    ::lstrcpynW(pInfo->achName, m_szName, MAX_FILTER_NAME);
    pInfo->pGraph = m_pGraph;
    if (m_pGraph) m_pGraph->AddRef();
    return S_OK;
}

STDMETHODIMP AbortableFileSource::JoinFilterGraph(IFilterGraph* pGraph, LPCWSTR pszName) {
    m_pGraph = pGraph;
    ::lstrcpynW(m_szName, pszName ? pszName : L"", MAX_FILTER_NAME);
    return S_OK;
}

STDMETHODIMP AbortableFileSource::QueryVendorInfo(LPWSTR*) { return E_NOTIMPL; }
