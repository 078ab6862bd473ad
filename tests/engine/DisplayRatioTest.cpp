// The display aspect read from a video file's own headers: AVI video properties and MPEG-2
// sequence headers, and what must not be taken for either.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "standins/engine/DisplayRatio.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Append(Bytes& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
void AppendLe32(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}
Bytes Chunk(const std::string& id, const Bytes& data) {
    Bytes chunk;
    Append(chunk, id);
    AppendLe32(chunk, uint32_t(data.size()));
    chunk.insert(chunk.end(), data.begin(), data.end());
    if (data.size() % 2) chunk.push_back(0);
    return chunk;
}
Bytes List(const std::string& type, const std::vector<Bytes>& chunks) {
    Bytes data;
    Append(data, type);
    for (const Bytes& c : chunks) data.insert(data.end(), c.begin(), c.end());
    return Chunk("LIST", data);
}
// A VideoPropHeader with the frame aspect ratio x:y.
Bytes VideoProperties(uint32_t x, uint32_t y) {
    Bytes data(20, 0);
    AppendLe32(data, x << 16 | y);
    data.resize(44, 0);
    return Chunk("vprp", data);
}
Bytes Avi(const std::vector<Bytes>& streamChunks, bool bFramesFirst = false) {
    Bytes streamHeader = Chunk("strh", Bytes(56, 0));
    std::vector<Bytes> strl = {streamHeader};
    strl.insert(strl.end(), streamChunks.begin(), streamChunks.end());
    Bytes frames = List("movi", {Chunk("00dc", Bytes(10, 0xAA))});
    Bytes headers = List("hdrl", {Chunk("avih", Bytes(56, 0)), List("strl", strl)});
    Bytes riff;
    Append(riff, "RIFF");
    AppendLe32(riff, 0);
    Append(riff, "AVI ");
    for (const Bytes& part : bFramesFirst ? std::vector<Bytes>{frames, headers} : std::vector<Bytes>{headers, frames})
        riff.insert(riff.end(), part.begin(), part.end());
    return riff;
}
// A program stream's pack header, then a 720x576 sequence header with the aspect code, then an
// MPEG-2 sequence extension or, for MPEG-1, a group of pictures.
Bytes Mpeg(unsigned code, bool bMpeg2) {
    Bytes bytes = {0x00, 0x00, 0x01, 0xBA, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xC3, 0xF8};
    Bytes sequence = {0x00, 0x00, 0x01, 0xB3, 0x2D, 0x02, 0x40, uint8_t(code << 4 | 3), 0xFF, 0xFF, 0xE0, 0x18};
    bytes.insert(bytes.end(), sequence.begin(), sequence.end());
    Bytes next = bMpeg2 ? Bytes{0x00, 0x00, 0x01, 0xB5, 0x14, 0x8A, 0x00, 0x01} : Bytes{0x00, 0x00, 0x01, 0xB8, 0x00};
    bytes.insert(bytes.end(), next.begin(), next.end());
    return bytes;
}

}  // namespace

TEST(DisplayRatio, StatedAspectsAreFoundAndNothingElse) {
    Bytes truncatedProperties = Avi({VideoProperties(16, 9)});
    truncatedProperties.resize(truncatedProperties.size() - 60);  // the chunk's end is missing
    // A stream format chunk that claims 4 GB, before the properties.
    Bytes hugeChunk = Avi({Chunk("strf", Bytes(40, 0)), VideoProperties(16, 9)});
    const std::string strf = "strf";
    size_t at = size_t(std::search(hugeChunk.begin(), hugeChunk.end(), strf.begin(), strf.end()) - hugeChunk.begin());
    for (int i = 0; i < 4; ++i) hugeChunk[at + 4 + i] = 0xF0 | (i == 0 ? 0 : 0xF);
    struct Case {
        const char* pszName;
        Bytes bytes;
        uint32_t x, y;
    };
    const Case cases[] = {
        {"AVI with video properties 16:9", Avi({Chunk("strf", Bytes(40, 0)), VideoProperties(16, 9)}), 16, 9},
        {"AVI with video properties 4:3", Avi({VideoProperties(4, 3)}), 4, 3},
        {"AVI without video properties", Avi({Chunk("strf", Bytes(40, 0))}), 0, 0},
        {"AVI whose properties come after its frames", Avi({VideoProperties(16, 9)}, true), 0, 0},
        {"AVI cut inside its properties", truncatedProperties, 0, 0},
        {"AVI with a chunk larger than the file before them", hugeChunk, 0, 0},
        {"MPEG-2 16:9", Mpeg(3, true), 16, 9},
        {"MPEG-2 4:3", Mpeg(2, true), 4, 3},
        {"MPEG-2 square pixels", Mpeg(1, true), 0, 0},
        {"MPEG-2 reserved code", Mpeg(9, true), 0, 0},
        {"MPEG-1: the code is a pixel shape", Mpeg(3, false), 0, 0},
        {"sequence header cut short", Bytes{0x00, 0x00, 0x01, 0xB3, 0x2D, 0x02}, 0, 0},
        {"nothing", Bytes{}, 0, 0},
        {"RIFF header alone", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        AspectRatio aspect = DisplayRatio::FromBytes(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(aspect.x, c.x);
        EXPECT_EQ(aspect.y, c.y);
    }
}
