/*
 * Builds small EXIF and TIFF byte streams in memory, in either byte order. Writer only appends to
 * one growing vector, so an offset stored in a header or entry has to be worked out before the
 * bytes it points to exist. App1 wraps a TIFF header and directory in a JPEG segment, which
 * IntoJpeg inserts behind the first two bytes of a stream. Tiff puts sample sizes and pixels
 * around the same kind of directory.
 */
#include "ExifFixture.h"

#include <algorithm>

namespace {

enum Type : uint16_t { kShort = 3, kLong = 4 };

// One directory entry, 12 bytes when written. A value that fits in four bytes stands in value
// itself; a larger one, such as three shorts, leaves its offset from the TIFF header there.
struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;  // a short sits in the field's first two bytes
};

class Writer {
public:
    explicit Writer(bool bigEndian) : m_big(bigEndian) {}

    void U16(uint16_t v) {
        if (m_big) {
            Byte(v >> 8);
            Byte(v);
        } else {
            Byte(v);
            Byte(v >> 8);
        }
    }
    void U32(uint32_t v) {
        if (m_big) {
            U16(uint16_t(v >> 16));
            U16(uint16_t(v));
        } else {
            U16(uint16_t(v));
            U16(uint16_t(v >> 16));
        }
    }
    void Byte(unsigned v) { m_bytes.push_back(uint8_t(v)); }
    void Header(uint32_t directoryAt) {
        Byte(m_big ? 'M' : 'I');
        Byte(m_big ? 'M' : 'I');
        U16(42);
        U32(directoryAt);
    }
    // Entries are written in the order given, so callers list them by ascending tag, as TIFF
    // requires.
    void Directory(const std::vector<Entry>& entries) {
        U16(uint16_t(entries.size()));
        for (const Entry& e : entries) {
            U16(e.tag);
            U16(e.type);
            U32(e.count);
            // A lone short goes first in its field: written as 32 bits in big-endian order, 6
            // would become 00 00 00 06 and read back as 0.
            if (e.type == kShort && e.count == 1) {
                U16(uint16_t(e.value));
                U16(0);
            } else {
                U32(e.value);
            }
        }
        U32(0);  // no next directory
    }
    static uint32_t DirectoryBytes(size_t entries) { return uint32_t(2 + entries * 12 + 4); }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    bool m_big;
    std::vector<uint8_t> m_bytes;
};

const uint16_t kOrientation = 0x0112;

}  // namespace

std::vector<uint8_t> ExifFixture::App1() const {
    std::vector<Entry> entries;
    if (otherTags) entries.push_back({0x00FE, kLong, 1, 0});  // NewSubfileType
    entries.push_back({kOrientation, kShort, 1, uint32_t(orientation)});
    if (otherTags) entries.push_back({0x0213, kShort, 1, 1});  // YCbCrPositioning
    Writer tiff(bigEndian);
    tiff.Header(8);
    tiff.Directory(entries);
    const uint8_t kHead[] = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    std::vector<uint8_t> app1(sizeof(kHead) + tiff.Bytes().size());
    std::copy(kHead, kHead + sizeof(kHead), app1.begin());
    std::copy(tiff.Bytes().begin(), tiff.Bytes().end(), app1.begin() + sizeof(kHead));
    // The segment length counts its own two bytes but not the marker, and is big-endian whatever
    // the TIFF order. With three entries the TIFF part is 50 bytes, the segment 60 and the length
    // 58.
    const size_t length = app1.size() - 2;
    app1[2] = uint8_t(length >> 8);
    app1[3] = uint8_t(length);
    return app1;
}

std::vector<uint8_t> ExifFixture::IntoJpeg(const std::vector<uint8_t>& jpeg) const {
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + (jpeg.size() < 2 ? jpeg.size() : 2));
    const std::vector<uint8_t> app1 = App1();
    out.insert(out.end(), app1.begin(), app1.end());
    if (jpeg.size() > 2) out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

std::vector<uint8_t> ExifFixture::Tiff(int cx, int cy, const std::vector<uint32_t>& pixels, bool directoryLast) const {
    // Needed before the list exists, because the list itself holds pixelsAt. It must match the
    // number of entries built below, or StripOffsets is wrong when the directory comes first.
    const size_t kEntries = otherTags ? 11 : 10;
    const uint32_t pixelBytes = uint32_t(cx) * uint32_t(cy) * 3;
    const uint32_t bitsAt = 8;  // three shorts of 8 bits per sample
    // For 2 x 2 pixels with otherTags, a last directory is at 26 and the pixels at 14; otherwise
    // the directory is at 14 and the pixels at 152.
    const uint32_t directoryAt = directoryLast ? bitsAt + 6 + pixelBytes : bitsAt + 6;
    const uint32_t pixelsAt = directoryLast ? bitsAt + 6 : directoryAt + Writer::DirectoryBytes(kEntries);
    std::vector<Entry> entries = {
        {0x0100, kLong, 1, uint32_t(cx)},  // ImageWidth
        {0x0101, kLong, 1, uint32_t(cy)},  // ImageLength
        {0x0102, kShort, 3, bitsAt},       // BitsPerSample
        {0x0103, kShort, 1, 1},            // Compression: none
        {0x0106, kShort, 1, 2},            // PhotometricInterpretation: RGB
        {0x0111, kLong, 1, pixelsAt},      // StripOffsets
        {kOrientation, kShort, 1, uint32_t(orientation)},
        {0x0115, kShort, 1, 3},            // SamplesPerPixel
        {0x0116, kLong, 1, uint32_t(cy)},  // RowsPerStrip
        {0x0117, kLong, 1, pixelBytes},    // StripByteCounts
    };
    if (otherTags) entries.push_back({0x011C, kShort, 1, 1});  // PlanarConfiguration: chunky
    Writer tiff(bigEndian);
    tiff.Header(directoryAt);
    for (int i = 0; i < 3; ++i) tiff.U16(8);
    auto writePixels = [&] {
        for (uint32_t p : pixels) {
            tiff.Byte(p >> 16);
            tiff.Byte(p >> 8);
            tiff.Byte(p);
        }
    };
    if (directoryLast) writePixels();
    tiff.Directory(entries);
    if (!directoryLast) writePixels();
    return tiff.Bytes();
}
