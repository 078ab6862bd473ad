// The display shape an AVI states for its first video stream: its video properties chunk
// ("vprp") if it has one, else what the stream's own headers state, in its format's extra bytes
// or its first frame (DV's auxiliary data, an H.264 parameter set, an MPEG-4 layer header).
#pragma once
#include <cstddef>
#include <cstdint>

#include "DisplayShape.h"
#include "StreamCodec.h"
#include "ByteSource.h"

class AviDisplayShape {
public:
    // head: the file's first bytes, from its RIFF header on; the first frame is read from source.
    AviDisplayShape(ByteSource& source, const uint8_t* pHead, size_t nHead)
        : m_source(source), m_pHead(pHead), m_nHead(nHead) {}

    DisplayShape Read();

private:
    // Walks the chunks after the RIFF header, into the "hdrl" and "strl" lists, up to the frames.
    void ReadHeaders();
    void ReadStreamChunk(const uint8_t* pChunk, uint32_t size);
    DisplayShape FromFirstFrame();

    ByteSource& m_source;
    const uint8_t* m_pHead;
    size_t m_nHead;

    int m_nStreams = 0;  // stream header lists seen so far
    int m_nVideoStream = -1;
    StreamCodec::Kind m_codec = StreamCodec::Other;
    DisplayShape m_properties;
    const uint8_t* m_pFormatExtra = nullptr;  // within the head
    size_t m_nFormatExtra = 0;
    uint64_t m_nFramesAt = 0;  // the movie list's first chunk; 0: not reached
};
