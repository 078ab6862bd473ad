#include "AviDisplayShape.h"

#include <vector>

#include "ByteFields.h"

namespace {

// More chunks than the headers of any real AVI hold before its frames, and than come before a
// stream's first frame.
const int kMaxChunks = 256;
const int kMaxFrameChunks = 64;
// The start of a frame: enough for a DV frame's first sequence or an H.264 key frame's
// parameter sets.
const size_t kFrameBytes = 16 * 1024;
const size_t kBitmapHeaderBytes = 40;

// "NNdc" and "NNdb" for a video stream, "NN__" for an interleaved DV stream.
bool IsFrameChunk(const uint8_t* pId, int nStream) {
    return pId[0] == '0' + nStream / 10 && pId[1] == '0' + nStream % 10 && (pId[2] == 'd' || pId[2] == '_');
}

}  // namespace

DisplayShape AviDisplayShape::Read() {
    ReadHeaders();
    if (m_properties.IsKnown()) return m_properties;
    DisplayShape shape = StreamCodec::FromStreamBytes(m_codec, m_pFormatExtra, m_nFormatExtra);
    return shape.IsKnown() ? shape : FromFirstFrame();
}

void AviDisplayShape::ReadHeaders() {
    size_t position = 12;
    for (int n = 0; n < kMaxChunks && position + 8 <= m_nHead; ++n) {
        const uint8_t* pChunk = m_pHead + position;
        const uint32_t size = Le32(pChunk + 4);
        if (IsFourCc(pChunk, "LIST") && position + 12 <= m_nHead) {
            if (IsFourCc(pChunk + 8, "movi")) {
                m_nFramesAt = position + 12;
                return;
            }
            if (IsFourCc(pChunk + 8, "strl")) ++m_nStreams;
            if (IsFourCc(pChunk + 8, "hdrl") || IsFourCc(pChunk + 8, "strl")) {
                position += 12;  // into the list
                continue;
            }
        }
        if (size > m_nHead - position - 8) return;
        ReadStreamChunk(pChunk, size);
        position += 8 + size + (size & 1);
    }
}

// Only the first video stream's chunks count; chunks come whole (checked by the caller).
// VideoPropHeader: the frame aspect ratio is its sixth DWORD, x in the high word, y in the low.
void AviDisplayShape::ReadStreamChunk(const uint8_t* pChunk, uint32_t size) {
    const uint8_t* pData = pChunk + 8;
    const int nStream = m_nStreams - 1;
    if (IsFourCc(pChunk, "strh") && size >= 8 && m_nVideoStream < 0 &&
        (IsFourCc(pData, "vids") || IsFourCc(pData, "iavs"))) {
        m_nVideoStream = nStream;
        m_codec = IsFourCc(pData, "iavs") ? StreamCodec::Dv : StreamCodec::FromFourCc(pData + 4);
    } else if (nStream != m_nVideoStream || nStream < 0) {
        return;
    } else if (IsFourCc(pChunk, "strf") && size >= kBitmapHeaderBytes && Le32(pData) == kBitmapHeaderBytes) {
        // The compression names the codec where the stream header's handler does not.
        if (m_codec == StreamCodec::Other) m_codec = StreamCodec::FromFourCc(pData + 16);
        m_pFormatExtra = pData + kBitmapHeaderBytes;
        m_nFormatExtra = size - kBitmapHeaderBytes;
    } else if (IsFourCc(pChunk, "vprp") && size >= 24) {
        const uint32_t ratio = Le32(pData + 20);
        m_properties = DisplayShape::Picture(ratio >> 16, ratio & 0xFFFF);
    }
}

// The stream's first chunk in the movie list, stepping into "rec " lists and over other streams.
DisplayShape AviDisplayShape::FromFirstFrame() {
    if (m_nFramesAt == 0 || m_nVideoStream < 0 || m_nVideoStream > 99 || m_codec == StreamCodec::Other)
        return DisplayShape{};
    uint64_t position = m_nFramesAt;
    for (int n = 0; n < kMaxFrameChunks; ++n) {
        const std::vector<uint8_t> header = ReadBytesAt(m_source, position, 12);
        if (header.size() < 8) break;
        const uint32_t size = Le32(header.data() + 4);
        if (IsFourCc(header.data(), "LIST")) {
            position += 12;
            continue;
        }
        if (IsFrameChunk(header.data(), m_nVideoStream) && size > 0) {
            const std::vector<uint8_t> frame =
                ReadBytesAt(m_source, position + 8, size < kFrameBytes ? size : kFrameBytes);
            return StreamCodec::FromStreamBytes(m_codec, frame.data(), frame.size());
        }
        position += 8 + uint64_t(size) + (size & 1);
    }
    return DisplayShape{};
}
