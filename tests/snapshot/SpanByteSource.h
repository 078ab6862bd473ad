// A ByteSource for the index reader's tests: given head bytes, then a run of zero bytes of any
// length (nothing is stored for it, so a file of gigabytes costs no memory), then tail bytes.
// It counts the calls made to it and can make every read stall for a while.
#pragma once
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "ByteSource.h"

class SpanByteSource : public ByteSource {
public:
    SpanByteSource(std::vector<uint8_t> head, uint64_t zeros, std::vector<uint8_t> tail = {})
        : m_head(std::move(head)), m_zeros(zeros), m_tail(std::move(tail)) {}

    void StallEveryRead(DWORD nMs) { m_nStallMs = nMs; }
    // Seek and Read calls so far.
    unsigned Calls() const { return m_nCalls; }

    uint64_t Size() const override { return m_head.size() + m_zeros + m_tail.size(); }
    bool Seek(uint64_t position) override {
        ++m_nCalls;
        if (position > Size()) return false;
        m_position = position;
        return true;
    }
    size_t Read(void* buffer, size_t count) override {
        ++m_nCalls;
        if (m_nStallMs) ::Sleep(m_nStallMs);
        uint8_t* out = static_cast<uint8_t*>(buffer);
        size_t done = 0;
        while (done < count && m_position < Size()) {
            const size_t n = CopyAt(m_position, out + done, count - done);
            done += n;
            m_position += n;
        }
        return done;
    }

private:
    // Copies from the one part that holds position; returns how many bytes.
    size_t CopyAt(uint64_t position, uint8_t* out, size_t count) const {
        const uint64_t zerosEnd = m_head.size() + m_zeros;
        if (position < m_head.size()) {
            const size_t n = std::min<uint64_t>(count, m_head.size() - position);
            std::memcpy(out, m_head.data() + position, n);
            return n;
        }
        if (position < zerosEnd) {
            const size_t n = std::min<uint64_t>(count, zerosEnd - position);
            std::memset(out, 0, n);
            return n;
        }
        const size_t n = std::min<uint64_t>(count, Size() - position);
        std::memcpy(out, m_tail.data() + (position - zerosEnd), n);
        return n;
    }

    std::vector<uint8_t> m_head;
    uint64_t m_zeros;
    std::vector<uint8_t> m_tail;
    DWORD m_nStallMs = 0;
    std::atomic<unsigned> m_nCalls{0};
    uint64_t m_position = 0;
};
