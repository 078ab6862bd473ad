// A loader record that hands its module back to the loader on destruction.
#pragma once
#include "QVLoadRs.h"

class ResourceRecord {
public:
    ResourceRecord() = default;
    ~ResourceRecord() { Free(); }
    ResourceRecord(const ResourceRecord&) = delete;
    ResourceRecord& operator=(const ResourceRecord&) = delete;

    // For the load to fill in.
    QVMUIAWARERESOURCELIBRARYINFO* Out() { return &m_info; }
    const QVMUIAWARERESOURCELIBRARYINFO& Info() const { return m_info; }
    HMODULE Module() const { return reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(m_info.words[0])); }
    LONG Free() {
        LONG status = QVFreeMUIAwareResourceLibrary(m_info);
        m_info = QVMUIAWARERESOURCELIBRARYINFO{};
        return status;
    }

private:
    QVMUIAWARERESOURCELIBRARYINFO m_info = {};
};
