// Owns what a filled AM_MEDIA_TYPE points to: its format block (CoTaskMemFree) and its object
// (Release), freed when the owner ends.
#pragma once
#include <windows.h>
// dshow.h pulls in strsafe.h, which otherwise hides the C library's wide printf functions
// from every file that includes this one (std::to_wstring among their users).
#ifndef STRSAFE_NO_DEPRECATE
#define STRSAFE_NO_DEPRECATE
#endif
#include <dshow.h>

class ScopedMediaType {
public:
    ScopedMediaType() = default;
    ~ScopedMediaType() {
        if (m_mt.pbFormat) ::CoTaskMemFree(m_mt.pbFormat);
        if (m_mt.pUnk) m_mt.pUnk->Release();
    }
    ScopedMediaType(const ScopedMediaType&) = delete;
    ScopedMediaType& operator=(const ScopedMediaType&) = delete;

    // For a call that fills the type; only once per owner.
    AM_MEDIA_TYPE* Out() { return &m_mt; }
    const AM_MEDIA_TYPE& Get() const { return m_mt; }

private:
    AM_MEDIA_TYPE m_mt = {};
};
