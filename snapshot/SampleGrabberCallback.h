// The Sample Grabber's callback object: hands every sample to its owner on the streaming thread.
// The grabber holds the only references; the object deletes itself at the last Release.
#pragma once
#include <windows.h>
#include <dshow.h>
#include <qedit.h>

class CQVFrameExtract;

class SampleGrabberCallback : public ISampleGrabberCB {
public:
    explicit SampleGrabberCallback(CQVFrameExtract* pOwner) : m_pOwner(pOwner) {}
    virtual ~SampleGrabberCallback() = default;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP SampleCB(double SampleTime, IMediaSample* pSample) override;
    STDMETHODIMP BufferCB(double SampleTime, BYTE* pBuffer, long BufferLen) override;

private:
    volatile LONG m_cRef = 0;
    CQVFrameExtract* m_pOwner;
};
