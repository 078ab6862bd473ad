// Owns an open mixer handle, closed through the mixer interface that opened it.
#pragma once
#include "panels/CMixerApi.h"

class ScopedMixer {
public:
    ScopedMixer() = default;
    ~ScopedMixer() { Reset(); }
    ScopedMixer(const ScopedMixer&) = delete;
    ScopedMixer& operator=(const ScopedMixer&) = delete;

    HMIXER Get() const { return m_h; }
    void Reset(CMixerApi* pApi = nullptr, HMIXER h = nullptr) {
        if (m_h && m_pApi) m_pApi->Close(m_h);
        m_pApi = pApi;
        m_h = h;
    }

private:
    CMixerApi* m_pApi = nullptr;
    HMIXER m_h = nullptr;
};
