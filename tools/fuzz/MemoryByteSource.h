// A ByteSource over bytes in memory, for the native fuzz target and its seed maker.
#pragma once
#include <cstring>

#include "ByteSource.h"

class MemoryByteSource : public ByteSource {
public:
    MemoryByteSource(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint64_t Size() const override { return m_size; }
    bool Seek(uint64_t position) override {
        if (position > m_size) return false;
        m_position = size_t(position);
        return true;
    }
    size_t Read(void* buffer, size_t count) override {
        const size_t n = count < m_size - m_position ? count : m_size - m_position;
        if (n > 0) std::memcpy(buffer, m_data + m_position, n);
        m_position += n;
        return n;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};
