// Pictures with an EXIF orientation, written byte by byte: an APP1 block to put into a JPEG file
// and a small uncompressed RGB TIFF file. No platform calls, so that the native fuzz seed maker
// builds it too.
#pragma once
#include <cstdint>
#include <vector>

struct ExifFixture {
    int orientation = 1;
    bool bigEndian = false;
    // Entries before and after the orientation in the directory, so that the reader must look.
    bool otherTags = true;

    // The APP1 segment, marker included.
    std::vector<uint8_t> App1() const;
    // The JPEG file's bytes with App1() right after its start marker.
    std::vector<uint8_t> IntoJpeg(const std::vector<uint8_t>& jpeg) const;
    // A TIFF file of cx x cy pixels, rows top to bottom, 0x00RRGGBB each; with directoryLast its
    // directory comes after the pixels, as many writers put it.
    std::vector<uint8_t> Tiff(int cx, int cy, const std::vector<uint32_t>& pixels, bool directoryLast) const;
};
