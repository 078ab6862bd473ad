#include "DisplayRatio.h"

#include <cstring>

namespace {

const size_t kHeadBytes = 64 * 1024;
// More chunks than the headers of any real AVI hold before its frames.
const int kMaxChunks = 256;

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
bool IsId(const uint8_t* p, const char* pszId) { return std::memcmp(p, pszId, 4) == 0; }

}  // namespace

AspectRatio DisplayRatio::Read(ByteSource& source) {
    std::vector<uint8_t> head(kHeadBytes);
    if (!source.Seek(0)) return AspectRatio{};
    size_t nRead = source.Read(head.data(), head.size());
    return FromBytes(head.data(), nRead);
}

AspectRatio DisplayRatio::FromBytes(const uint8_t* pBytes, size_t nBytes) {
    if (nBytes >= 12 && IsId(pBytes, "RIFF") && IsId(pBytes + 8, "AVI ")) return FromAvi(pBytes, nBytes);
    return FromMpegSequence(pBytes, nBytes);
}

// Walks the chunks after the RIFF header, into the "hdrl" and "strl" lists, up to the frames.
// VideoPropHeader: the frame aspect ratio is its sixth DWORD, x in the high word, y in the low.
AspectRatio DisplayRatio::FromAvi(const uint8_t* pBytes, size_t nBytes) {
    size_t position = 12;
    for (int n = 0; n < kMaxChunks && position + 8 <= nBytes; ++n) {
        const uint8_t* pChunk = pBytes + position;
        uint32_t size = Le32(pChunk + 4);
        if (IsId(pChunk, "LIST") && position + 12 <= nBytes) {
            if (IsId(pChunk + 8, "movi")) break;
            if (IsId(pChunk + 8, "hdrl") || IsId(pChunk + 8, "strl")) {
                position += 12;  // into the list
                continue;
            }
        }
        if (IsId(pChunk, "vprp") && size >= 24 && position + 8 + 24 <= nBytes) {
            uint32_t ratio = Le32(pChunk + 8 + 20);
            return AspectRatio{ratio >> 16, ratio & 0xFFFF};
        }
        if (size > nBytes) break;
        position += 8 + size + (size & 1);
    }
    return AspectRatio{};
}

// The first sequence header: its aspect code is a display aspect only in MPEG-2, where a sequence
// extension follows it (in MPEG-1 it is a pixel shape).
AspectRatio DisplayRatio::FromMpegSequence(const uint8_t* pBytes, size_t nBytes) {
    static const AspectRatio kByCode[] = {{}, {}, {4, 3}, {16, 9}, {221, 100}};
    for (size_t i = 0; i + 12 <= nBytes; ++i) {
        if (pBytes[i] != 0 || pBytes[i + 1] != 0 || pBytes[i + 2] != 1 || pBytes[i + 3] != 0xB3) continue;
        unsigned code = pBytes[i + 7] >> 4;
        for (size_t j = i + 12; j + 5 <= nBytes; ++j) {
            if (pBytes[j] == 0 && pBytes[j + 1] == 0 && pBytes[j + 2] == 1) {
                bool bExtension = pBytes[j + 3] == 0xB5 && (pBytes[j + 4] >> 4) == 1;
                return bExtension && code < sizeof(kByCode) / sizeof(kByCode[0]) ? kByCode[code] : AspectRatio{};
            }
        }
        break;
    }
    return AspectRatio{};
}
