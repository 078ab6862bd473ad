// The Sample Grabber's callback object: hands every sample to its owner on the streaming thread.
// Made holding one reference, its maker's; the object deletes itself at the last Release.
#pragma once
#include <windows.h>
// dshow.h pulls in strsafe.h, which otherwise hides the C library's wide printf functions
// from every file that includes this one (std::to_wstring among their users).
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>
#include <qedit.h>

class CQVFrameExtract;

class SampleGrabberCallback final : public ISampleGrabberCB {
public:
    explicit SampleGrabberCallback(CQVFrameExtract* pOwner) : m_pOwner(pOwner) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP SampleCB(double SampleTime, IMediaSample* pSample) override;
    STDMETHODIMP BufferCB(double SampleTime, BYTE* pBuffer, long BufferLen) override;

private:
    // Only the last Release ends the object.
    ~SampleGrabberCallback() = default;

    volatile LONG m_cRef = 1;
    // Not held: the owner outlives every sample, as a graph released after it has this object
    // taken off its grabber before it runs again.
    CQVFrameExtract* m_pOwner;
};
