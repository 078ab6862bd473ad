#include "MatroskaDisplayShape.h"

namespace {

const uint32_t kEbmlHeader = 0x1A45DFA3;
const uint32_t kSegment = 0x18538067;
const uint32_t kTracks = 0x1654AE6B;
const uint32_t kCluster = 0x1F43B675;
const uint32_t kTrackEntry = 0xAE;
const uint32_t kTrackType = 0x83;
const uint32_t kVideo = 0xE0;
const uint32_t kDisplayWidth = 0x54B0;
const uint32_t kDisplayHeight = 0x54BA;
const uint32_t kDisplayUnit = 0x54B2;
const uint64_t kVideoTrack = 1;
const uint64_t kUnknownUnit = 4;
// More elements than any level of a real file holds before the one looked for.
const int kMaxElements = 256;

// One element: its id and where its data lies within the bytes.
struct Element {
    uint32_t id = 0;
    size_t data = 0;
    size_t end = 0;
};

// A variable-length number at p (before end): its length from the leading zeros of its first
// byte, up to maxLength bytes; 0 when it does not fit.
size_t VintLength(const uint8_t* p, const uint8_t* pEnd, size_t maxLength) {
    if (p >= pEnd || *p == 0) return 0;
    size_t n = 1;
    while (!(*p & (0x80 >> (n - 1)))) ++n;
    return n <= maxLength && n <= size_t(pEnd - p) ? n : 0;
}

// The element at position, within [position, end).
bool ReadElement(const uint8_t* pBytes, size_t position, size_t end, Element* pElement) {
    const uint8_t* p = pBytes + position;
    const uint8_t* pEnd = pBytes + end;
    const size_t nId = VintLength(p, pEnd, 4);
    if (nId == 0) return false;
    uint32_t id = 0;
    for (size_t i = 0; i < nId; ++i) id = id << 8 | p[i];
    p += nId;
    const size_t nSize = VintLength(p, pEnd, 8);
    if (nSize == 0) return false;
    uint64_t size = p[0] & (0xFF >> nSize);
    bool bUnknown = size == (0xFFu >> nSize);
    for (size_t i = 1; i < nSize; ++i) {
        size = size << 8 | p[i];
        bUnknown = bUnknown && p[i] == 0xFF;
    }
    p += nSize;
    const size_t data = size_t(p - pBytes);
    // An unknown size, or one past the bytes read (a segment is longer than the first bytes),
    // runs to the end of what holds it.
    if (bUnknown || size > end - data) size = end - data;
    *pElement = Element{id, data, data + size_t(size)};
    return true;
}

uint64_t UnsignedValue(const uint8_t* pBytes, const Element& e) {
    uint64_t value = 0;
    for (size_t i = e.data; i < e.end && i < e.data + 8; ++i) value = value << 8 | pBytes[i];
    return value;
}

// The first element with this id among those in [position, end), stopping at a cluster.
bool FindChild(const uint8_t* pBytes, size_t position, size_t end, uint32_t id, Element* pFound) {
    Element e;
    for (int n = 0; n < kMaxElements && position < end && ReadElement(pBytes, position, end, &e); ++n) {
        if (e.id == id) {
            *pFound = e;
            return true;
        }
        if (e.id == kCluster) return false;
        position = e.end;
    }
    return false;
}

DisplayShape FromVideo(const uint8_t* pBytes, const Element& video) {
    uint64_t width = 0, height = 0, unit = 0;
    Element e;
    size_t position = video.data;
    for (int n = 0; n < kMaxElements && position < video.end && ReadElement(pBytes, position, video.end, &e); ++n) {
        if (e.id == kDisplayWidth) width = UnsignedValue(pBytes, e);
        if (e.id == kDisplayHeight) height = UnsignedValue(pBytes, e);
        if (e.id == kDisplayUnit) unit = UnsignedValue(pBytes, e);
        position = e.end;
    }
    if (unit >= kUnknownUnit || width > UINT32_MAX || height > UINT32_MAX) return DisplayShape{};
    return DisplayShape::Picture(uint32_t(width), uint32_t(height));
}

// A track entry's type and its video settings; the first video track counts.
bool FromTrackEntry(const uint8_t* pBytes, const Element& entry, DisplayShape* pShape) {
    Element type, video;
    if (!FindChild(pBytes, entry.data, entry.end, kTrackType, &type) || UnsignedValue(pBytes, type) != kVideoTrack)
        return false;
    *pShape = FindChild(pBytes, entry.data, entry.end, kVideo, &video) ? FromVideo(pBytes, video) : DisplayShape{};
    return true;
}

}  // namespace

bool MatroskaDisplayShape::IsMatroskaStart(const uint8_t* pBytes, size_t nBytes) {
    return nBytes >= 4 && (uint32_t(pBytes[0]) << 24 | pBytes[1] << 16 | pBytes[2] << 8 | pBytes[3]) == kEbmlHeader;
}

DisplayShape MatroskaDisplayShape::FromHead(const uint8_t* pBytes, size_t nBytes) {
    Element header, segment, tracks;
    if (!IsMatroskaStart(pBytes, nBytes) || !ReadElement(pBytes, 0, nBytes, &header) ||
        !FindChild(pBytes, header.end, nBytes, kSegment, &segment) ||
        !FindChild(pBytes, segment.data, segment.end, kTracks, &tracks))
        return DisplayShape{};
    Element entry;
    size_t position = tracks.data;
    for (int n = 0; n < kMaxElements && FindChild(pBytes, position, tracks.end, kTrackEntry, &entry); ++n) {
        DisplayShape shape;
        if (FromTrackEntry(pBytes, entry, &shape)) return shape;
        position = entry.end;
    }
    return DisplayShape{};
}
