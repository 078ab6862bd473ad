// The output pin of AbortableFileSource, and the file reader the parser behind it pulls from.
// Every read looks at the abort first: once it is set the reads fail, and a parser grinding
// through a file inside the graph building (a long run of chunks or zeros) gives up at its next
// read. Lives inside its filter and counts its references there.
#pragma once
#include <windows.h>
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>

#include <cstdint>
#include <deque>
#include <mutex>

#include "AbortFlag.h"
#include "ComPtr.h"
#include "ScopedHandle.h"

class AbortableFileSourcePin final : public IPin, public IAsyncReader {
public:
    AbortableFileSourcePin(IBaseFilter& owner, ScopedHandle file, uint64_t nSize, AbortFlag pAbort);
    ~AbortableFileSourcePin();
    AbortableFileSourcePin(const AbortableFileSourcePin&) = delete;
    AbortableFileSourcePin& operator=(const AbortableFileSourcePin&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP Connect(IPin* pReceivePin, const AM_MEDIA_TYPE* pmt) override;
    STDMETHODIMP ReceiveConnection(IPin* pConnector, const AM_MEDIA_TYPE* pmt) override;
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP ConnectedTo(IPin** ppPin) override;
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* pmt) override;
    STDMETHODIMP QueryPinInfo(PIN_INFO* pInfo) override;
    STDMETHODIMP QueryDirection(PIN_DIRECTION* pDirection) override;
    STDMETHODIMP QueryId(LPWSTR* ppId) override;
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE* pmt) override;
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** ppEnum) override;
    STDMETHODIMP QueryInternalConnections(IPin** ppPins, ULONG* pnPins) override;
    STDMETHODIMP EndOfStream() override;
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;
    STDMETHODIMP NewSegment(REFERENCE_TIME tStart, REFERENCE_TIME tStop, double dRate) override;

    STDMETHODIMP RequestAllocator(IMemAllocator* pPreferred, ALLOCATOR_PROPERTIES* pProps,
                                  IMemAllocator** ppActual) override;
    STDMETHODIMP Request(IMediaSample* pSample, DWORD_PTR dwUser) override;
    STDMETHODIMP WaitForNext(DWORD dwTimeout, IMediaSample** ppSample, DWORD_PTR* pdwUser) override;
    STDMETHODIMP SyncReadAligned(IMediaSample* pSample) override;
    STDMETHODIMP SyncRead(LONGLONG llPosition, LONG lLength, BYTE* pBuffer) override;
    STDMETHODIMP Length(LONGLONG* pTotal, LONGLONG* pAvailable) override;

    // The stream type offered: an AVI file.
    static const AM_MEDIA_TYPE& MediaType();

private:
    struct PendingRead {
        IMediaSample* pSample;
        DWORD_PTR dwUser;
    };
    static bool Accepts(const AM_MEDIA_TYPE* pmt);
    HRESULT ReadAt(uint64_t nPosition, ULONG nLength, BYTE* pBuffer);

    IBaseFilter& m_owner;
    // Read by positioned reads from the parser's threads, never moved.
    ScopedHandle m_file;
    const uint64_t m_nSize;
    // Held, not borrowed: the graph may release the filter after the one who aborts is gone.
    const AbortFlag m_pAbort;
    // Set and cleared by the graph's connection calls.
    ComPtr<IPin> m_pPeer;
    // Requests queued by Request and served, one each, by WaitForNext, on the parser's threads;
    // the mutex guards them and the flushing state.
    std::mutex m_requestMutex;
    std::deque<PendingRead> m_requests;
    ScopedHandle m_hRequestEvent;
    bool m_bFlushing = false;
};
