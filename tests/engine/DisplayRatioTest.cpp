// The display shape read from a video file's own headers: AVI video properties, DV auxiliary
// data, H.264 parameter sets, MPEG-4 layer headers, MP4 sample entries, Matroska display sizes
// and MPEG-2 sequence headers, and what must not be taken for any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "standins/engine/DisplayRatio.h"
#include "tools/fuzz/MemoryByteSource.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Kind = DisplayShape::Kind;

void Append(Bytes& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
void AppendLe32(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}
void AppendBe32(Bytes& bytes, uint32_t value) {
    for (int i = 3; i >= 0; --i) bytes.push_back(uint8_t(value >> (8 * i)));
}

DisplayShape Read(const Bytes& bytes) {
    MemoryByteSource source(bytes.data(), bytes.size());
    return DisplayRatio::Read(source);
}

// Bits most significant first, with H.264's exp-Golomb codes.
class BitWriter {
public:
    void Bits(uint32_t value, int nCount) {
        for (int i = nCount - 1; i >= 0; --i) Bit((value >> i) & 1);
    }
    void Golomb(uint32_t value) {
        const uint64_t code = uint64_t(value) + 1;
        int nBits = 0;
        while (code >> nBits) ++nBits;
        Bits(0, nBits - 1);
        Bits(uint32_t(code), nBits);
    }
    void SignedGolomb(int32_t value) { Golomb(value > 0 ? uint32_t(2 * value - 1) : uint32_t(-2 * value)); }
    // Ends with a stop bit and zeros to the byte's end.
    Bytes Finish() {
        Bit(1);
        while (m_nBits % 8) Bit(0);
        return m_bytes;
    }

private:
    void Bit(uint32_t bit) {
        if (m_nBits % 8 == 0) m_bytes.push_back(0);
        if (bit) m_bytes.back() |= uint8_t(0x80 >> (m_nBits % 8));
        ++m_nBits;
    }
    Bytes m_bytes;
    size_t m_nBits = 0;
};

// The 0x03 after two zeros that a writer puts into every unit.
Bytes Escaped(const Bytes& raw) {
    Bytes bytes;
    int nZeros = 0;
    for (uint8_t b : raw) {
        if (nZeros >= 2 && b <= 3) {
            bytes.push_back(3);
            nZeros = 0;
        }
        bytes.push_back(b);
        nZeros = b == 0 ? nZeros + 1 : 0;
    }
    return bytes;
}

struct SpsFields {
    uint32_t profile = 66;
    bool bScalingLists = false;  // High profile only
    bool bUsability = true;
    bool bRatio = true;
    uint32_t code = 14;       // aspect_ratio_idc
    uint32_t x = 0, y = 0;    // for the extended code 255
    uint32_t orderCycle = 0;  // frame order type 1 with this cycle; 0: type 2
    uint32_t cropLeft = 0;
};

// A 720x576 parameter set unit, from its header byte on, escaped.
Bytes Sps(const SpsFields& f) {
    BitWriter w;
    w.Bits(f.profile, 8);
    w.Bits(0, 8);
    w.Bits(30, 8);
    w.Golomb(0);
    if (f.profile == 100) {
        w.Golomb(1);  // 4:2:0
        w.Golomb(0);
        w.Golomb(0);
        w.Bits(0, 1);
        w.Bits(f.bScalingLists, 1);
        for (int i = 0; f.bScalingLists && i < 8; ++i) {
            w.Bits(i == 0 || i == 6, 1);
            if (i == 0) w.SignedGolomb(-8);  // the list ends at once: the default list
            for (int j = 0; i == 6 && j < 64; ++j) w.SignedGolomb(j % 2 ? 3 : -2);
        }
    }
    w.Golomb(0);
    w.Golomb(f.orderCycle ? 1 : 2);
    if (f.orderCycle) {
        w.Bits(0, 1);
        w.SignedGolomb(-1);
        w.SignedGolomb(2);
        w.Golomb(f.orderCycle);
        for (uint32_t i = 0; i < f.orderCycle; ++i) w.SignedGolomb(int32_t(i));
    }
    w.Golomb(1);
    w.Bits(0, 1);
    w.Golomb(44);
    w.Golomb(35);
    w.Bits(1, 1);  // frames only
    w.Bits(1, 1);
    w.Bits(1, 1);  // cropping
    for (int i = 0; i < 4; ++i) w.Golomb(i == 0 ? f.cropLeft : 0);
    w.Bits(f.bUsability, 1);
    if (f.bUsability) {
        w.Bits(f.bRatio, 1);
        if (f.bRatio) w.Bits(f.code, 8);
        if (f.bRatio && f.code == 255) {
            w.Bits(f.x, 16);
            w.Bits(f.y, 16);
        }
        w.Bits(0, 8);  // the flags after the ratio
    }
    Bytes unit = {0x67};
    Append(unit, Escaped(w.Finish()));
    return unit;
}

Bytes StartCoded(const std::vector<Bytes>& units) {
    Bytes bytes;
    for (const Bytes& unit : units) {
        Append(bytes, Bytes{0, 0, 0, 1});
        Append(bytes, unit);
    }
    return bytes;
}
const Bytes kPps = {0x68, 0xCE, 0x38, 0x80};
const Bytes kSlice = {0x65, 0x88, 0x84, 0x00, 0x33};

// An MPEG-4 video object layer header after its start code, with a visual object sequence before.
Bytes Vol(uint32_t code, uint32_t x = 0, uint32_t y = 0, bool bLayerId = false) {
    BitWriter w;
    w.Bits(0, 1);
    w.Bits(1, 8);  // simple object
    w.Bits(bLayerId, 1);
    if (bLayerId) w.Bits(0x1, 4 + 3);
    w.Bits(code, 4);
    if (code == 15) {
        w.Bits(x, 8);
        w.Bits(y, 8);
    }
    Bytes bytes = {0, 0, 1, 0xB0, 0x01, 0, 0, 1, 0xB5, 0x09, 0, 0, 1, 0x00, 0, 0, 1, 0x20};
    Append(bytes, w.Finish());
    return bytes;
}

// A DV frame's first sequence: its header block, two subcode blocks and three auxiliary blocks,
// with the video source control pack at packIndex (in the third block, as cameras write it).
Bytes DvFrame(uint8_t display, uint8_t applicationId, int packIndex = 40, uint8_t auxSection = 2) {
    Bytes frame(480, 0xFF);
    frame[0] = 0x1F;
    frame[1] = 0x07;
    frame[2] = 0x00;
    frame[3] = 0xBF;
    frame[4] = uint8_t(0xF8 | applicationId);
    for (int b = 1; b < 6; ++b) {
        frame[size_t(b) * 80] = uint8_t((b < 3 ? 1 : auxSection) << 5 | 0x16);
        frame[size_t(b) * 80 + 1] = 0x07;
        frame[size_t(b) * 80 + 2] = uint8_t(b < 3 ? b - 1 : b - 3);
    }
    if (packIndex >= 0) {
        const size_t at = 240 + size_t(packIndex / 15) * 80 + 3 + size_t(packIndex % 15) * 5;
        const uint8_t pack[5] = {0x61, 0x3F, uint8_t(0xC8 | display), 0xFC, 0xFF};
        std::copy(pack, pack + 5, frame.begin() + long(at));
    }
    return frame;
}

Bytes Chunk(const std::string& id, const Bytes& data) {
    Bytes chunk;
    Append(chunk, id);
    AppendLe32(chunk, uint32_t(data.size()));
    Append(chunk, data);
    if (data.size() % 2) chunk.push_back(0);
    return chunk;
}
Bytes List(const std::string& type, const std::vector<Bytes>& chunks) {
    Bytes data;
    Append(data, type);
    for (const Bytes& c : chunks) Append(data, c);
    return Chunk("LIST", data);
}
// A VideoPropHeader with the frame aspect ratio x:y.
Bytes VideoProperties(uint32_t x, uint32_t y) {
    Bytes data(20, 0);
    AppendLe32(data, x << 16 | y);
    data.resize(44, 0);
    return Chunk("vprp", data);
}
Bytes StreamHeader(const std::string& type, const std::string& handler) {
    Bytes data;
    Append(data, type);
    Append(data, handler);
    data.resize(56, 0);
    return Chunk("strh", data);
}
// A BITMAPINFOHEADER naming the compression, then the extra bytes.
Bytes BitmapFormat(const std::string& compression, const Bytes& extra = {}) {
    Bytes data;
    AppendLe32(data, 40);
    data.resize(16, 0);
    Append(data, compression);
    data.resize(40, 0);
    Append(data, extra);
    return Chunk("strf", data);
}
// The streams' header lists, then the movie list's chunks (by their ids), optionally the frames
// first.
Bytes Avi(const std::vector<std::vector<Bytes>>& streams, const std::vector<Bytes>& frames = {},
          bool bFramesFirst = false) {
    std::vector<Bytes> headers = {Chunk("avih", Bytes(56, 0))};
    for (const std::vector<Bytes>& stream : streams) headers.push_back(List("strl", stream));
    Bytes movie = List("movi", frames.empty() ? std::vector<Bytes>{Chunk("00dc", Bytes(10, 0xAA))} : frames);
    Bytes headerList = List("hdrl", headers);
    Bytes riff;
    Append(riff, "RIFF");
    AppendLe32(riff, 0);
    Append(riff, "AVI ");
    Append(riff, bFramesFirst ? movie : headerList);
    Append(riff, bFramesFirst ? headerList : movie);
    return riff;
}
std::vector<Bytes> VideoStream(const std::vector<Bytes>& more = {}) {
    std::vector<Bytes> chunks = {StreamHeader("vids", "MJPG"), BitmapFormat("MJPG")};
    chunks.insert(chunks.end(), more.begin(), more.end());
    return chunks;
}
const std::vector<Bytes> kSoundStream = {StreamHeader("auds", "\1\0\0\0"), Chunk("strf", Bytes(18, 0))};

// A program stream's pack header, then a 720x576 sequence header with the aspect code, then an
// MPEG-2 sequence extension or, for MPEG-1, a group of pictures.
Bytes Mpeg(unsigned code, bool bMpeg2) {
    Bytes bytes = {0x00, 0x00, 0x01, 0xBA, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01, 0x01, 0x89, 0xC3, 0xF8};
    Append(bytes, Bytes{0x00, 0x00, 0x01, 0xB3, 0x2D, 0x02, 0x40, uint8_t(code << 4 | 3), 0xFF, 0xFF, 0xE0, 0x18});
    Append(bytes, bMpeg2 ? Bytes{0x00, 0x00, 0x01, 0xB5, 0x14, 0x8A, 0x00, 0x01} : Bytes{0x00, 0x00, 0x01, 0xB8, 0x00});
    return bytes;
}

Bytes Box(const std::string& type, const Bytes& payload) {
    Bytes box;
    AppendBe32(box, uint32_t(payload.size() + 8));
    Append(box, type);
    Append(box, payload);
    return box;
}
Bytes Boxes(const std::vector<Bytes>& boxes) {
    Bytes bytes;
    for (const Bytes& b : boxes) Append(bytes, b);
    return bytes;
}
Bytes Handler(const std::string& type) {
    Bytes data(8, 0);
    Append(data, type);
    data.resize(24, 0);
    return Box("hdlr", data);
}
Bytes PaspBox(uint32_t x, uint32_t y) {
    Bytes data;
    AppendBe32(data, x);
    AppendBe32(data, y);
    return Box("pasp", data);
}
Bytes AvcConfig(const Bytes& sps) {
    Bytes data = {1, 66, 0, 30, 0xFF, 0xE1, uint8_t(sps.size() >> 8), uint8_t(sps.size())};
    Append(data, sps);
    Append(data, Bytes{1, 0, uint8_t(kPps.size())});
    Append(data, kPps);
    return Box("avcC", data);
}
Bytes Esds(const Bytes& vol) {
    Bytes data = {0, 0, 0, 0, 0x03, uint8_t(vol.size() + 23), 0, 1, 0, 0x04, uint8_t(vol.size() + 15), 0x20, 0x11};
    data.resize(data.size() + 11, 0);
    Append(data, Bytes{0x05, uint8_t(vol.size())});
    Append(data, vol);
    return Box("esds", data);
}
// A track of the handler's kind whose one sample entry holds the boxes.
Bytes Track(const std::string& handler, const std::string& entryType, const std::vector<Bytes>& entryBoxes) {
    Bytes entry(78, 0);
    Append(entry, Boxes(entryBoxes));
    Bytes descriptions = {0, 0, 0, 0, 0, 0, 0, 1};
    Append(descriptions, Box(entryType, entry));
    Bytes table = Box("stbl", Boxes({Box("stsd", descriptions), Box("stts", Bytes(8, 0))}));
    Bytes media = Box("mdia", Boxes({Box("mdhd", Bytes(24, 0)), Handler(handler), Box("minf", table)}));
    return Box("trak", Boxes({Box("tkhd", Bytes(84, 0)), media}));
}
Bytes Mp4(const std::vector<Bytes>& tracks, bool bMovieLast = false) {
    Bytes type = Box("ftyp", Bytes{'i', 's', 'o', 'm', 0, 0, 2, 0});
    Bytes movie = Box("moov", Boxes({Box("mvhd", Bytes(100, 0)), Boxes(tracks)}));
    // Past the first 64 KB, where files made without moving the movie box keep it.
    Bytes data = Box("mdat", Bytes(bMovieLast ? 100000 : 16, 0));
    return bMovieLast ? Boxes({type, data, movie}) : Boxes({type, movie, data});
}

// A Matroska element: its id's bytes, then its size in one byte (or as unknown, all ones).
Bytes Element(const Bytes& id, const Bytes& data, bool bUnknownSize = false) {
    Bytes element = id;
    if (bUnknownSize) {
        element.push_back(0xFF);
    } else {
        element.push_back(uint8_t(0x80 | data.size()));
    }
    Append(element, data);
    return element;
}
Bytes Uint(const Bytes& id, uint32_t value) { return Element(id, Bytes{uint8_t(value >> 8), uint8_t(value)}); }
const Bytes kDisplayWidth = {0x54, 0xB0}, kDisplayHeight = {0x54, 0xBA}, kDisplayUnit = {0x54, 0xB2};
// A track entry of the type (1: video) with these video settings.
Bytes TrackEntry(uint32_t type, const std::vector<Bytes>& video) {
    return Element({0xAE}, Boxes({Uint({0xD7}, 1), Uint({0x83}, type),
                                  Element({0xE0}, Boxes({Uint({0xB0}, 720), Uint({0xBA}, 576), Boxes(video)}))}));
}
// The EBML header, then a segment of unknown size with its information and the tracks, then a
// cluster.
Bytes Matroska(const std::vector<Bytes>& entries, bool bClusterFirst = false) {
    Bytes header = Element({0x1A, 0x45, 0xDF, 0xA3}, Element({0x42, 0x82}, Bytes{'w', 'e', 'b', 'm'}));
    Bytes info = Element({0x15, 0x49, 0xA9, 0x66}, Uint({0x2A, 0xD7, 0xB1}, 1000));
    Bytes tracks = Element({0x16, 0x54, 0xAE, 0x6B}, Boxes(entries));
    Bytes cluster = Element({0x1F, 0x43, 0xB6, 0x75}, Uint({0xE7}, 0));
    Bytes segment = bClusterFirst ? Boxes({info, cluster, tracks}) : Boxes({info, tracks, cluster});
    return Boxes({header, Element({0x18, 0x53, 0x80, 0x67}, segment, true)});
}

struct Case {
    const char* pszName;
    Bytes bytes;
    DisplayShape expected;
};

void CheckCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DisplayShape shape = Read(c.bytes);
        EXPECT_EQ(int(shape.kind), int(c.expected.kind));
        EXPECT_EQ(shape.x, c.expected.x);
        EXPECT_EQ(shape.y, c.expected.y);
    }
}

const DisplayShape kNone = {};
DisplayShape Picture(uint32_t x, uint32_t y) { return DisplayShape{Kind::Picture, x, y}; }
DisplayShape Pixel(uint32_t x, uint32_t y) { return DisplayShape{Kind::Pixel, x, y}; }

}  // namespace

TEST(DisplayRatio, AviVideoPropertiesAndMpeg2SequenceHeaders) {
    Bytes truncatedProperties = Avi({VideoStream({VideoProperties(16, 9)})});
    truncatedProperties.resize(truncatedProperties.size() - 60);  // the chunk's end is missing
    // A stream format chunk that claims 4 GB, before the properties.
    Bytes hugeChunk = Avi({VideoStream({Chunk("JUNK", Bytes(40, 0)), VideoProperties(16, 9)})});
    const std::string junk = "JUNK";
    size_t at = size_t(std::search(hugeChunk.begin(), hugeChunk.end(), junk.begin(), junk.end()) - hugeChunk.begin());
    for (int i = 0; i < 4; ++i) hugeChunk[at + 4 + i] = 0xF0 | (i == 0 ? 0 : 0xF);
    CheckCases({
        {"AVI with video properties 16:9", Avi({VideoStream({VideoProperties(16, 9)})}), Picture(16, 9)},
        {"AVI with video properties 4:3", Avi({VideoStream({VideoProperties(4, 3)})}), Picture(4, 3)},
        {"properties of a second video stream", Avi({VideoStream(), VideoStream({VideoProperties(16, 9)})}), kNone},
        {"properties after a sound stream", Avi({kSoundStream, VideoStream({VideoProperties(16, 9)})}), Picture(16, 9)},
        {"AVI without video properties", Avi({VideoStream()}), kNone},
        {"AVI whose properties come after its frames", Avi({VideoStream({VideoProperties(16, 9)})}, {}, true), kNone},
        {"AVI cut inside its properties", truncatedProperties, kNone},
        {"AVI with a chunk larger than the file before them", hugeChunk, kNone},
        {"properties 65535:1", Avi({VideoStream({VideoProperties(65535, 1)})}), kNone},
        {"properties 0:9", Avi({VideoStream({VideoProperties(0, 9)})}), kNone},
        {"MPEG-2 16:9", Mpeg(3, true), Picture(16, 9)},
        {"MPEG-2 4:3", Mpeg(2, true), Picture(4, 3)},
        {"MPEG-2 square pixels", Mpeg(1, true), kNone},
        {"MPEG-2 reserved code", Mpeg(9, true), kNone},
        {"MPEG-1: the code is a pixel shape", Mpeg(3, false), kNone},
        {"sequence header cut short", Bytes{0x00, 0x00, 0x01, 0xB3, 0x2D, 0x02}, kNone},
        {"nothing", Bytes{}, kNone},
        {"RIFF header alone", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, kNone},
    });
}

// Camera DV without video properties: type 1 (one interleaved stream, "iavs") and type 2 (a
// video stream of DV frames), and a raw DV file.
TEST(DisplayRatio, DvFramesStateTheirDisplaySelect) {
    const std::vector<Bytes> type1 = {StreamHeader("iavs", "dvsd"), Chunk("strf", Bytes(32, 0))};
    const std::vector<Bytes> type2 = {StreamHeader("vids", "dvsd"), BitmapFormat("dvsd")};
    const std::vector<Bytes> namedByFormat = {StreamHeader("vids", "\0\0\0\0"), BitmapFormat("dvsd")};
    Bytes cut = DvFrame(2, 0);
    cut.resize(470);
    CheckCases({
        {"type 1, 16:9", Avi({type1}, {Chunk("00__", DvFrame(2, 0))}), Picture(16, 9)},
        {"type 2, 16:9", Avi({type2}, {Chunk("00dc", DvFrame(2, 0))}), Picture(16, 9)},
        {"type 2, 4:3", Avi({type2}, {Chunk("00dc", DvFrame(0, 0))}), Picture(4, 3)},
        {"type 2 named by its format only", Avi({namedByFormat}, {Chunk("00dc", DvFrame(2, 0))}), Picture(16, 9)},
        {"display select 7, consumer DV", Avi({type2}, {Chunk("00dc", DvFrame(7, 0))}), Picture(16, 9)},
        {"display select 7, another application", Avi({type2}, {Chunk("00dc", DvFrame(7, 1))}), Picture(4, 3)},
        {"pack in the first auxiliary block", Avi({type2}, {Chunk("00dc", DvFrame(2, 0, 3))}), Picture(16, 9)},
        {"no source control pack", Avi({type2}, {Chunk("00dc", DvFrame(2, 0, -1))}), kNone},
        {"auxiliary blocks of another section", Avi({type2}, {Chunk("00dc", DvFrame(2, 0, 40, 4))}), kNone},
        {"frame cut before its pack", Avi({type2}, {Chunk("00dc", cut)}), kNone},
        {"the frame after a sound chunk and an empty frame",
         Avi({type2, kSoundStream}, {Chunk("01wb", Bytes(100, 0)), Chunk("00dc", {}), Chunk("00dc", DvFrame(2, 0))}),
         Picture(16, 9)},
        {"the frame inside a rec list", Avi({type2}, {List("rec ", {Chunk("00dc", DvFrame(2, 0))})}), Picture(16, 9)},
        {"video properties win", Avi({{type2[0], type2[1], VideoProperties(4, 3)}}, {Chunk("00dc", DvFrame(2, 0))}),
         Picture(4, 3)},
        {"a frame of another codec", Avi({VideoStream()}, {Chunk("00dc", DvFrame(2, 0))}), kNone},
        {"a sound stream's chunk only", Avi({kSoundStream, type2}, {Chunk("00wb", DvFrame(2, 0))}), kNone},
        {"raw DV, 16:9", DvFrame(2, 0), Picture(16, 9)},
        {"raw DV, 4:3", DvFrame(0, 0), Picture(4, 3)},
    });
}

TEST(DisplayRatio, H264ParameterSetsStateThePixelShape) {
    SpsFields extended;
    extended.code = 255;
    extended.x = 64;
    extended.y = 45;
    SpsFields high;
    high.profile = 100;
    high.bScalingLists = true;
    high.code = 2;
    SpsFields cycle;
    cycle.orderCycle = 5;
    cycle.code = 16;
    SpsFields noUsability;
    noUsability.bUsability = false;
    SpsFields noRatio;
    noRatio.bRatio = false;
    SpsFields reserved;
    reserved.code = 17;
    SpsFields hostile = extended;
    hostile.x = 65535;
    hostile.y = 1;
    // A long code before the ratio: the writer escapes its zeros.
    SpsFields zeros = extended;
    zeros.cropLeft = (1u << 28) - 1;
    const Bytes zerosSps = Sps(zeros), emulation = {0, 0, 3};
    ASSERT_NE(std::search(zerosSps.begin(), zerosSps.end(), emulation.begin(), emulation.end()), zerosSps.end());
    Bytes cut = Sps(extended);
    cut.resize(cut.size() - 4);
    // 40 zero bits where a code begins: longer than any code.
    Bytes longCode = {0x67, 66, 0, 30, 0, 0, 0, 0, 0, 0x80};
    const std::vector<Bytes> stream = {StreamHeader("vids", "H264"), BitmapFormat("H264")};
    auto frame = [&](const SpsFields& f) { return Avi({stream}, {Chunk("00dc", StartCoded({Sps(f), kPps, kSlice}))}); };
    CheckCases({
        {"code 14, 4:3", frame(SpsFields{}), Pixel(4, 3)},
        {"extended, 64:45", frame(extended), Pixel(64, 45)},
        {"High profile with scaling lists, code 2", frame(high), Pixel(12, 11)},
        {"frame order cycle, code 16", frame(cycle), Pixel(2, 1)},
        {"escaped zeros before the ratio", frame(zeros), Pixel(64, 45)},
        {"no usability information", frame(noUsability), kNone},
        {"no ratio", frame(noRatio), kNone},
        {"reserved code", frame(reserved), kNone},
        {"extended 65535:1", frame(hostile), kNone},
        {"set cut short", Avi({stream}, {Chunk("00dc", StartCoded({cut}))}), kNone},
        {"code longer than 32 bits", Avi({stream}, {Chunk("00dc", StartCoded({longCode}))}), kNone},
        {"set in the format's extra bytes", Avi({{stream[0], BitmapFormat("H264", StartCoded({Sps(extended), kPps}))}}),
         Pixel(64, 45)},
        {"video properties win",
         Avi({{stream[0], stream[1], VideoProperties(16, 9)}}, {Chunk("00dc", StartCoded({Sps(SpsFields{})}))}),
         Picture(16, 9)},
        {"named x264 by the handler only",
         Avi({{StreamHeader("vids", "x264"), BitmapFormat("\0\0\0\0")}}, {Chunk("00dc", StartCoded({Sps(extended)}))}),
         Pixel(64, 45)},
        {"MP4, configuration record", Mp4({Track("vide", "avc1", {AvcConfig(Sps(extended))})}), Pixel(64, 45)},
        {"MP4, pixel aspect box wins", Mp4({Track("vide", "avc1", {AvcConfig(Sps(extended)), PaspBox(4, 3)})}),
         Pixel(4, 3)},
        {"MP4, square pixel aspect box wins", Mp4({Track("vide", "avc1", {PaspBox(1, 1), AvcConfig(Sps(extended))})}),
         Pixel(1, 1)},
        {"MP4, movie box past the first 64 KB, after a sound track",
         Mp4({Track("soun", "mp4a", {PaspBox(4, 3)}), Track("vide", "avc1", {AvcConfig(Sps(extended))})}, true),
         Pixel(64, 45)},
        {"MP4, no video track", Mp4({Track("soun", "mp4a", {PaspBox(4, 3)})}), kNone},
        {"MP4, configuration record cut short",
         Mp4({Track("vide", "avc1", {Box("avcC", Bytes{1, 66, 0, 30, 0xFF, 0xE1, 0x10, 0x00, 0x67})})}), kNone},
    });
}

TEST(DisplayRatio, Mpeg4LayerHeadersStateThePixelShape) {
    const std::vector<Bytes> stream = {StreamHeader("vids", "FMP4"), BitmapFormat("FMP4")};
    Bytes cut = Vol(15, 64, 45);
    cut.resize(cut.size() - 2);
    CheckCases({
        {"extended, 64:45", Avi({stream}, {Chunk("00dc", Vol(15, 64, 45))}), Pixel(64, 45)},
        {"code 2, 12:11", Avi({stream}, {Chunk("00dc", Vol(2))}), Pixel(12, 11)},
        {"with a layer identifier, code 4", Avi({stream}, {Chunk("00dc", Vol(4, 0, 0, true))}), Pixel(16, 11)},
        {"reserved code", Avi({stream}, {Chunk("00dc", Vol(9))}), kNone},
        {"extended 0:45", Avi({stream}, {Chunk("00dc", Vol(15, 0, 45))}), kNone},
        {"header cut short", Avi({stream}, {Chunk("00dc", cut)}), kNone},
        {"in the format's extra bytes", Avi({{stream[0], BitmapFormat("XVID", Vol(15, 64, 45))}}), Pixel(64, 45)},
        {"MP4, in esds", Mp4({Track("vide", "mp4v", {Esds(Vol(15, 64, 45))})}), Pixel(64, 45)},
        {"MP4, pixel aspect box wins", Mp4({Track("vide", "mp4v", {Esds(Vol(15, 64, 45)), PaspBox(1, 1)})}),
         Pixel(1, 1)},
    });
}

// Box sizes that lie: nothing is read outside its parent or the file, and nothing is taken.
TEST(DisplayRatio, Mp4BoxesThatLieAreNotFollowed) {
    Bytes good = Mp4({Track("vide", "avc1", {PaspBox(4, 3)})});
    auto withSize = [&](const char* pszType, uint32_t size, int nth = 0) {
        Bytes bytes = good;
        const std::string type = pszType;
        auto it = bytes.begin();
        for (int i = 0; i <= nth; ++i) it = std::search(it + (i ? 1 : 0), bytes.end(), type.begin(), type.end());
        const size_t at = size_t(it - bytes.begin()) - 4;
        for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(size >> (8 * (3 - i)));
        return bytes;
    };
    Bytes cutFile = good;
    cutFile.resize(cutFile.size() - 40);
    CheckCases({
        {"as written", good, Pixel(4, 3)},
        {"track larger than the movie", withSize("trak", 0x7FFFFFFF), kNone},
        {"movie box of 4 GB", withSize("moov", 0xFFFFFFFF), kNone},
        {"box of 3 bytes", withSize("mdia", 3), kNone},
        {"entry larger than its descriptions", withSize("avc1", 5000), kNone},
        {"pixel aspect box of 4 GB", withSize("pasp", 0xFFFFFFF0), kNone},
        {"pixel aspect box of 9 bytes", withSize("pasp", 9), kNone},
        {"file cut inside the movie", cutFile, kNone},
        {"file type box alone", Box("ftyp", Bytes{'i', 's', 'o', 'm'}), kNone},
    });
}

TEST(DisplayRatio, MatroskaDisplaySizesStateThePictureShape) {
    const std::vector<Bytes> wide = {Uint(kDisplayWidth, 1024), Uint(kDisplayHeight, 576)};
    Bytes longSize = Matroska({TrackEntry(1, wide)});
    // The tracks' size says 2^56 - 2 bytes, in eight bytes: cut at what was read.
    const Bytes tracksId = {0x16, 0x54, 0xAE, 0x6B};
    auto at = std::search(longSize.begin(), longSize.end(), tracksId.begin(), tracksId.end()) + 4;
    const uint8_t oldSize = *at;
    at = longSize.erase(at);
    const Bytes eightBytes = {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
    longSize.insert(at, eightBytes.begin(), eightBytes.end());
    ASSERT_GT(oldSize, 0x80);
    Bytes cut = Matroska({TrackEntry(1, wide)});
    cut.resize(cut.size() - 14);  // the cluster and the display height
    CheckCases({
        {"display size 1024x576", Matroska({TrackEntry(1, wide)}), Picture(1024, 576)},
        {"display ratio 16:9",
         Matroska({TrackEntry(1, {Uint(kDisplayWidth, 16), Uint(kDisplayHeight, 9), Uint(kDisplayUnit, 3)})}),
         Picture(16, 9)},
        {"unknown unit", Matroska({TrackEntry(1, {wide[0], wide[1], Uint(kDisplayUnit, 4)})}), kNone},
        {"no display size", Matroska({TrackEntry(1, {})}), kNone},
        {"display width only", Matroska({TrackEntry(1, {wide[0]})}), kNone},
        {"after a sound track",
         Matroska({TrackEntry(2, wide),
                   TrackEntry(1, {Uint(kDisplayWidth, 4), Uint(kDisplayHeight, 3), Uint(kDisplayUnit, 3)})}),
         Picture(4, 3)},
        {"sound only", Matroska({TrackEntry(2, wide)}), kNone},
        {"tracks after the first cluster", Matroska({TrackEntry(1, wide)}, true), kNone},
        {"display size 65535x1", Matroska({TrackEntry(1, {Uint(kDisplayWidth, 65535), Uint(kDisplayHeight, 1)})}),
         kNone},
        {"tracks size past the end", longSize, Picture(1024, 576)},
        {"cut before the display height", cut, kNone},
        {"EBML header alone", Bytes{0x1A, 0x45, 0xDF, 0xA3, 0x80}, kNone},
        {"id of zeros", Bytes{0x1A, 0x45, 0xDF, 0xA3, 0x80, 0x00, 0x00, 0x00}, kNone},
    });
}
