// Fields of the stored headers the display shape readers look at.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "ByteSource.h"

inline uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
inline uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
inline uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
inline bool IsFourCc(const uint8_t* p, const char* pszId) { return std::memcmp(p, pszId, 4) == 0; }

// count bytes at position, fewer at the end of the source.
inline std::vector<uint8_t> ReadBytesAt(ByteSource& source, uint64_t position, size_t count) {
    std::vector<uint8_t> bytes(count);
    bytes.resize(source.Seek(position) ? source.Read(bytes.data(), count) : 0);
    return bytes;
}
