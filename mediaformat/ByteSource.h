// Random-access bytes of a file. The AVI index and MP4 sample-table readers read only through this,
// so that they build and are fuzzed without the platform's file calls.
#pragma once
#include <cstddef>
#include <cstdint>

class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual uint64_t Size() const = 0;
    // FALSE when the position lies beyond the end.
    virtual bool Seek(uint64_t position) = 0;
    // Reads up to count bytes at the current position and returns how many arrived.
    virtual size_t Read(void* buffer, size_t count) = 0;
};
