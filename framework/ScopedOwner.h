// Owns one handle of the kind Traits describes and frees it (Traits::Free) when it lets it go.
// Moves but never copies, so that a factory returns the owner and a handle never travels bare.
// Traits gives the Handle type, IsValid(h) for a handle that is to be freed, and Free(h).
#pragma once

template <class Traits>
class ScopedOwner {
public:
    using Handle = typename Traits::Handle;

    ScopedOwner() = default;
    explicit ScopedOwner(Handle h) : m_h(h) {}
    ~ScopedOwner() { Reset(); }
    ScopedOwner(ScopedOwner&& other) noexcept : m_h(other.Release()) {}
    ScopedOwner& operator=(ScopedOwner&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ScopedOwner(const ScopedOwner&) = delete;
    ScopedOwner& operator=(const ScopedOwner&) = delete;

    Handle Get() const { return m_h; }
    bool IsValid() const { return Traits::IsValid(m_h); }
    void Reset(Handle h = Handle()) {
        if (IsValid()) Traits::Free(m_h);
        m_h = h;
    }
    // Hands the handle to the caller, who then frees it.
    Handle Release() {
        Handle h = m_h;
        m_h = Handle();
        return h;
    }
    // For a call that returns the handle through a parameter: what was held is freed first.
    Handle* Out() {
        Reset();
        return &m_h;
    }

private:
    Handle m_h = Handle();
};
