/*
 * Assembles an MP4 file from the inside out: a box's size precedes its content, so each payload is
 * finished as a byte vector before Box puts the header in front. Bytes turns every track into a
 * trak box inside moov and places moov and mdat behind ftyp. No chunk offset table is written, so
 * those two can swap places without any stored offset changing. FindBox and StoreBe32 let a caller
 * patch the finished bytes.
 */
#include "Mp4Fixture.h"

#include <cstring>

namespace {

using ByteVec = std::vector<uint8_t>;

void PutBe32(ByteVec& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutBe64(ByteVec& out, uint64_t v) {
    PutBe32(out, uint32_t(v >> 32));
    PutBe32(out, uint32_t(v));
}

void Append(ByteVec& out, const ByteVec& more) { out.insert(out.end(), more.begin(), more.end()); }

class BoxWriter {
public:
    explicit BoxWriter(bool largeSizes) : m_largeSizes(largeSizes) {}

    // The size counts the header too: 16 payload bytes give 24, or 32 in the large form, where a
    // size of 1 announces a 64-bit size after the type. type needs at least four characters.
    ByteVec Box(const char* type, const ByteVec& payload) const {
        ByteVec out;
        if (m_largeSizes) {
            PutBe32(out, 1);
            out.insert(out.end(), type, type + 4);
            PutBe64(out, 16 + payload.size());
        } else {
            PutBe32(out, uint32_t(8 + payload.size()));
            out.insert(out.end(), type, type + 4);
        }
        Append(out, payload);
        return out;
    }
    // Version and flags, then the payload.
    ByteVec FullBox(const char* type, uint8_t version, const ByteVec& payload) const {
        ByteVec body = {version, 0, 0, 0};
        Append(body, payload);
        return Box(type, body);
    }

    ByteVec Track(const Mp4Track& t) const {
        ByteVec mdhd;
        PutBe64(mdhd, 0);  // creation and modification times
        PutBe32(mdhd, t.timescale);
        PutBe32(mdhd, 0);  // duration
        PutBe32(mdhd, 0);  // language, pre-defined
        ByteVec hdlr;
        PutBe32(hdlr, 0);
        hdlr.insert(hdlr.end(), t.handler.begin(), t.handler.end());
        hdlr.resize(4 + 4 + 12 + 1, 0);  // reserved words and an empty name

        ByteVec mdia = FullBox("mdhd", 0, mdhd);
        Append(mdia, FullBox("hdlr", 0, hdlr));
        Append(mdia, Box("minf", Box("stbl", Tables(t))));
        ByteVec trak = FullBox("tkhd", 0, ByteVec(80, 0));
        if (t.mediaTime >= 0) Append(trak, Box("edts", Edits(t)));
        Append(trak, Box("mdia", mdia));
        return Box("trak", trak);
    }

private:
    template <typename Pairs>
    ByteVec PairTable(const char* type, const Pairs& entries) const {
        ByteVec body;
        PutBe32(body, uint32_t(entries.size()));
        for (const auto& e : entries) {
            PutBe32(body, e.first);
            PutBe32(body, uint32_t(e.second));
        }
        return FullBox(type, 0, body);
    }

    ByteVec Tables(const Mp4Track& t) const {
        ByteVec stbl = FullBox("stsd", 0, ByteVec(4, 0));
        Append(stbl, PairTable("stts", t.stts));
        if (!t.ctts.empty()) Append(stbl, PairTable("ctts", t.ctts));
        // An stss box without entries says that no sample is a key frame, while a missing box says
        // that all are, so an empty list is still written.
        if (t.syncTable) {
            ByteVec stss;
            PutBe32(stss, uint32_t(t.stss.size()));
            for (uint32_t s : t.stss) PutBe32(stss, s);
            Append(stbl, FullBox("stss", 0, stss));
        }
        ByteVec stsz;
        PutBe32(stsz, 0);  // sizes in the table
        PutBe32(stsz, t.sampleCount);
        for (uint32_t i = 0; i < t.sampleCount; ++i) PutBe32(stsz, 1);
        Append(stbl, FullBox("stsz", 0, stsz));
        return stbl;
    }

    // The two times use different units: emptyDuration counts in the movie's timescale, mediaTime
    // in the track's. With the defaults of 1000 and 12800, 40 is 40 ms and 1024 is 80 ms.
    ByteVec Edits(const Mp4Track& t) const {
        ByteVec elst;
        PutBe32(elst, t.emptyDuration ? 2 : 1);
        if (t.emptyDuration) {
            PutBe32(elst, t.emptyDuration);
            PutBe32(elst, 0xFFFFFFFF);  // media time -1: empty
            PutBe32(elst, 0x00010000);  // rate 1.0
        }
        PutBe32(elst, 0);  // the rest of the track
        PutBe32(elst, uint32_t(t.mediaTime));
        PutBe32(elst, 0x00010000);
        return FullBox("elst", 0, elst);
    }

    bool m_largeSizes;
};

}  // namespace

Mp4Track Mp4Track::Video(uint32_t frames, uint32_t keyInterval, uint32_t duration) {
    Mp4Track t;
    t.stts = {{frames, duration}};
    // Sample numbers start at 1, so 10 frames with an interval of 4 give 1, 5 and 9. keyInterval
    // must not be 0, or i would never advance.
    for (uint32_t i = 0; i < frames; i += keyInterval) t.stss.push_back(i + 1);
    t.sampleCount = frames;
    return t;
}

std::vector<uint8_t> Mp4Fixture::Bytes() const {
    const BoxWriter w(largeSizes);
    ByteVec ftyp = {'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm', 'a', 'v', 'c', '1'};
    ByteVec mvhd;
    PutBe64(mvhd, 0);
    PutBe32(mvhd, movieTimescale);
    mvhd.resize(96, 0);
    ByteVec moov = w.FullBox("mvhd", 0, mvhd);
    for (const Mp4Track& t : tracks) Append(moov, w.Track(t));

    ByteVec file = w.Box("ftyp", ftyp);
    const ByteVec movie = w.Box("moov", moov), media = w.Box("mdat", ByteVec(mediaBytes, 0));
    Append(file, movieFirst ? movie : media);
    Append(file, movieFirst ? media : movie);
    return file;
}

// Compares raw bytes, so payload that happens to spell the type matches too. The type field is
// four bytes into the header in both size forms. The entry count of an stts box is 12 bytes past
// the result, or 20 with a 64-bit size.
long Mp4Fixture::FindBox(const std::vector<uint8_t>& file, const char* type) {
    for (size_t i = 4; i + 4 <= file.size(); ++i) {
        if (std::memcmp(&file[i], type, 4) == 0) return long(i - 4);
    }
    return -1;
}

// Overwrites in place and doesn't grow the file, so offset + 4 must not exceed its size.
void Mp4Fixture::StoreBe32(std::vector<uint8_t>& file, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[offset + i] = uint8_t(value >> (24 - 8 * i));
}
