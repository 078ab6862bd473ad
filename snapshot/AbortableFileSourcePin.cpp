#include "AbortableFileSourcePin.h"

#include <new>
#include <utility>

#include "SingleItemEnum.h"

namespace {

// The pin's one type, which has no format block and outlives every enumerator; each copy handed
// out is the caller's, allocated with the task allocator.
struct MediaTypes {
    using Held = const AM_MEDIA_TYPE*;
    using Out = AM_MEDIA_TYPE*;
    static const IID& Iid() { return IID_IEnumMediaTypes; }
    static void Hold(const AM_MEDIA_TYPE*) {}
    static void Drop(const AM_MEDIA_TYPE*) {}
    static bool HandOut(const AM_MEDIA_TYPE* pmt, AM_MEDIA_TYPE** ppOut) {
        *ppOut = static_cast<AM_MEDIA_TYPE*>(::CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
        if (*ppOut) **ppOut = *pmt;
        return *ppOut != nullptr;
    }
};
using SingleMediaTypeEnum = SingleItemEnum<IEnumMediaTypes, MediaTypes>;

// Sample times of a reader's requests are byte positions in these units.
constexpr LONGLONG kUnitsPerByte = 10000000;

}  // namespace

AbortableFileSourcePin::AbortableFileSourcePin(IBaseFilter& owner, ScopedHandle file, uint64_t nSize, AbortFlag pAbort)
    : m_owner(owner),
      m_file(std::move(file)),
      m_nSize(nSize),
      m_pAbort(std::move(pAbort)),
      m_hRequestEvent(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

AbortableFileSourcePin::~AbortableFileSourcePin() {
    for (const PendingRead& read : m_requests) read.pSample->Release();
}

const AM_MEDIA_TYPE& AbortableFileSourcePin::MediaType() {
    static const AM_MEDIA_TYPE mt = {MEDIATYPE_Stream, MEDIASUBTYPE_Avi, TRUE, FALSE,  1,
                                     GUID_NULL,        nullptr,          0,    nullptr};
    return mt;
}

bool AbortableFileSourcePin::Accepts(const AM_MEDIA_TYPE* pmt) {
    return !pmt || ((pmt->majortype == GUID_NULL || pmt->majortype == MEDIATYPE_Stream) &&
                    (pmt->subtype == GUID_NULL || pmt->subtype == MEDIASUBTYPE_Avi));
}

STDMETHODIMP AbortableFileSourcePin::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IPin)) {
        *ppv = static_cast<IPin*>(this);
    } else if (IsEqualIID(riid, IID_IAsyncReader)) {
        *ppv = static_cast<IAsyncReader*>(this);
    } else {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// The pin lives and dies with its filter.
STDMETHODIMP_(ULONG) AbortableFileSourcePin::AddRef() { return m_owner.AddRef(); }

STDMETHODIMP_(ULONG) AbortableFileSourcePin::Release() { return m_owner.Release(); }

STDMETHODIMP AbortableFileSourcePin::Connect(IPin* pReceivePin, const AM_MEDIA_TYPE* pmt) {
    if (!pReceivePin) return E_POINTER;
    if (m_pPeer) return VFW_E_ALREADY_CONNECTED;
    if (!Accepts(pmt)) return VFW_E_TYPE_NOT_ACCEPTED;
    const HRESULT hr = pReceivePin->ReceiveConnection(this, &MediaType());
    if (FAILED(hr)) return hr;
    pReceivePin->AddRef();
    m_pPeer.Attach(pReceivePin);
    return S_OK;
}

// Only input pins receive connections.
STDMETHODIMP AbortableFileSourcePin::ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) { return E_UNEXPECTED; }

STDMETHODIMP AbortableFileSourcePin::Disconnect() {
    if (!m_pPeer) return S_FALSE;
    m_pPeer.Reset();
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::ConnectedTo(IPin** ppPin) {
    if (!ppPin) return E_POINTER;
    *ppPin = m_pPeer.Get();
    if (!*ppPin) return VFW_E_NOT_CONNECTED;
    (*ppPin)->AddRef();
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::ConnectionMediaType(AM_MEDIA_TYPE* pmt) {
    if (!pmt) return E_POINTER;
    *pmt = MediaType();
    return m_pPeer ? S_OK : VFW_E_NOT_CONNECTED;
}

STDMETHODIMP AbortableFileSourcePin::QueryPinInfo(PIN_INFO* pInfo) {
    if (!pInfo) return E_POINTER;
    pInfo->pFilter = &m_owner;
    m_owner.AddRef();
    pInfo->dir = PINDIR_OUTPUT;
    ::lstrcpynW(pInfo->achName, L"Output", MAX_PIN_NAME);
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::QueryDirection(PIN_DIRECTION* pDirection) {
    if (!pDirection) return E_POINTER;
    *pDirection = PINDIR_OUTPUT;
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::QueryId(LPWSTR* ppId) {
    if (!ppId) return E_POINTER;
    static const wchar_t kId[] = L"Output";
    *ppId = static_cast<LPWSTR>(::CoTaskMemAlloc(sizeof kId));
    if (!*ppId) return E_OUTOFMEMORY;
    ::CopyMemory(*ppId, kId, sizeof kId);
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::QueryAccept(const AM_MEDIA_TYPE* pmt) { return Accepts(pmt) ? S_OK : S_FALSE; }

STDMETHODIMP AbortableFileSourcePin::EnumMediaTypes(IEnumMediaTypes** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = new (std::nothrow) SingleMediaTypeEnum(&MediaType());
    return *ppEnum ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP AbortableFileSourcePin::QueryInternalConnections(IPin**, ULONG*) { return E_NOTIMPL; }

// Stream control belongs to input pins.
STDMETHODIMP AbortableFileSourcePin::EndOfStream() { return E_UNEXPECTED; }

// One method for the pin and the reader, which share the name: only the parser calls it on an
// output pin, to end its waits for requests.
STDMETHODIMP AbortableFileSourcePin::BeginFlush() {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_bFlushing = true;
    ::SetEvent(m_hRequestEvent.Get());
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::EndFlush() {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_bFlushing = false;
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) { return S_OK; }

STDMETHODIMP AbortableFileSourcePin::RequestAllocator(IMemAllocator* pPreferred, ALLOCATOR_PROPERTIES* pProps,
                                                      IMemAllocator** ppActual) {
    if (!pProps || !ppActual) return E_POINTER;
    ComPtr<IMemAllocator> pAllocator;
    if (pPreferred) {
        pPreferred->AddRef();
        pAllocator.Attach(pPreferred);
    } else {
        const HRESULT hr = ::CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER, IID_IMemAllocator,
                                              pAllocator.AsVoid());
        if (FAILED(hr)) return hr;
    }
    ALLOCATOR_PROPERTIES actual;
    const HRESULT hr = pAllocator->SetProperties(pProps, &actual);
    if (FAILED(hr)) return hr;
    *ppActual = pAllocator.Get();
    (*ppActual)->AddRef();
    return S_OK;
}

STDMETHODIMP AbortableFileSourcePin::Request(IMediaSample* pSample, DWORD_PTR dwUser) {
    if (!pSample) return E_POINTER;
    std::lock_guard<std::mutex> lock(m_requestMutex);
    if (m_bFlushing) return VFW_E_WRONG_STATE;
    pSample->AddRef();
    m_requests.push_back({pSample, dwUser});
    ::SetEvent(m_hRequestEvent.Get());
    return S_OK;
}

// Serves the oldest request; the read happens here, on the caller's thread.
STDMETHODIMP AbortableFileSourcePin::WaitForNext(DWORD dwTimeout, IMediaSample** ppSample, DWORD_PTR* pdwUser) {
    if (!ppSample || !pdwUser) return E_POINTER;
    *ppSample = nullptr;
    *pdwUser = 0;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            if (!m_requests.empty()) {
                const PendingRead read = m_requests.front();
                m_requests.pop_front();
                *ppSample = read.pSample;
                *pdwUser = read.dwUser;
                if (m_bFlushing) return VFW_E_WRONG_STATE;
                break;
            }
            if (m_bFlushing) return VFW_E_WRONG_STATE;
        }
        if (::WaitForSingleObject(m_hRequestEvent.Get(), dwTimeout) != WAIT_OBJECT_0) return VFW_E_TIMEOUT;
    }
    return SyncReadAligned(*ppSample);
}

STDMETHODIMP AbortableFileSourcePin::SyncReadAligned(IMediaSample* pSample) {
    if (!pSample) return E_POINTER;
    REFERENCE_TIME tStart = 0, tStop = 0;
    BYTE* pBuffer = nullptr;
    HRESULT hr = pSample->GetTime(&tStart, &tStop);
    if (FAILED(hr) || FAILED(hr = pSample->GetPointer(&pBuffer))) return hr;
    const LONGLONG llPosition = tStart / kUnitsPerByte;
    LONGLONG llLength = tStop / kUnitsPerByte - llPosition;
    if (llPosition < 0 || llLength < 0 || llLength > pSample->GetSize()) return E_INVALIDARG;
    if (uint64_t(llPosition) + uint64_t(llLength) > m_nSize)
        llLength = uint64_t(llPosition) < m_nSize ? LONGLONG(m_nSize - uint64_t(llPosition)) : 0;
    hr = ReadAt(uint64_t(llPosition), ULONG(llLength), pBuffer);
    if (SUCCEEDED(hr)) pSample->SetActualDataLength(LONG(llLength));
    return hr;
}

STDMETHODIMP AbortableFileSourcePin::SyncRead(LONGLONG llPosition, LONG lLength, BYTE* pBuffer) {
    if (!pBuffer && lLength > 0) return E_POINTER;
    if (llPosition < 0 || lLength < 0) return E_INVALIDARG;
    return ReadAt(uint64_t(llPosition), ULONG(lLength), pBuffer);
}

STDMETHODIMP AbortableFileSourcePin::Length(LONGLONG* pTotal, LONGLONG* pAvailable) {
    if (!pTotal || !pAvailable) return E_POINTER;
    *pTotal = *pAvailable = LONGLONG(m_nSize);
    return S_OK;
}

// S_FALSE when the file ends first. Positioned reads: parsers read from several threads.
HRESULT AbortableFileSourcePin::ReadAt(uint64_t nPosition, ULONG nLength, BYTE* pBuffer) {
    if (*m_pAbort) return E_ABORT;
    OVERLAPPED at = {};
    at.Offset = DWORD(nPosition);
    at.OffsetHigh = DWORD(nPosition >> 32);
    DWORD nRead = 0;
    if (!::ReadFile(m_file.Get(), pBuffer, nLength, &nRead, &at) && ::GetLastError() != ERROR_HANDLE_EOF)
        return HRESULT_FROM_WIN32(::GetLastError());
    return nRead == nLength ? S_OK : S_FALSE;
}
