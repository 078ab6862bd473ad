// The engine's own EXIF orientation reader on crafted files: what a camera writes, and damaged or
// hostile blocks that must read as upright without reading outside the bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExifFixture.h"
#include "standins/engine/ExifOrientation.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kStart = {0xFF, 0xD8};
const Bytes kEnd = {0xFF, 0xD9};

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A JPEG start, one EXIF block with only the orientation in its directory, and the end marker.
// Offsets in it: the directory's entry count at 20, the entry's type at 24, its value at 30.
Bytes Camera(int orientation, bool bigEndian = false) {
    ExifFixture exif;
    exif.orientation = orientation;
    exif.bigEndian = bigEndian;
    exif.otherTags = false;
    return Cat({kStart, exif.App1(), kEnd});
}

Bytes With(Bytes bytes, size_t at, std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) bytes.at(at++) = v;
    return bytes;
}

// A segment of another kind and any length, before the EXIF block.
Bytes Segment(uint8_t marker, size_t payload) {
    Bytes segment = {0xFF, marker, uint8_t((payload + 2) >> 8), uint8_t(payload + 2)};
    segment.resize(segment.size() + payload, 'x');
    return segment;
}

Bytes Tiff(int orientation, bool bigEndian, bool directoryLast) {
    ExifFixture exif;
    exif.orientation = orientation;
    exif.bigEndian = bigEndian;
    return exif.Tiff(4, 2, std::vector<uint32_t>(8, 0x123456), directoryLast);
}

int Read(const Bytes& bytes) { return ExifOrientation::Read(bytes.data(), bytes.size()); }

}  // namespace

TEST(ExifOrientationReader, ReadsWhatACameraWrites) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        EXPECT_EQ(Read(Camera(orientation)), orientation);
        EXPECT_EQ(Read(Camera(orientation, true)), orientation);
        EXPECT_EQ(Read(Tiff(orientation, false, false)), orientation);
        EXPECT_EQ(Read(Tiff(orientation, true, true)), orientation);
    }
    ExifFixture full;
    full.orientation = 6;  // among other tags, as cameras write it
    EXPECT_EQ(Read(Cat({kStart, full.App1(), kEnd})), 6);
}

TEST(ExifOrientationReader, FindsTheBlockAmongOtherSegments) {
    const Bytes camera = Camera(6);
    const Bytes exif6(camera.begin() + 2, camera.end() - 2);
    struct Case {
        const char* pszName;
        Bytes bytes;
        int expected;
    };
    const Case cases[] = {
        {"after a JFIF block", Cat({kStart, Segment(0xE0, 14), exif6, kEnd}), 6},
        {"after another APP1 block (XMP)", Cat({kStart, Segment(0xE1, 40), exif6, kEnd}), 6},
        {"after fill bytes", Cat({kStart, {0xFF, 0xFF, 0xFF}, exif6, kEnd}), 6},
        {"after the picture data starts", Cat({kStart, Segment(0xDA, 10), exif6, kEnd}), 1},
        {"beyond the first 64 KB", Cat({kStart, Segment(0xE2, 65000), Segment(0xE2, 1000), exif6, kEnd}), 1},
        {"after a segment with no length", Cat({kStart, {0xFF, 0xE0, 0x00, 0x00}, exif6, kEnd}), 1},
        {"after bytes that are no marker", Cat({kStart, {0x12, 0x34}, exif6, kEnd}), 1},
        {"in a block whose length runs beyond the file", With(camera, 4, {0xFF, 0xFF}), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Read(c.bytes), c.expected);
    }
}

TEST(ExifOrientationReader, DamagedOrHostileBlocksReadAsUpright) {
    const Bytes camera = Camera(6);
    Bytes cut = camera;
    cut.resize(28);  // inside the directory entry
    Bytes farTiff = Tiff(6, false, true);
    farTiff.resize(farTiff.size() - 100);  // the directory runs past the end of the file
    struct Case {
        const char* pszName;
        Bytes bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"no EXIF block", Cat({kStart, Segment(0xE0, 14), kEnd})},
        {"a GIF file", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"value 0", With(camera, 30, {0, 0})},
        {"value 9", With(camera, 30, {9, 0})},
        {"value 0x0106", With(camera, 30, {6, 1})},
        {"value of the wrong type", With(camera, 24, {4, 0})},
        {"count 0", With(camera, 26, {0, 0, 0, 0})},
        {"directory beyond the block", With(camera, 16, {0xF0, 0xFF, 0xFF, 0xFF})},
        {"65535 entries in a short block", With(camera, 20, {0xFF, 0xFF, 0x13, 0x01})},
        {"bad byte order", With(camera, 12, {'I', 'M'})},
        {"bad TIFF magic", With(camera, 14, {43, 0})},
        {"block shorter than its header", With(camera, 4, {0x00, 0x08})},
        {"file cut inside the directory", cut},
        {"TIFF directory cut at the end of the file", farTiff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Read(c.bytes), 1);
    }
    EXPECT_EQ(ExifOrientation::Read(nullptr, 100), 1);
}
