// A pin enumerator over a filter's one pin.
#pragma once
#include <windows.h>
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>

class SinglePinEnum final : public IEnumPins {
public:
    // Made holding one reference, its maker's; holds one on the pin.
    explicit SinglePinEnum(IPin* pPin, ULONG nPosition = 0);

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP Next(ULONG nCount, IPin** ppPins, ULONG* pnFetched) override;
    STDMETHODIMP Skip(ULONG nCount) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumPins** ppEnum) override;

private:
    ~SinglePinEnum();

    volatile LONG m_cRef = 1;
    IPin* m_pPin;
    ULONG m_nPosition;
};
