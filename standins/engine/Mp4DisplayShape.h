// The display shape an MP4 or QuickTime file states for its first video track, in the track's
// sample entry: its pixel aspect box ("pasp") if it has one, else the stream configuration's
// (an H.264 parameter set in "avcC", an MPEG-4 layer header in "esds"). The boxes are walked
// through the source wherever the movie box lies; only the sample descriptions are read whole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "DisplayShape.h"
#include "ByteSource.h"

class Mp4DisplayShape {
public:
    explicit Mp4DisplayShape(ByteSource& source) : m_source(source) {}

    // True when the bytes begin as an MP4 or QuickTime file does.
    static bool IsMp4Start(const uint8_t* pBytes, size_t nBytes);
    DisplayShape Read();

private:
    struct Box {
        uint64_t payload = 0;  // where its contents begin
        uint64_t end = 0;
    };
    // The first box of this type from position on, up to end; false when there is none.
    bool Find(uint64_t position, uint64_t end, const char* pszType, Box* pBox);
    bool IsVideoTrack(const Box& track);
    DisplayShape FromTrack(const Box& track);
    static DisplayShape FromSampleEntry(const uint8_t* pEntry, size_t nEntry);

    ByteSource& m_source;
};
