#include "AviIndexReader.h"

#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kIndexEntrySize = 16;
constexpr uint32_t kKeyFrameFlag = 0x10;  // AVIIF_KEYFRAME
// The index is read in blocks so that no size in the file decides how much memory is taken.
constexpr size_t kEntriesPerBlock = 4096;
// Chunk headers are read a block at a time: a run of empty chunks costs one read per 131,072 of
// them. Smaller reads cost the platform more per byte than the walk itself (64 KB blocks took
// 40 times as long over zeros as 1 MB blocks).
constexpr size_t kWalkBlockSize = 1024 * 1024;
// The part of the header list that is looked at: the main header and the stream lists come
// first, well inside it.
constexpr size_t kHeaderListLimit = 64 * 1024;

uint32_t LoadLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool IsFourCC(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool IsVideoEntry(const uint8_t* entry) {
    return (entry[2] == 'd' && entry[3] == 'b') || (entry[2] == 'd' && entry[3] == 'c');
}

// Calls visit(id, data, size) for each chunk of a chunk list, as far as its chunks fit in it.
template <typename Visit>
void ForEachChunk(const uint8_t* list, size_t size, Visit visit) {
    size_t at = 0;
    while (size - at >= kChunkHeaderSize) {
        const uint32_t chunkSize = LoadLe32(list + at + 4);
        const size_t data = at + kChunkHeaderSize;
        if (chunkSize > size - data) return;
        visit(list + at, list + data, size_t(chunkSize));
        at = data + chunkSize + (chunkSize & 1);
        if (at > size) return;
    }
}

}  // namespace

AviIndexReader::AviIndexReader(ByteSource& source, const std::atomic<bool>* pAbort)
    : m_source(source), m_blocks(source, kWalkBlockSize, pAbort) {}

bool AviIndexReader::Read() {
    Clear();
    m_blocks.Forget();
    if (WalkChunks()) return true;
    Clear();
    return false;
}

void AviIndexReader::Clear() {
    m_keyFrames.clear();
    m_totalFrames = 0;
    m_microSecPerFrame = 0;
    m_videoRate = 0;
    m_videoScale = 0;
    m_videoCompression = 0;
}

bool AviIndexReader::WalkChunks() {
    const uint8_t* header = m_blocks.At(0, kFileHeaderSize);
    if (!header || !IsFourCC(header + 8, "AVI ")) return false;

    const uint64_t fileSize = m_source.Size();
    uint64_t position = kFileHeaderSize;
    for (;;) {
        const uint8_t* chunk = m_blocks.At(position, kChunkHeaderSize);
        if (!chunk) return false;
        const uint32_t size = LoadLe32(chunk + 4);
        const uint64_t data = position + kChunkHeaderSize;
        if (data > fileSize || size > fileSize - data) return false;
        if (IsFourCC(chunk, "idx1")) return ReadIndex(data, size);
        if (IsFourCC(chunk, "LIST")) ReadHeaderList(data, size);
        if (size == 0 && LoadLe32(chunk) == 0) {
            position = AfterEmptyChunks(position);
            continue;
        }
        // 64-bit arithmetic: a size near 4 GB plus its pad byte neither wraps nor moves backwards.
        position = data + size + (size & 1);
    }
}

// Zero bytes read as empty chunks without an id, eight bytes each: a run of them is stepped over
// in the block at once, not chunk by chunk through the walk.
uint64_t AviIndexReader::AfterEmptyChunks(uint64_t position) const {
    static const uint8_t kEmpty[kChunkHeaderSize] = {};
    size_t nHeld = 0;
    const uint8_t* pHeld = m_blocks.Held(position, &nHeld);
    size_t offset = 0;
    while (offset + kChunkHeaderSize <= nHeld && std::memcmp(pHeld + offset, kEmpty, kChunkHeaderSize) == 0) {
        offset += kChunkHeaderSize;
    }
    return position + offset;
}

void AviIndexReader::ReadHeaderList(uint64_t listData, uint32_t listSize) {
    // The movie list is passed over after its type, without reading into it.
    const uint8_t* type = listSize >= 4 ? m_blocks.At(listData, 4) : nullptr;
    if (!type || !IsFourCC(type, "hdrl")) return;
    const size_t size = listSize < kHeaderListLimit ? listSize : kHeaderListLimit;
    const uint8_t* list = m_blocks.At(listData, size);
    if (!list) return;
    ForEachChunk(list + 4, size - 4, [&](const uint8_t* id, const uint8_t* data, size_t dataSize) {
        if (IsFourCC(id, "avih") && dataSize >= 4) m_microSecPerFrame = LoadLe32(data);
        if (IsFourCC(id, "LIST") && dataSize >= 4 && IsFourCC(data, "strl") && !m_videoRate)
            ReadStreamList(data + 4, dataSize - 4);
    });
}

// A video stream's frame rate and compression; other streams are passed over.
void AviIndexReader::ReadStreamList(const uint8_t* list, size_t size) {
    // strh: type, handler, flags, priority and language, initial frames, then scale and rate.
    constexpr size_t kScaleAt = 20, kRateAt = 24;
    // strf of a video stream: a BITMAPINFOHEADER, its compression after size, width, height,
    // planes and bit count.
    constexpr size_t kCompressionAt = 16;
    bool bVideo = false;
    uint32_t rate = 0, scale = 0, compression = 0;
    ForEachChunk(list, size, [&](const uint8_t* id, const uint8_t* data, size_t dataSize) {
        if (IsFourCC(id, "strh") && dataSize >= kRateAt + 4 && IsFourCC(data, "vids")) {
            bVideo = true;
            scale = LoadLe32(data + kScaleAt);
            rate = LoadLe32(data + kRateAt);
        }
        if (IsFourCC(id, "strf") && dataSize >= kCompressionAt + 4) compression = LoadLe32(data + kCompressionAt);
    });
    if (!bVideo || rate == 0 || scale == 0) return;
    m_videoRate = rate;
    m_videoScale = scale;
    m_videoCompression = compression;
}

bool AviIndexReader::ReadIndex(uint64_t data, uint32_t size) {
    if (!m_source.Seek(data)) return false;
    std::vector<uint8_t> block(kEntriesPerBlock * kIndexEntrySize);
    uint32_t entriesLeft = size / kIndexEntrySize;
    uint32_t frame = 0;
    while (entriesLeft > 0) {
        if (m_blocks.Aborted()) return false;
        const size_t entries = entriesLeft < kEntriesPerBlock ? entriesLeft : kEntriesPerBlock;
        const size_t bytes = entries * kIndexEntrySize;
        if (m_source.Read(block.data(), bytes) != bytes) return false;
        for (size_t i = 0; i < entries; ++i) {
            const uint8_t* entry = block.data() + i * kIndexEntrySize;
            if (!IsVideoEntry(entry)) continue;
            if (LoadLe32(entry + 4) & kKeyFrameFlag) m_keyFrames.push_back(frame);
            ++frame;
        }
        entriesLeft -= uint32_t(entries);
    }
    m_keyFrames.shrink_to_fit();
    m_totalFrames = frame;
    return true;
}
