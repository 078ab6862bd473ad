// Owns a GDI object made by hand: a font, brush, pen or bitmap (DeleteObject). Select it into a
// DC through ScopedSelectObject, declared after this owner, so that it is put back first.
#pragma once
#include <windows.h>

template <class T>
class ScopedGdiObject {
public:
    ScopedGdiObject() = default;
    explicit ScopedGdiObject(T h) : m_h(h) {}
    ~ScopedGdiObject() { Reset(); }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

    T Get() const { return m_h; }
    void Reset(T h = nullptr) {
        if (m_h) ::DeleteObject(m_h);
        m_h = h;
    }
    // Hands the object to the caller, who then deletes it.
    T Release() {
        T h = m_h;
        m_h = nullptr;
        return h;
    }

private:
    T m_h = nullptr;
};

using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;
