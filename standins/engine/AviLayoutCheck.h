// A cheap look at an AVI file's chunk layout before the platform gets it: the platform's graph
// building does not come back for minutes on a header followed by a gigabyte of zeros, or on a
// "movi" list that runs on in zeros. Files that are no AVI pass untouched.
#pragma once
#include <cstdint>

#include "snapshot/ByteSource.h"

class AviLayoutCheck {
public:
    explicit AviLayoutCheck(ByteSource& source) : m_source(source) {}

    // False when the file is an AVI whose top-level chunks or "movi" entries are not named chunks
    // that fit in the file and their list, or that has more of them than any real file.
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
    bool MovieEntriesAreNamed(uint64_t position, uint64_t end);

    ByteSource& m_source;
};
