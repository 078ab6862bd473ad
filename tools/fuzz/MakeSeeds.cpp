// Writes the fuzz seed corpus from the test fixture writer: well-formed files of each kind and
// the damaged variants the tests use.
#include <cstdio>
#include <string>

#include "tools/avi/AviFixture.h"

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

AviFixture Small() {
    AviFixture f;
    f.width = 8;
    f.height = 2;
    f.frames = 12;
    f.keyInterval = 4;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-dir\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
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

    std::vector<uint8_t> truncated = Small().Bytes();
    truncated.resize(truncated.size() - 20);
    Write(dir, "truncated.avi", truncated);

    std::vector<uint8_t> huge = Small().Bytes();
    AviFixture::StoreLe32(huge, size_t(AviFixture::FindTopLevelChunk(huge, "LIST")) + 4, 0xFFFFFFFF);
    Write(dir, "hugesize.avi", huge);
    return 0;
}
