#include "MpegSequenceShape.h"

// The first sequence header: its aspect code is a display shape only in MPEG-2, where a sequence
// extension follows it (in MPEG-1 it is a pixel shape).
DisplayShape MpegSequenceShape::FromBytes(const uint8_t* pBytes, size_t nBytes) {
    static const uint32_t kByCode[][2] = {{0, 0}, {0, 0}, {4, 3}, {16, 9}, {221, 100}};
    for (size_t i = 0; i + 12 <= nBytes; ++i) {
        if (pBytes[i] != 0 || pBytes[i + 1] != 0 || pBytes[i + 2] != 1 || pBytes[i + 3] != 0xB3) continue;
        const unsigned code = pBytes[i + 7] >> 4;
        for (size_t j = i + 12; j + 5 <= nBytes; ++j) {
            if (pBytes[j] == 0 && pBytes[j + 1] == 0 && pBytes[j + 2] == 1) {
                const bool bExtension = pBytes[j + 3] == 0xB5 && (pBytes[j + 4] >> 4) == 1;
                if (!bExtension || code >= sizeof(kByCode) / sizeof(kByCode[0])) return DisplayShape{};
                return DisplayShape::Picture(kByCode[code][0], kByCode[code][1]);
            }
        }
        break;
    }
    return DisplayShape{};
}
