/*
 * Finds a codec's kind by its four-character code and passes the stream's bytes to the reader for
 * that kind. An unknown code gives Other, for which the shape is a default DisplayShape.
 */
#include "StreamCodec.h"

#include <cctype>
#include <cstring>

#include "DvFrameShape.h"
#include "H264PixelShape.h"
#include "Mpeg4PixelShape.h"

namespace {

struct Code {
    const char* pszFourCc;
    StreamCodec::Kind kind;
};
// Codes must be in capitals here, as the lookup raises only its input: "xvid" becomes "XVID" and
// gives Mpeg4.
const Code kCodes[] = {
    {"DVSD", StreamCodec::Dv},    {"DV25", StreamCodec::Dv},    {"DVSL", StreamCodec::Dv},
    {"DVHD", StreamCodec::Dv},    {"DV50", StreamCodec::Dv},    {"CDVC", StreamCodec::Dv},
    {"H264", StreamCodec::H264},  {"X264", StreamCodec::H264},  {"AVC1", StreamCodec::H264},
    {"DAVC", StreamCodec::H264},  {"FMP4", StreamCodec::Mpeg4}, {"XVID", StreamCodec::Mpeg4},
    {"DIVX", StreamCodec::Mpeg4}, {"DX50", StreamCodec::Mpeg4}, {"MP4V", StreamCodec::Mpeg4},
    {"M4S2", StreamCodec::Mpeg4}, {"3IV2", StreamCodec::Mpeg4},
};

}  // namespace

// Reads exactly four bytes, which need no terminating zero. They are unsigned, as toupper requires
// of its argument.
StreamCodec::Kind StreamCodec::FromFourCc(const uint8_t* pFourCc) {
    char upper[4];
    for (int i = 0; i < 4; ++i) upper[i] = char(std::toupper(pFourCc[i]));
    for (const Code& code : kCodes) {
        if (std::memcmp(upper, code.pszFourCc, 4) == 0) return code.kind;
    }
    return Other;
}

DisplayShape StreamCodec::FromStreamBytes(Kind kind, const uint8_t* pBytes, size_t nBytes) {
    switch (kind) {
        case Dv:
            return DvFrameShape::FromFrame(pBytes, nBytes);
        case H264:
            return H264PixelShape::FromStartCodes(pBytes, nBytes);
        case Mpeg4:
            return Mpeg4PixelShape::FromStartCodes(pBytes, nBytes);
        default:
            return DisplayShape{};
    }
}
