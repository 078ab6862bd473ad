/*
 * Assembles AVI files in one growing byte vector and looks things up in finished ones. A chunk is
 * opened with a zero size and closed by patching that size from the vector's current length, so
 * nested lists must be closed innermost first. The movie chunks are gathered before any is
 * written, which lets the movie list and the index come from the same sequence; the RIFF size is
 * patched last, when everything is in place. Drawing and decoding of frame numbers share the bar
 * layout but not the row order: frames are stored bottom-up and decoded top-down.
 */
#include "AviFixture.h"

#include <cstring>

namespace {

constexpr uint32_t kKeyFrame = 0x10;
constexpr uint32_t kHasIndex = 0x10;  // AVIF_HASINDEX

class RiffWriter {
public:
    std::vector<uint8_t> bytes;

    void FourCC(const char* id) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(id[i]));
    }
    void Le16(uint16_t v) { Le(v, 2); }
    void Le32(uint32_t v) { Le(v, 4); }
    void Raw(const std::vector<uint8_t>& data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }

    // Returns the offset of the chunk header; EndChunk fills in the size and adds the pad byte.
    size_t BeginChunk(const char* id) {
        const size_t at = bytes.size();
        FourCC(id);
        Le32(0);
        return at;
    }
    // The type code follows the 8-byte header, so EndChunk counts it as part of the list's size.
    size_t BeginList(const char* type, const char* id = "LIST") {
        const size_t at = BeginChunk(id);
        FourCC(type);
        return at;
    }
    void EndChunk(size_t at) {
        // The size leaves out the 8-byte header and the pad byte: 5 bytes of data store size 5 but
        // take up 14 bytes. The pad keeps the next chunk at an even offset.
        const uint32_t size = uint32_t(bytes.size() - at - 8);
        AviFixture::StoreLe32(bytes, at + 4, size);
        if (size & 1) bytes.push_back(0);
    }
    void Chunk(const char* id, const std::vector<uint8_t>& data) {
        const size_t at = BeginChunk(id);
        Raw(data);
        EndChunk(at);
    }

private:
    void Le(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    }
};

struct MoviChunk {
    std::string id;
    uint32_t flags;
    std::vector<uint8_t> data;
};

void WriteMainHeader(RiffWriter& w, const AviFixture& f, uint32_t streams) {
    const size_t avih = w.BeginChunk("avih");
    // Microseconds per frame: scale 1 and rate 25 give 40000. The product is taken in 64 bits
    // because a scale above 4294 would overflow 32. The rate must not be zero.
    w.Le32(uint32_t(uint64_t(f.scale) * 1000000 / f.rate));
    w.Le32(0);  // max bytes per second
    w.Le32(0);  // padding granularity
    w.Le32(f.index ? kHasIndex : 0);
    w.Le32(f.frames);
    w.Le32(0);  // initial frames
    w.Le32(streams);
    w.Le32(uint32_t(AviFixture::RowStride(f.width) * f.height));
    w.Le32(uint32_t(f.width));
    w.Le32(uint32_t(f.height));
    w.Zeros(16);
    w.EndChunk(avih);
}

void WriteStreamHeader(RiffWriter& w, const char* type, const char* handler, uint32_t scale, uint32_t rate,
                       uint32_t length, uint32_t bufferSize, uint32_t sampleSize, int width, int height) {
    const size_t strh = w.BeginChunk("strh");
    w.FourCC(type);
    w.FourCC(handler);
    w.Le32(0);  // flags
    w.Le16(0);  // priority
    w.Le16(0);  // language
    w.Le32(0);  // initial frames
    w.Le32(scale);
    w.Le32(rate);
    w.Le32(0);  // start
    w.Le32(length);
    w.Le32(bufferSize);
    w.Le32(0xFFFFFFFF);  // quality: default
    w.Le32(sampleSize);
    w.Le16(0);
    w.Le16(0);
    w.Le16(uint16_t(width));
    w.Le16(uint16_t(height));
    w.EndChunk(strh);
}

void WriteVideoStream(RiffWriter& w, const AviFixture& f) {
    const size_t strl = w.BeginList("strl");
    const uint32_t frameBytes = uint32_t(AviFixture::RowStride(f.width) * f.height);
    WriteStreamHeader(w, "vids", "DIB ", f.scale, f.rate, f.frames, frameBytes, 0, f.width, f.height);
    const size_t strf = w.BeginChunk("strf");
    w.Le32(40);
    w.Le32(uint32_t(f.width));
    // A positive height marks the rows as bottom-up, which is how FramePixels stores them.
    w.Le32(uint32_t(f.height));
    w.Le16(1);
    w.Le16(24);
    w.Le32(0);  // BI_RGB
    w.Le32(frameBytes);
    w.Zeros(16);
    w.EndChunk(strf);
    w.EndChunk(strl);
}

constexpr uint32_t kAudioRate = 8000;

// At 25 frames per second this is 8000 * 1 / 25 = 320 bytes. The division drops any fraction, so
// at rates that don't divide evenly the sound is slightly shorter than the picture.
uint32_t AudioBytesPerFrame(const AviFixture& f) { return uint32_t(uint64_t(kAudioRate) * f.scale / f.rate); }

void WriteAudioStream(RiffWriter& w, const AviFixture& f) {
    const size_t strl = w.BeginList("strl");
    const uint32_t perFrame = AudioBytesPerFrame(f);
    // FourCC reads exactly four characters, hence the four explicit NULs for a stream without a
    // handler. With a sample size of 1 byte, the length in samples equals the length in bytes.
    WriteStreamHeader(w, "auds", "\0\0\0\0", 1, kAudioRate, perFrame * f.frames, perFrame, 1, 0, 0);
    const size_t strf = w.BeginChunk("strf");
    w.Le16(1);  // PCM
    w.Le16(1);  // mono
    w.Le32(kAudioRate);
    // Bytes per second: the same number as the sample rate, since a mono 8-bit sample is one byte.
    w.Le32(kAudioRate);
    w.Le16(1);  // block align
    w.Le16(8);  // bits per sample
    w.Le16(0);
    w.EndChunk(strf);
    w.EndChunk(strl);
}

std::vector<uint8_t> PaletteChange() {
    // AVIPALCHANGE: first entry, entry count, flags, then one PALETTEENTRY.
    return {0, 1, 0, 0, 10, 20, 30, 0};
}

void WriteMoviAndIndex(RiffWriter& w, const std::vector<MoviChunk>& chunks, bool index) {
    const size_t movi = w.BeginList("movi");
    std::vector<uint32_t> offsets;
    // Each offset is taken before its chunk is written, so it points at the chunk's header. The
    // first chunk gets 4, just past the type code.
    for (const MoviChunk& c : chunks) {
        // idx1 offsets count from the "movi" type code.
        offsets.push_back(uint32_t(w.bytes.size() - (movi + 8)));
        w.Chunk(c.id.c_str(), c.data);
    }
    w.EndChunk(movi);
    if (!index) return;
    const size_t idx1 = w.BeginChunk("idx1");
    for (size_t i = 0; i < chunks.size(); ++i) {
        w.FourCC(chunks[i].id.c_str());
        w.Le32(chunks[i].flags);
        w.Le32(offsets[i]);
        // Like the size in the chunk header, this excludes the header and any pad byte.
        w.Le32(uint32_t(chunks[i].data.size()));
    }
    w.EndChunk(idx1);
}

std::vector<uint8_t> Finish(RiffWriter& w) {
    // The RIFF size counts everything after its own 8-byte header. The bytes are moved out, so the
    // writer is finished with after this call.
    AviFixture::StoreLe32(w.bytes, 4, uint32_t(w.bytes.size() - 8));
    return std::move(w.bytes);
}

}  // namespace

std::vector<uint8_t> AviFixture::Bytes() const {
    RiffWriter w;
    w.FourCC("RIFF");
    // Held at zero until Finish knows the total.
    w.Le32(0);
    w.FourCC("AVI ");
    const uint32_t streams = audio ? 2 : 1;
    const size_t hdrl = w.BeginList("hdrl");
    WriteMainHeader(w, *this, streams);
    WriteVideoStream(w, *this);
    if (audio) WriteAudioStream(w, *this);
    w.EndChunk(hdrl);
    if (junkSize > 0) w.Chunk("JUNK", std::vector<uint8_t>(junkSize, 0x5A));

    std::vector<MoviChunk> chunks;
    const std::string videoId = "00" + videoType;
    for (uint32_t n = 0; n < frames; ++n) {
        // The palette chunk takes its own index entry ahead of the frame, so index positions and
        // frame numbers drift apart once these or audio chunks are present.
        if (paletteChangeEvery > 0 && n % paletteChangeEvery == 0) chunks.push_back({"00pc", 0, PaletteChange()});
        // An interval of 3 flags frames 0, 3, 6 and so on; 0 flags none, and the test before the
        // modulo keeps it from dividing by zero.
        const uint32_t flags = keyInterval > 0 && n % keyInterval == 0 ? kKeyFrame : 0;
        chunks.push_back({videoId, flags, painter ? painter(n) : FramePixels(width, height, n)});
        // 0x80 is the midpoint of unsigned 8-bit PCM, which plays as silence.
        if (audio) chunks.push_back({"01wb", kKeyFrame, std::vector<uint8_t>(AudioBytesPerFrame(*this), 0x80)});
    }
    WriteMoviAndIndex(w, chunks, index);
    return Finish(w);
}

std::vector<uint8_t> AviFixture::WithEntries(const std::vector<Entry>& entries) {
    AviFixture header;
    header.width = 4;
    header.height = 2;
    // The headers declare no frames whatever the entries are; the chunks appear only in the movie
    // list and the index.
    header.frames = 0;
    RiffWriter w;
    w.FourCC("RIFF");
    w.Le32(0);
    w.FourCC("AVI ");
    const size_t hdrl = w.BeginList("hdrl");
    WriteMainHeader(w, header, 1);
    WriteVideoStream(w, header);
    w.EndChunk(hdrl);
    std::vector<MoviChunk> chunks;
    for (const Entry& e : entries) chunks.push_back({e.id, e.flags, {1, 2, 3, 4}});
    WriteMoviAndIndex(w, chunks, true);
    return Finish(w);
}

std::vector<uint8_t> AviFixture::FramePixels(int width, int height, uint32_t frame) {
    const int stride = RowStride(width);
    std::vector<uint8_t> pixels(size_t(stride) * height, 0);
    // Pictures narrower than 8 pixels still get bars one pixel wide, so the division below never
    // has a zero divisor.
    const int barWidth = width / 8 > 0 ? width / 8 : 1;
    for (int row = 0; row < height; ++row) {
        // Bottom-up: the last stored row is the top of the picture.
        const bool upperHalf = row >= height / 2;
        uint8_t* p = pixels.data() + size_t(row) * stride;
        for (int x = 0; x < width; ++x) {
            // Columns left over by the division join the last bar: at width 70 the bars are 8 wide
            // and columns 64 to 69 count as bar 7. Frame 5 lights bars 0 and 2 of the upper half.
            const int bit = (x / barWidth < 8 ? x / barWidth : 7) + (upperHalf ? 0 : 8);
            const uint8_t* rgb = (frame >> bit) & 1 ? kBarOn : kBarOff;
            p[3 * x + 0] = rgb[2];
            p[3 * x + 1] = rgb[1];
            p[3 * x + 2] = rgb[0];
        }
    }
    return pixels;
}

int AviFixture::DecodeFrameNumber(const uint8_t* topDownBgr, int stride, int width, int height) {
    const int barWidth = width / 8;
    // Only green is compared. The colours give a threshold of 110 and a margin of 35, so 76 to 144
    // is unclear and yields -1. The width must be at least 8 for the bars to be told apart, and
    // only the low 16 bits of a frame number come back.
    const int threshold = (kBarOn[1] + kBarOff[1]) / 2;
    const int margin = (kBarOn[1] - kBarOff[1]) / 4;
    int value = 0;
    for (int bit = 0; bit < 16; ++bit) {
        // Samples the middle of each bar, away from the edges where coding blurs neighbours
        // together.
        const int y = bit < 8 ? height / 4 : 3 * height / 4;
        const int x = (bit % 8) * barWidth + barWidth / 2;
        const int green = topDownBgr[size_t(y) * stride + 3 * x + 1];
        if (green > threshold - margin && green < threshold + margin) return -1;
        if (green > threshold) value |= 1 << bit;
    }
    return value;
}

// Splits the file at its movie list and appends only chunk headers to the head; the zeros are
// declared in the sizes but not stored. Index offsets count from within the movie list, so the
// tail stays valid when it moves. No pad byte is added, so an even count of zeros keeps the tail
// aligned.
AviFixture::SparseFile AviFixture::ZerosBeforeMovieList(const std::vector<uint8_t>& file, const char* container,
                                                        uint64_t zeros) {
    size_t movi = 12;
    while (movi + 12 <= file.size() &&
           !(std::memcmp(file.data() + movi, "LIST", 4) == 0 && std::memcmp(file.data() + movi + 8, "movi", 4) == 0)) {
        const uint32_t size = uint32_t(file[movi + 4]) | uint32_t(file[movi + 5]) << 8 |
                              uint32_t(file[movi + 6]) << 16 | uint32_t(file[movi + 7]) << 24;
        movi += 8 + size_t(size) + (size & 1);
    }
    SparseFile sparse{std::vector<uint8_t>(file.begin(), file.begin() + movi), zeros,
                      std::vector<uint8_t>(file.begin() + movi, file.end())};
    RiffWriter w;
    w.bytes = sparse.head;
    const std::string type = container;
    if (type == "hdrl") {
        const size_t hdrl = size_t(FindTopLevelChunk(w.bytes, "LIST"));
        // The list is stretched to the end of the head, plus the 8-byte JUNK header appended below
        // and its zeros.
        StoreLe32(w.bytes, hdrl + 4, uint32_t(w.bytes.size() - hdrl - 8 + 8 + zeros));
    } else if (type != "JUNK") {
        w.FourCC("LIST");
        // The type code, the JUNK header and the zeros.
        w.Le32(uint32_t(4 + 8 + zeros));
        w.FourCC(container);
    }
    w.FourCC("JUNK");
    w.Le32(uint32_t(zeros));
    // Computed after the new headers are in, so the head's length already includes them.
    StoreLe32(w.bytes, 4, uint32_t(w.bytes.size() - 8 + zeros + sparse.tail.size()));
    sparse.head = std::move(w.bytes);
    return sparse;
}

long AviFixture::FindTopLevelChunk(const std::vector<uint8_t>& file, const char* id) {
    // Skips the RIFF header and form type. Lists are stepped over whole, so chunks nested in them
    // are not found.
    size_t at = 12;
    while (at + 8 <= file.size()) {
        if (std::memcmp(file.data() + at, id, 4) == 0) return long(at);
        const uint32_t size = uint32_t(file[at + 4]) | uint32_t(file[at + 5]) << 8 | uint32_t(file[at + 6]) << 16 |
                              uint32_t(file[at + 7]) << 24;
        at += 8 + size_t(size) + (size & 1);
    }
    return -1;
}

// Overwrites in place without growing the vector: the four bytes at offset must already exist.
void AviFixture::StoreLe32(std::vector<uint8_t>& file, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[offset + i] = uint8_t(value >> (8 * i));
}
