// Writes the EXIF fuzz seed corpus from the test fixture writer: a JPEG start with an EXIF block
// in either byte order, and small TIFF files with the directory before and after the pixels.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/exif/ExifFixture.h"

namespace {

void Write(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-dir\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xD9};
    for (bool big : {false, true}) {
        ExifFixture exif;
        exif.orientation = big ? 8 : 6;
        exif.bigEndian = big;
        const std::string order = big ? "be" : "le";
        Write(dir, "exif-" + order + ".jpg", exif.IntoJpeg(jpeg));
        const std::vector<uint32_t> pixels(4, 0x336699);
        Write(dir, "front-" + order + ".tif", exif.Tiff(2, 2, pixels, false));
        Write(dir, "last-" + order + ".tif", exif.Tiff(2, 2, pixels, true));
    }
    return 0;
}
