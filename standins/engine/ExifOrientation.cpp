#include "ExifOrientation.h"

#include <algorithm>

namespace {

const int kUpright = 1;
const uint16_t kOrientationTag = 0x0112;
const uint16_t kTypeShort = 3;
const size_t kEntryBytes = 12;
// The EXIF block comes first in a JPEG file and fits in 64 KB; nothing after that is looked at.
const size_t kJpegHeadBytes = 65536;

// A view of TIFF-structured bytes (a TIFF file, or the block after "Exif\0\0") in its byte order.
class TiffBytes {
public:
    TiffBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool ReadHeader(uint32_t* pIfdOffset) {
        if (m_size < 8) return false;
        if (m_data[0] == 'I' && m_data[1] == 'I')
            m_bBigEndian = false;
        else if (m_data[0] == 'M' && m_data[1] == 'M')
            m_bBigEndian = true;
        else
            return false;
        uint16_t magic = 0;
        return U16(2, &magic) && magic == 42 && U32(4, pIfdOffset);
    }

    // The orientation in the directory at offset; kUpright when it is not there or out of range.
    int OrientationAt(uint32_t offset) const {
        uint16_t nEntries = 0;
        if (!U16(offset, &nEntries)) return kUpright;
        for (uint32_t i = 0; i < nEntries; ++i) {
            const uint64_t entry = uint64_t(offset) + 2 + uint64_t(i) * kEntryBytes;
            uint16_t tag = 0, type = 0, value = 0;
            uint32_t count = 0;
            if (!U16(entry, &tag) || !U16(entry + 2, &type) || !U32(entry + 4, &count)) return kUpright;
            if (tag != kOrientationTag) continue;
            if (type != kTypeShort || count < 1 || !U16(entry + 8, &value)) return kUpright;
            return value >= 1 && value <= 8 ? value : kUpright;
        }
        return kUpright;
    }

private:
    bool U16(uint64_t at, uint16_t* pValue) const {
        if (at + 2 > m_size) return false;
        const uint8_t* p = m_data + at;
        *pValue = m_bBigEndian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
        return true;
    }
    bool U32(uint64_t at, uint32_t* pValue) const {
        uint16_t a = 0, b = 0;
        if (!U16(at, &a) || !U16(at + 2, &b)) return false;
        *pValue = m_bBigEndian ? uint32_t(a) << 16 | b : uint32_t(b) << 16 | a;
        return true;
    }

    const uint8_t* m_data;
    size_t m_size;
    bool m_bBigEndian = false;
};

bool IsStandaloneMarker(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Walks the JPEG segments up to the start of the picture data and reads the first EXIF block.
int JpegOrientation(const uint8_t* data, size_t size) {
    static const uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    size_t pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF) return kUpright;
        const uint8_t marker = data[pos + 1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (IsStandaloneMarker(marker)) {
            pos += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return kUpright;  // picture data or the end
        const size_t length = size_t(data[pos + 2]) << 8 | data[pos + 3];
        if (length < 2) return kUpright;
        const size_t payload = pos + 4;
        const size_t end = pos + 2 + length < size ? pos + 2 + length : size;
        if (marker == 0xE1 && end >= payload + sizeof(kExif) &&
            std::equal(kExif, kExif + sizeof(kExif), data + payload)) {
            TiffBytes tiff(data + payload + sizeof(kExif), end - payload - sizeof(kExif));
            uint32_t ifd = 0;
            return tiff.ReadHeader(&ifd) ? tiff.OrientationAt(ifd) : kUpright;
        }
        pos += 2 + length;
    }
    return kUpright;
}

bool IsJpeg(const uint8_t* data, size_t size) { return size >= 2 && data[0] == 0xFF && data[1] == 0xD8; }

}  // namespace

int ExifOrientation::Read(const uint8_t* data, size_t size) {
    if (!data) return kUpright;
    if (IsJpeg(data, size)) return JpegOrientation(data, std::min(size, kJpegHeadBytes));
    TiffBytes tiff(data, size);
    uint32_t ifd = 0;
    return tiff.ReadHeader(&ifd) ? tiff.OrientationAt(ifd) : kUpright;
}
