// The EXIF orientation (tag 0x0112) of a JPEG or TIFF file, read by hand because the platform's
// GDI+ does not report it. Hostile input: every offset is checked and every loop is bounded, and
// anything unexpected reads as 1 (stored upright).
#pragma once
#include <cstddef>
#include <cstdint>

class ExifOrientation {
public:
    // 1 to 8 as the tag defines them, from a file's bytes (a JPEG's first 64 KB are looked at).
    static int Read(const uint8_t* data, size_t size);
};
