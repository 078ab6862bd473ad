// A source filter for an AVI file whose reads fail once an abort is set: the platform's own file
// source cannot be stopped, and its parser may grind through a file inside the graph building
// (an index-less file of many chunks takes it 25 s for 100,000 frames) out of Cancel's reach.
// One output pin offering the file as an AVI stream to the parser.
#pragma once
#include <windows.h>
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>

#include <utility>

#include "AbortFlag.h"
#include "AbortableFileSourcePin.h"
#include "ScopedHandle.h"

class AbortableFileSource final : public IBaseFilter {
public:
    // The filter with one reference, the caller's; fails when the file cannot be opened. The
    // filter holds the abort flag as long as it lives.
    static HRESULT Create(LPCWSTR pszPath, AbortFlag pAbort, IBaseFilter** ppFilter);

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetClassID(CLSID* pClassId) override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME tStart) override;
    STDMETHODIMP GetState(DWORD dwTimeout, FILTER_STATE* pState) override;
    STDMETHODIMP SetSyncSource(IReferenceClock* pClock) override;
    STDMETHODIMP GetSyncSource(IReferenceClock** ppClock) override;
    STDMETHODIMP EnumPins(IEnumPins** ppEnum) override;
    STDMETHODIMP FindPin(LPCWSTR pszId, IPin** ppPin) override;
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* pInfo) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph* pGraph, LPCWSTR pszName) override;
    STDMETHODIMP QueryVendorInfo(LPWSTR* ppInfo) override;

private:
    AbortableFileSource(ScopedHandle file, uint64_t nSize, AbortFlag pAbort)
        : m_pin(*this, std::move(file), nSize, std::move(pAbort)) {}
    ~AbortableFileSource() = default;

    volatile LONG m_cRef = 1;
    // Lives and dies with the filter, counting its references here.
    AbortableFileSourcePin m_pin;
    // Changed by the graph's state calls, which the graph makes one at a time.
    FILTER_STATE m_state = State_Stopped;
    // Not held: the graph holds the filter.
    IFilterGraph* m_pGraph = nullptr;
    wchar_t m_szName[MAX_FILTER_NAME] = {};
};
