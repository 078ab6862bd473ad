#include "AviLayoutCheck.h"

#include <cstring>

namespace {

constexpr uint64_t kChunkHeaderSize = 8;
constexpr uint64_t kFileHeaderSize = 12;
constexpr uint32_t kIndexEntrySize = 16;
// Real files have a handful (headers, padding, movie data, index, extension lists); a file of
// countless tiny chunks would make the walk itself slow.
constexpr int kMaxTopLevelChunks = 4096;
// Frames, audio blocks and index parts of the movie list: over a day of video at 25 frames a
// second with sound.
constexpr int kMaxMovieEntries = 4 * 1024 * 1024;
// A page: many audio blocks and small frames to a read, and no more than a page read at each
// large frame (a larger block would read most of a file of large frames).
constexpr size_t kBlockSize = 4096;
// The header list and the tags' list are read whole by the platform's graph building: 256 MB of
// them cost it a second, 2 GB do not come back. Real ones hold a few kilobytes.
constexpr uint32_t kMaxListSize = 16 * 1024 * 1024;
// Zeros where a chunk should start end a file well once it has its index: the platform reads the
// index and leaves the rest alone (a gigabyte of them costs it nothing). Without one it walks them
// eight bytes at a time, about 0.2 ms a step: this many add under half a second, a megabyte
// takes it minutes.
constexpr uint64_t kHarmlessTail = 16 * 1024;

bool IsNamed(const char (&id)[4]) {
    for (char c : id)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

bool Is(const char (&id)[4], const char* name) { return std::memcmp(id, name, 4) == 0; }

// A chunk header of eight zero bytes.
bool IsZeros(const char (&id)[4], uint32_t size) { return size == 0 && std::memcmp(id, "\0\0\0\0", 4) == 0; }

}  // namespace

AviLayoutCheck::AviLayoutCheck(ByteSource& source, const std::atomic<bool>* pAbort)
    : m_source(source), m_blocks(source, kBlockSize, pAbort) {}

bool AviLayoutCheck::LooksPlayable() {
    char form[4];
    Chunk riff;
    if (!ReadChunk(0, riff) || !Is(riff.id, "RIFF") || !ReadFourCC(8, form) || !Is(form, "AVI "))
        return !m_blocks.Aborted();

    const uint64_t fileSize = m_source.Size();
    uint64_t position = kFileHeaderSize;
    bool bIndexed = false;
    bool bAfterMovieList = false;
    for (int n = 0; position + kChunkHeaderSize <= fileSize; ++n) {
        Chunk chunk;
        if (n == kMaxTopLevelChunks || !ReadChunk(position, chunk)) return false;
        if (!IsNamed(chunk.id))
            return IsZeros(chunk.id, chunk.size) && (bIndexed || fileSize - position <= kHarmlessTail);
        const uint64_t data = position + kChunkHeaderSize;
        // Extension parts ("RIFF" "AVIX") follow the first one: their chunks are walked in turn.
        if (Is(chunk.id, "RIFF")) {
            position = data + 4;
            bAfterMovieList = false;
            continue;
        }
        // A recording cut short ends inside its movie list: only that list may run past the end.
        const bool bMovieList = IsMovieList(chunk, data);
        if (bMovieList) {
            const uint64_t end = FitsAt(data, chunk) ? data + chunk.size : fileSize;
            if (!MovieEntriesAreNamed(data + 4, end)) return false;
        } else if (!FitsAt(data, chunk) || (Is(chunk.id, "LIST") && chunk.size > kMaxListSize)) {
            return false;
        }
        // The platform looks for the index only right after the movie list; without one there, or
        // with one that holds no entry, it walks the whole file a chunk at a time, zeros included.
        bIndexed = bIndexed || (bAfterMovieList && Is(chunk.id, "idx1") && HasNamedEntry(data, chunk));
        bAfterMovieList = bMovieList;
        position = data + chunk.size + (chunk.size & 1);
    }
    return true;
}

bool AviLayoutCheck::ReadChunk(uint64_t position, Chunk& chunk) {
    const uint8_t* header = m_blocks.At(position, kChunkHeaderSize);
    if (!header) return false;
    std::memcpy(chunk.id, header, 4);
    chunk.size = uint32_t(header[4]) | uint32_t(header[5]) << 8 | uint32_t(header[6]) << 16 | uint32_t(header[7]) << 24;
    return true;
}

bool AviLayoutCheck::IsMovieList(const Chunk& chunk, uint64_t data) {
    char listType[4];
    return Is(chunk.id, "LIST") && chunk.size >= 4 && ReadFourCC(data, listType) && Is(listType, "movi");
}

bool AviLayoutCheck::HasNamedEntry(uint64_t data, const Chunk& index) {
    char id[4];
    return index.size >= kIndexEntrySize && ReadFourCC(data, id) && IsNamed(id);
}

bool AviLayoutCheck::ReadFourCC(uint64_t position, char (&id)[4]) {
    const uint8_t* p = m_blocks.At(position, sizeof(id));
    if (p) std::memcpy(id, p, sizeof(id));
    return p != nullptr;
}

bool AviLayoutCheck::FitsAt(uint64_t data, const Chunk& chunk) const { return chunk.size <= m_source.Size() - data; }

// Every entry of the movie list named and inside the list: a run of zeros is no entry.
bool AviLayoutCheck::MovieEntriesAreNamed(uint64_t position, uint64_t end) {
    for (int n = 0; position + kChunkHeaderSize <= end; ++n) {
        Chunk entry;
        if (n == kMaxMovieEntries || !ReadChunk(position, entry) || !IsNamed(entry.id)) return false;
        const uint64_t data = position + kChunkHeaderSize;
        // The last entry of a recording cut short may lack its end; no entry runs past its list.
        if (entry.size > end - data) return end == m_source.Size();
        position = data + entry.size + (entry.size & 1);
    }
    return true;
}
