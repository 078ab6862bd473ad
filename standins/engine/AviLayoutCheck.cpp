#include "AviLayoutCheck.h"

#include <cstring>

namespace {

constexpr uint64_t kChunkHeaderSize = 8;
constexpr uint64_t kFileHeaderSize = 12;
// Real files have a handful (headers, padding, movie data, index, extension lists); a file of
// countless tiny chunks would make the walk itself slow.
constexpr int kMaxTopLevelChunks = 4096;
// Frames, audio blocks and index parts of the movie list: over a day of video at 25 frames a
// second with sound.
constexpr int kMaxMovieEntries = 4 * 1024 * 1024;

bool IsNamed(const char (&id)[4]) {
    for (char c : id)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

bool Is(const char (&id)[4], const char* name) { return std::memcmp(id, name, 4) == 0; }

}  // namespace

bool AviLayoutCheck::LooksPlayable() {
    char form[4];
    Chunk riff;
    if (!ReadChunk(0, riff) || !Is(riff.id, "RIFF") || !ReadFourCC(8, form) || !Is(form, "AVI ")) return true;

    const uint64_t fileSize = m_source.Size();
    uint64_t position = kFileHeaderSize;
    for (int n = 0; position + kChunkHeaderSize <= fileSize; ++n) {
        Chunk chunk;
        if (n == kMaxTopLevelChunks || !ReadChunk(position, chunk) || !IsNamed(chunk.id)) return false;
        const uint64_t data = position + kChunkHeaderSize;
        // Extension parts ("RIFF" "AVIX") follow the first one: their chunks are walked in turn.
        if (Is(chunk.id, "RIFF")) {
            position = data + 4;
            continue;
        }
        // A recording cut short ends inside its movie list: only that list may run past the end.
        if (IsMovieList(chunk, data)) {
            const uint64_t end = FitsAt(data, chunk) ? data + chunk.size : fileSize;
            if (!MovieEntriesAreNamed(data + 4, end)) return false;
        } else if (!FitsAt(data, chunk)) {
            return false;
        }
        position = data + chunk.size + (chunk.size & 1);
    }
    return true;
}

bool AviLayoutCheck::ReadChunk(uint64_t position, Chunk& chunk) {
    uint8_t header[kChunkHeaderSize];
    if (!m_source.Seek(position) || m_source.Read(header, sizeof(header)) != sizeof(header)) return false;
    std::memcpy(chunk.id, header, 4);
    chunk.size = uint32_t(header[4]) | uint32_t(header[5]) << 8 | uint32_t(header[6]) << 16 | uint32_t(header[7]) << 24;
    return true;
}

bool AviLayoutCheck::IsMovieList(const Chunk& chunk, uint64_t data) {
    char listType[4];
    return Is(chunk.id, "LIST") && chunk.size >= 4 && ReadFourCC(data, listType) && Is(listType, "movi");
}

bool AviLayoutCheck::ReadFourCC(uint64_t position, char (&id)[4]) {
    return m_source.Seek(position) && m_source.Read(id, sizeof(id)) == sizeof(id);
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
