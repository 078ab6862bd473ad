// Owns a loaded module (FreeLibrary).
#pragma once
#include <windows.h>

class ScopedLibrary {
public:
    ScopedLibrary() = default;
    explicit ScopedLibrary(HMODULE h) : m_h(h) {}
    ~ScopedLibrary() { Reset(); }
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;

    HMODULE Get() const { return m_h; }
    void Reset(HMODULE h = nullptr) {
        if (m_h) ::FreeLibrary(m_h);
        m_h = h;
    }
    HMODULE Release() {
        HMODULE h = m_h;
        m_h = nullptr;
        return h;
    }

    // Loads a companion library by full path: from the folder of the module that contains this
    // code first, then from the folder of the host executable. Never from the current folder or
    // the search path, where anyone could plant a DLL of the same name. Its own dependencies are
    // looked up beside it.
    static HMODULE LoadBesideModule(LPCWSTR pszFileName);

private:
    HMODULE m_h = nullptr;
};
