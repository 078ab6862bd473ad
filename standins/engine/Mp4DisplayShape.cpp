#include "Mp4DisplayShape.h"

#include "ByteFields.h"
#include "H264PixelShape.h"
#include "Mpeg4PixelShape.h"

namespace {

// More boxes than any level of a real file holds before the one looked for.
const int kMaxBoxes = 256;
const int kMaxTracks = 64;
// The sample descriptions: a few hundred bytes in real files.
const uint64_t kMaxDescriptionBytes = 64 * 1024;
// A visual sample entry's fixed fields, after its 8-byte header; its boxes follow.
const size_t kVisualEntryFields = 78;

}  // namespace

bool Mp4DisplayShape::IsMp4Start(const uint8_t* pBytes, size_t nBytes) {
    if (nBytes < 8) return false;
    for (const char* pszType : {"ftyp", "moov", "mdat", "wide", "free", "skip"}) {
        if (IsFourCc(pBytes + 4, pszType)) return true;
    }
    return false;
}

bool Mp4DisplayShape::Find(uint64_t position, uint64_t end, const char* pszType, Box* pBox) {
    for (int n = 0; n < kMaxBoxes && position + 8 <= end; ++n) {
        const std::vector<uint8_t> header = ReadBytesAt(m_source, position, 16);
        if (header.size() < 8) return false;
        uint64_t size = Be32(header.data());
        uint64_t nHeader = 8;
        if (size == 1) {
            if (header.size() < 16) return false;
            size = uint64_t(Be32(header.data() + 8)) << 32 | Be32(header.data() + 12);
            nHeader = 16;
        } else if (size == 0) {
            size = end - position;  // to the end of its parent
        }
        if (size < nHeader || size > end - position) return false;
        if (IsFourCc(header.data() + 4, pszType)) {
            *pBox = Box{position + nHeader, position + size};
            return true;
        }
        position += size;
    }
    return false;
}

DisplayShape Mp4DisplayShape::Read() {
    Box movie, track;
    if (!Find(0, m_source.Size(), "moov", &movie)) return DisplayShape{};
    uint64_t position = movie.payload;
    for (int n = 0; n < kMaxTracks && Find(position, movie.end, "trak", &track); ++n) {
        if (IsVideoTrack(track)) return FromTrack(track);
        position = track.end;  // past at least its header
    }
    return DisplayShape{};
}

// The handler box of the track's media box names its kind: "vide" for a picture.
bool Mp4DisplayShape::IsVideoTrack(const Box& track) {
    Box media, handler;
    if (!Find(track.payload, track.end, "mdia", &media) || !Find(media.payload, media.end, "hdlr", &handler))
        return false;
    const std::vector<uint8_t> fields = ReadBytesAt(m_source, handler.payload, 12);
    return fields.size() == 12 && handler.end - handler.payload >= 12 && IsFourCc(fields.data() + 8, "vide");
}

DisplayShape Mp4DisplayShape::FromTrack(const Box& track) {
    Box media, info, table, descriptions;
    if (!Find(track.payload, track.end, "mdia", &media) || !Find(media.payload, media.end, "minf", &info) ||
        !Find(info.payload, info.end, "stbl", &table) || !Find(table.payload, table.end, "stsd", &descriptions))
        return DisplayShape{};
    const uint64_t nBytes = descriptions.end - descriptions.payload;
    const std::vector<uint8_t> stsd = ReadBytesAt(
        m_source, descriptions.payload, size_t(nBytes < kMaxDescriptionBytes ? nBytes : kMaxDescriptionBytes));
    // Version and flags, the entry count, then the first entry with its size.
    if (stsd.size() < 16) return DisplayShape{};
    const uint32_t nEntry = Be32(stsd.data() + 8);
    if (nEntry < 8 || nEntry > stsd.size() - 8) return DisplayShape{};
    return FromSampleEntry(stsd.data() + 8, nEntry);
}

// The entry's own boxes: the pixel aspect box wins over what the stream configuration states.
DisplayShape Mp4DisplayShape::FromSampleEntry(const uint8_t* pEntry, size_t nEntry) {
    DisplayShape configured;
    size_t position = 8 + kVisualEntryFields;
    for (int n = 0; n < kMaxBoxes && position + 8 <= nEntry; ++n) {
        const uint8_t* pBox = pEntry + position;
        const uint32_t size = Be32(pBox);
        if (size < 8 || size > nEntry - position) break;
        const uint8_t* pData = pBox + 8;
        const size_t nData = size - 8;
        if (IsFourCc(pBox + 4, "pasp")) {
            return nData >= 8 ? DisplayShape::Pixel(Be32(pData), Be32(pData + 4)) : DisplayShape{};
        }
        if (IsFourCc(pBox + 4, "avcC")) configured = H264PixelShape::FromConfigRecord(pData, nData);
        if (IsFourCc(pBox + 4, "esds")) configured = Mpeg4PixelShape::FromStartCodes(pData, nData);
        position += size;
    }
    return configured;
}
