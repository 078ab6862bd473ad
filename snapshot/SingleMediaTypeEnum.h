// A media type enumerator over one type without a format block, for a pin that offers one.
#pragma once
#include <windows.h>
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>

class SingleMediaTypeEnum final : public IEnumMediaTypes {
public:
    // Made holding one reference, its maker's; the type must outlive the enumerator.
    explicit SingleMediaTypeEnum(const AM_MEDIA_TYPE& mt, ULONG nPosition = 0) : m_mt(mt), m_nPosition(nPosition) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP Next(ULONG nCount, AM_MEDIA_TYPE** ppTypes, ULONG* pnFetched) override;
    STDMETHODIMP Skip(ULONG nCount) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumMediaTypes** ppEnum) override;

private:
    ~SingleMediaTypeEnum() = default;

    volatile LONG m_cRef = 1;
    const AM_MEDIA_TYPE& m_mt;
    ULONG m_nPosition;
};
