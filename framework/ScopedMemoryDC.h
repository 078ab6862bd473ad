// A memory device context compatible with another DC (CreateCompatibleDC/DeleteDC).
#pragma once
#include <windows.h>

class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC hCompatible) : m_hDC(::CreateCompatibleDC(hCompatible)) {}
    ~ScopedMemoryDC() {
        if (m_hDC) ::DeleteDC(m_hDC);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HDC m_hDC;
};
