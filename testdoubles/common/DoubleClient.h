// Test-side access to a double that the code under test loaded: finds it by module name and
// holds a reference while it lives, so that its logs survive the code under test freeing it.
// Every call is harmless (empty, 0) when the double is not loaded.
#pragma once
#include <windows.h>

#include "framework/ProcAddress.h"
#include "framework/ScopedLibrary.h"

class DoubleClient {
public:
    explicit DoubleClient(LPCWSTR pszModule) { GetModuleHandleExW(0, pszModule, m_module.Out()); }

    bool IsLoaded() const { return m_module.Get() != nullptr; }

protected:
    template <class Fn>
    Fn Proc(const char* pszName) const {
        return IsLoaded() ? fw::ProcAddress<Fn>(m_module.Get(), pszName) : nullptr;
    }
    template <class Fn, class... Args>
    void Call(const char* pszName, Args... args) const {
        if (Fn pfn = Proc<Fn>(pszName)) pfn(args...);
    }
    template <class Fn, class R, class... Args>
    R Get(const char* pszName, R fallback, Args... args) const {
        Fn pfn = Proc<Fn>(pszName);
        return pfn ? pfn(args...) : fallback;
    }

private:
    ScopedLibrary m_module;
};
