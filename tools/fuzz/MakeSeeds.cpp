// Writes a fuzz seed corpus from the test fixture writers: well-formed files of each kind and
// the damaged variants the tests use, AVI files for the index reader, MP4 files for the
// sample-table reader or JPEG and TIFF files for the EXIF orientation reader.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/avi/AviFixture.h"
#include "tools/exif/ExifFixture.h"
#include "tools/mp4/Mp4Fixture.h"

namespace {

void Write(const std::string& dir, const char* name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<uint8_t> WithoutLast(std::vector<uint8_t> bytes, size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
}

AviFixture Small() {
    AviFixture f;
    f.width = 8;
    f.height = 2;
    f.frames = 12;
    f.keyInterval = 4;
    return f;
}

void WriteAviSeeds(const std::string& dir) {
    Write(dir, "plain.avi", Small().Bytes());

    AviFixture mixed = Small();
    mixed.audio = true;
    mixed.paletteChangeEvery = 5;
    mixed.junkSize = 3;
    mixed.videoType = "dc";
    Write(dir, "mixed.avi", mixed.Bytes());

    AviFixture noIndex = Small();
    noIndex.index = false;
    Write(dir, "noindex.avi", noIndex.Bytes());

    Write(dir, "streams.avi", AviFixture::WithEntries({{"00db", 0x10}, {"01wb", 0x10}, {"01dc", 0}, {"02db", 0x10}}));

    Write(dir, "truncated.avi", WithoutLast(Small().Bytes(), 20));

    std::vector<uint8_t> huge = Small().Bytes();
    AviFixture::StoreLe32(huge, size_t(AviFixture::FindTopLevelChunk(huge, "LIST")) + 4, 0xFFFFFFFF);
    Write(dir, "hugesize.avi", huge);
}

void WriteMp4Seeds(const std::string& dir) {
    Write(dir, "plain.mp4", Mp4Fixture().Bytes());

    Mp4Fixture large;
    large.largeSizes = true;
    large.movieFirst = true;
    Write(dir, "large.mp4", large.Bytes());

    // Decode order I P B B P B B behind a sound track, an empty edit and the B-frames' delay.
    Mp4Track sound = Mp4Track::Video(5, 1, 1024);
    sound.handler = "soun";
    Mp4Track video = Mp4Track::Video(7, 1);
    video.ctts = {{1, 1024}, {1, 2048}, {2, 512}, {1, 2048}, {2, 512}};
    video.stss = {1, 5};
    video.mediaTime = 1024;
    video.emptyDuration = 40;
    Mp4Fixture reordered;
    reordered.tracks = {sound, video};
    Write(dir, "bframes.mp4", reordered.Bytes());

    Mp4Track noSync = Mp4Track::Video(6, 1);
    noSync.syncTable = false;
    Mp4Fixture allKeys;
    allKeys.tracks = {noSync};
    Write(dir, "nosync.mp4", allKeys.Bytes());

    Write(dir, "truncated.mp4", WithoutLast(Mp4Fixture().Bytes(), 10));

    std::vector<uint8_t> counts = Mp4Fixture().Bytes();
    Mp4Fixture::StoreBe32(counts, size_t(Mp4Fixture::FindBox(counts, "stts")) + 12, 0xFFFFFFFF);
    Write(dir, "counts.mp4", counts);
}

// A JPEG start with an EXIF block in either byte order, and small TIFF files with the directory
// before and after the pixels.
void WriteExifSeeds(const std::string& dir) {
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xD9};
    const std::vector<uint32_t> pixels(4, 0x336699);
    for (bool big : {false, true}) {
        ExifFixture exif;
        exif.orientation = big ? 8 : 6;
        exif.bigEndian = big;
        const std::string order = big ? "be" : "le";
        Write(dir, ("exif-" + order + ".jpg").c_str(), exif.IntoJpeg(jpeg));
        Write(dir, ("front-" + order + ".tif").c_str(), exif.Tiff(2, 2, pixels, false));
        Write(dir, ("last-" + order + ".tif").c_str(), exif.Tiff(2, 2, pixels, true));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* pszKind = argc == 3 ? argv[1] : "";
    if (std::strcmp(pszKind, "avi") == 0) {
        WriteAviSeeds(argv[2]);
    } else if (std::strcmp(pszKind, "mp4") == 0) {
        WriteMp4Seeds(argv[2]);
    } else if (std::strcmp(pszKind, "exif") == 0) {
        WriteExifSeeds(argv[2]);
    } else {
        std::fprintf(stderr, "usage: %s avi|mp4|exif corpus-dir\n", argv[0]);
        return 2;
    }
    return 0;
}
