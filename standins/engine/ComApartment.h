// COM initialised on this thread for the object's life (balanced only when this call succeeded;
// a host thread already in another apartment keeps it).
#pragma once
#include <objbase.h>

class ComApartment {
public:
    ComApartment() : m_bOwned(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (m_bOwned) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_bOwned;
};
