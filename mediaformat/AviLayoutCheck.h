// A cheap look at an AVI file's chunk layout before the platform gets it: the platform's graph
// building does not come back for minutes on a header followed by a gigabyte of zeros, on a
// "movi" list that runs on in zeros, or on a header list of gigabytes, and nothing stops it
// meanwhile. Files that are no AVI pass untouched. Chunk headers are read a small block at a
// time: a block covers many short entries.
#pragma once
#include <atomic>
#include <cstdint>

#include "ByteBlockReader.h"
#include "ByteSource.h"

class AviLayoutCheck {
public:
    // pAbort, when given, is looked at before every block read: once it is set the check ends
    // with false.
    explicit AviLayoutCheck(ByteSource& source, const std::atomic<bool>* pAbort = nullptr);

    // False when the file is an AVI whose top-level chunks or "movi" entries are not named chunks
    // that fit in the file and their list, or that has more of them than any real file, or a list
    // other than "movi" larger than any real one (16 MB), or when the check was aborted. Zeros in
    // place of the next top-level chunk end the file well after its index (one with entries,
    // right after the movie list), or within its last 16 KB.
    bool LooksPlayable();

private:
    struct Chunk {
        char id[4];
        uint32_t size;
    };
    bool ReadChunk(uint64_t position, Chunk& chunk);
    bool ReadFourCC(uint64_t position, char (&id)[4]);
    bool FitsAt(uint64_t position, const Chunk& chunk) const;
    bool IsMovieList(const Chunk& chunk, uint64_t data);
    // An index whose first entry names a chunk.
    bool HasNamedEntry(uint64_t data, const Chunk& index);
    bool MovieEntriesAreNamed(uint64_t position, uint64_t end);

    ByteSource& m_source;
    ByteBlockReader m_blocks;
};
