// COM initialised on this thread for the scope's length; uninitialised only if this scope's
// initialisation counted (a thread already in the other apartment type is left as it was).
#pragma once
#include <objbase.h>

class ComApartment {
public:
    explicit ComApartment(DWORD dwCoInit) : m_bInitialised(SUCCEEDED(::CoInitializeEx(nullptr, dwCoInit))) {}
    ~ComApartment() {
        if (m_bInitialised) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_bInitialised;
};
