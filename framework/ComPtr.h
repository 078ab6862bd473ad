// Owns one COM interface reference (Release).
#pragma once
#include <unknwn.h>

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For out-parameters: releases what is held first.
    T** operator&() {
        Reset();
        return &m_p;
    }
    void** AsVoid() { return reinterpret_cast<void**>(&*this); }
    void Reset() {
        if (m_p) m_p->Release();
        m_p = nullptr;
    }
    void Attach(T* p) {
        Reset();
        m_p = p;
    }
    // Hands the reference over; nothing is held afterwards.
    T* Detach() {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p = nullptr;
};
