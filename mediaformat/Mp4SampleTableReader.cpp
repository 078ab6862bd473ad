#include "Mp4SampleTableReader.h"

#include <algorithm>
#include <new>
#include <numeric>

namespace {

constexpr size_t kBoxHeaderSize = 8;
constexpr size_t kLargeBoxHeaderSize = 16;
constexpr size_t kFullBoxHeadSize = 8;  // version and flags, then the entry count
// Tables are read in blocks so that no count in the file decides how much is read at once.
constexpr size_t kEntriesPerBlock = 4096;
// The edits before the first one that shows media; a list of more leading empty edits is ignored.
constexpr uint32_t kMaxEditsRead = 16;
// Bounds that keep every sum and every conversion to 100 ns far from overflowing.
constexpr int64_t kMaxMediaTime = int64_t(1) << 48;
constexpr int64_t kMaxSeconds = int64_t(1) << 36;
constexpr int64_t kHundredNsPerSecond = 10000000;
// Boxes read in one file at most: real files have a few hundred before their tables end, and a
// file of millions of empty boxes would otherwise cost a read each.
constexpr uint32_t kMaxBoxes = 100000;

constexpr uint32_t FourCC(const char (&id)[5]) {
    return uint32_t(uint8_t(id[0])) << 24 | uint32_t(uint8_t(id[1])) << 16 | uint32_t(uint8_t(id[2])) << 8 |
           uint32_t(uint8_t(id[3]));
}

uint32_t LoadBe32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint64_t LoadBe64(const uint8_t* p) { return uint64_t(LoadBe32(p)) << 32 | LoadBe32(p + 4); }

// A time in timescale units as 100 ns; false when it lies beyond any real file's length.
bool ToHundredNs(int64_t time, uint32_t timescale, int64_t* pResult) {
    const int64_t seconds = time / timescale;
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds) return false;
    *pResult = seconds * kHundredNsPerSecond + time % timescale * kHundredNsPerSecond / timescale;
    return true;
}

// The timescale of mvhd or mdhd: after version and flags, two dates of 4 or 8 bytes.
bool ReadTimescale(const uint8_t* head, size_t size, uint32_t* pTimescale) {
    const size_t offset = head[0] == 1 ? 20 : 12;
    if (size < offset + 4) return false;
    *pTimescale = LoadBe32(head + offset);
    return *pTimescale != 0;
}

}  // namespace

struct Mp4SampleTableReader::Track {
    uint32_t handler = 0;
    uint32_t timescale = 0;
    Box stts, ctts, stss, stsz;  // end 0: not in the file
    // From the edit list: the track starts at media time mediaTime, after emptyDuration (movie
    // timescale) of nothing.
    int64_t mediaTime = 0;
    uint64_t emptyDuration = 0;
};

bool Mp4SampleTableReader::Read() {
    Clear();
    Box movie;
    try {
        if (FindMovie(&movie) && WalkMovie(movie) && !m_frameTimes.empty()) return true;
    } catch (const std::bad_alloc&) {
        // A table of millions of frames in a process short of memory: as if there were none.
    }
    Clear();
    return false;
}

void Mp4SampleTableReader::Clear() {
    m_nBoxesRead = 0;
    m_frameTimes.clear();
    m_keyFrames.clear();
}

bool Mp4SampleTableReader::ReadAt(uint64_t position, void* buffer, size_t count) {
    return !Aborted() && m_source.Seek(position) && m_source.Read(buffer, count) == count;
}

// The box header at position, inside a parent ending at end; false when it does not fit there.
bool Mp4SampleTableReader::ReadBox(uint64_t position, uint64_t end, Box* pBox) {
    if (++m_nBoxesRead > kMaxBoxes) return false;
    uint8_t header[kLargeBoxHeaderSize];
    const size_t nHead = end - position < sizeof header ? size_t(end - position) : sizeof header;
    if (nHead < kBoxHeaderSize || !ReadAt(position, header, nHead)) return false;
    uint64_t size = LoadBe32(header);
    size_t headerSize = kBoxHeaderSize;
    if (size == 1) {
        // A 64-bit size follows the type.
        if (nHead < kLargeBoxHeaderSize) return false;
        size = LoadBe64(header + 8);
        headerSize = kLargeBoxHeaderSize;
    } else if (size == 0) {
        size = end - position;  // up to the end of the parent
    }
    if (size < headerSize || size > end - position) return false;
    pBox->type = LoadBe32(header + 4);
    pBox->payload = position + headerSize;
    pBox->end = position + size;
    return true;
}

// Calls visit for each child box in order; false when a child does not fit or visit says so.
// Fewer than 8 bytes left over at the end are padding.
template <typename Visit>
bool Mp4SampleTableReader::ForEachChild(const Box& parent, Visit visit) {
    for (uint64_t position = parent.payload; parent.end - position >= kBoxHeaderSize;) {
        Box child;
        if (!ReadBox(position, parent.end, &child) || !visit(child)) return false;
        position = child.end;
    }
    return true;
}

bool Mp4SampleTableReader::FindMovie(Box* pMovie) {
    const uint64_t end = m_source.Size();
    bool bFound = false;
    // Each top-level box moves the walk on by its size, at least 8 bytes; the walk stops at moov.
    for (uint64_t position = 0; !bFound && end - position >= kBoxHeaderSize;) {
        if (!ReadBox(position, end, pMovie)) return false;
        bFound = pMovie->type == FourCC("moov");
        position = pMovie->end;
    }
    return bFound;
}

bool Mp4SampleTableReader::WalkMovie(const Box& movie) {
    uint32_t nMovieTimescale = 0;
    Track video;
    bool bVideo = false;
    const bool bWalked = ForEachChild(movie, [&](const Box& box) {
        if (box.type == FourCC("mvhd")) {
            uint8_t head[24] = {};
            const size_t n = box.Size() < sizeof head ? size_t(box.Size()) : sizeof head;
            if (!ReadAt(box.payload, head, n) || !ReadTimescale(head, n, &nMovieTimescale)) return false;
        } else if (box.type == FourCC("trak") && !bVideo) {
            Track track;
            const TrackKind kind = ReadTrack(box, &track);
            if (kind == TrackKind::Bad) return false;
            if (kind == TrackKind::Video) {
                video = track;
                bVideo = true;
            }
        }
        return true;
    });
    // The movie header may follow the tracks: the frames are placed once the walk is over.
    return bWalked && bVideo && BuildFrames(video, nMovieTimescale);
}

Mp4SampleTableReader::TrackKind Mp4SampleTableReader::ReadTrack(const Box& trak, Track* pTrack) {
    Track& track = *pTrack;
    // Boxes inside a track are looked for on their usual paths only; anything else is stepped over.
    auto stbl = [&](const Box& box) {
        if (box.type == FourCC("stts")) track.stts = box;
        if (box.type == FourCC("ctts")) track.ctts = box;
        if (box.type == FourCC("stss")) track.stss = box;
        if (box.type == FourCC("stsz") || box.type == FourCC("stz2")) track.stsz = box;
        return true;
    };
    auto minf = [&](const Box& box) { return box.type != FourCC("stbl") || ForEachChild(box, stbl); };
    auto mdia = [&](const Box& box) {
        uint8_t head[24] = {};
        const size_t n = box.Size() < sizeof head ? size_t(box.Size()) : sizeof head;
        if (box.type == FourCC("mdhd")) return ReadAt(box.payload, head, n) && ReadTimescale(head, n, &track.timescale);
        if (box.type == FourCC("hdlr")) {
            // Version and flags, a reserved word, then the handler type.
            if (n < 12 || !ReadAt(box.payload, head, 12)) return false;
            track.handler = LoadBe32(head + 8);
            return true;
        }
        return box.type != FourCC("minf") || ForEachChild(box, minf);
    };
    auto edts = [&](const Box& box) { return box.type != FourCC("elst") || ReadEdits(box, &track); };
    const bool bWalked = ForEachChild(trak, [&](const Box& box) {
        if (box.type == FourCC("mdia")) return ForEachChild(box, mdia);
        if (box.type == FourCC("edts")) return ForEachChild(box, edts);
        return true;
    });
    if (!bWalked) return TrackKind::Bad;
    if (track.handler != FourCC("vide")) return TrackKind::Other;
    const bool bComplete = track.timescale != 0 && track.stts.end != 0 && track.stsz.end != 0;
    return bComplete ? TrackKind::Video : TrackKind::Bad;
}

bool Mp4SampleTableReader::ReadEdits(const Box& elst, Track* pTrack) {
    uint8_t head[kFullBoxHeadSize];
    if (elst.Size() < sizeof head || !ReadAt(elst.payload, head, sizeof head)) return false;
    const bool bLong = head[0] == 1;
    const size_t entrySize = bLong ? 20 : 12;
    const uint32_t nEntries = LoadBe32(head + 4);
    if (uint64_t(nEntries) * entrySize > elst.Size() - sizeof head) return false;
    uint64_t emptyDuration = 0;
    for (uint32_t i = 0; i < nEntries && i < kMaxEditsRead; ++i) {
        uint8_t entry[20];
        if (!ReadAt(elst.payload + sizeof head + uint64_t(i) * entrySize, entry, entrySize)) return false;
        const uint64_t duration = bLong ? LoadBe64(entry) : LoadBe32(entry);
        const int64_t mediaTime = bLong ? int64_t(LoadBe64(entry + 8)) : int32_t(LoadBe32(entry + 4));
        if (mediaTime == -1) {
            // An empty edit: nothing is shown for its duration.
            if (duration > uint64_t(kMaxMediaTime)) return false;
            emptyDuration += duration;
            continue;
        }
        if (mediaTime < 0 || mediaTime > kMaxMediaTime) return false;
        pTrack->mediaTime = mediaTime;
        pTrack->emptyDuration = emptyDuration;
        return true;
    }
    return true;
}

// Calls visit with each entry of a table (version and flags, an entry count, then the entries)
// until it says done; false when the entries do not fit in the box or visit finds one bad.
template <size_t EntrySize, typename Visit>
bool Mp4SampleTableReader::ForEachEntry(const Box& table, Visit visit) {
    uint8_t head[kFullBoxHeadSize];
    if (table.Size() < sizeof head || !ReadAt(table.payload, head, sizeof head)) return false;
    uint32_t nLeft = LoadBe32(head + 4);
    if (uint64_t(nLeft) * EntrySize > table.Size() - sizeof head) return false;
    std::vector<uint8_t> block(kEntriesPerBlock * EntrySize);
    uint64_t position = table.payload + sizeof head;
    while (nLeft > 0) {
        const size_t nEntries = nLeft < kEntriesPerBlock ? nLeft : kEntriesPerBlock;
        if (!ReadAt(position, block.data(), nEntries * EntrySize)) return false;
        for (size_t i = 0; i < nEntries; ++i) {
            const Entry result = visit(block.data() + i * EntrySize);
            if (result != Entry::Next) return result == Entry::Done;
        }
        nLeft -= uint32_t(nEntries);
        position += nEntries * EntrySize;
    }
    return true;
}

// The number of frames, from the sample size table, whose sizes must fit in the box and the
// file.
bool Mp4SampleTableReader::ReadSampleCount(const Track& track, uint32_t* pnCount) {
    const Box& box = track.stsz;
    uint8_t head[12];
    if (box.Size() < sizeof head || !ReadAt(box.payload, head, sizeof head)) return false;
    const uint32_t nCount = LoadBe32(head + 8);
    uint64_t tableBits = uint64_t(nCount) * 32;
    if (box.type == FourCC("stz2")) {
        tableBits = uint64_t(nCount) * head[7];  // 4, 8 or 16 bits an entry
    } else if (LoadBe32(head + 4) != 0) {
        // One size for all samples, and no table.
        if (uint64_t(nCount) * LoadBe32(head + 4) > m_source.Size()) return false;
        tableBits = 0;
    }
    if (tableBits > (box.Size() - sizeof head) * 8 || nCount == 0 || nCount > kMaxFrames) return false;
    *pnCount = nCount;
    return true;
}

// Decode time of each sample, in the track's timescale.
bool Mp4SampleTableReader::ReadDecodeTimes(const Box& stts, std::vector<int64_t>& times) {
    size_t nDone = 0;
    int64_t time = 0;
    const bool bRead = ForEachEntry<8>(stts, [&](const uint8_t* entry) {
        const uint32_t nSamples = LoadBe32(entry);
        const uint32_t delta = LoadBe32(entry + 4);
        for (uint32_t i = 0; i < nSamples && nDone < times.size(); ++i) {
            times[nDone++] = time;
            time += delta;
        }
        return nDone < times.size() ? Entry::Next : Entry::Done;
    });
    return bRead && nDone == times.size();
}

// Decode times become composition (presentation) times: the B-frames' reordering.
bool Mp4SampleTableReader::AddCompositionOffsets(const Box& ctts, std::vector<int64_t>& times) {
    size_t nDone = 0;
    const bool bRead = ForEachEntry<8>(ctts, [&](const uint8_t* entry) {
        const uint32_t nSamples = LoadBe32(entry);
        // Signed in version 1; writers store negative offsets in version 0 as well.
        const int32_t offset = int32_t(LoadBe32(entry + 4));
        for (uint32_t i = 0; i < nSamples && nDone < times.size(); ++i) times[nDone++] += offset;
        return nDone < times.size() ? Entry::Next : Entry::Done;
    });
    return bRead && nDone == times.size();
}

// Sample numbers from 1, strictly ascending, none beyond the last sample.
bool Mp4SampleTableReader::ReadSyncSamples(const Box& stss, std::vector<uint8_t>& keys) {
    uint32_t nPrevious = 0;
    return ForEachEntry<4>(stss, [&](const uint8_t* entry) {
        const uint32_t nSample = LoadBe32(entry);
        if (nSample <= nPrevious || nSample > keys.size()) return Entry::Bad;
        keys[nSample - 1] = 1;
        nPrevious = nSample;
        return Entry::Next;
    });
}

bool Mp4SampleTableReader::BuildFrames(const Track& track, uint32_t nMovieTimescale) {
    uint32_t nSamples = 0;
    if (!ReadSampleCount(track, &nSamples)) return false;
    std::vector<int64_t> times(nSamples);
    if (!ReadDecodeTimes(track.stts, times)) return false;
    if (track.ctts.end != 0 && !AddCompositionOffsets(track.ctts, times)) return false;
    // Without a sync sample table every sample is a key frame.
    std::vector<uint8_t> keys(nSamples, track.stss.end == 0 ? 1 : 0);
    if (track.stss.end != 0 && !ReadSyncSamples(track.stss, keys)) return false;
    int64_t emptyTime = 0;
    if (track.emptyDuration != 0 &&
        (nMovieTimescale == 0 || !ToHundredNs(int64_t(track.emptyDuration), nMovieTimescale, &emptyTime))) {
        return false;
    }

    std::vector<uint32_t> order(nSamples);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return times[a] < times[b]; });
    m_frameTimes.reserve(nSamples);
    for (uint32_t nSample : order) {
        int64_t time = 0;
        if (!ToHundredNs(times[nSample] - track.mediaTime, track.timescale, &time)) return false;
        // Before the edit's media time: never shown.
        if (time < 0) continue;
        if (keys[nSample]) m_keyFrames.push_back(uint32_t(m_frameTimes.size()));
        m_frameTimes.push_back(time + emptyTime);
    }
    return true;
}
