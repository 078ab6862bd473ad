/*
 * Chooses a container's reader by the file's first bytes and returns what that reader finds. The
 * AVI and MP4 readers also get the source, to read beyond the head; the others work from the head
 * alone. MPEG comes last because it has no start test here and takes whatever the others did not
 * claim.
 */
#include "DisplayRatio.h"

#include <vector>

#include "AviDisplayShape.h"
#include "ByteFields.h"
#include "DvFrameShape.h"
#include "MatroskaDisplayShape.h"
#include "Mp4DisplayShape.h"
#include "MpegSequenceShape.h"

namespace {

const size_t kHeadBytes = 64 * 1024;

}  // namespace

DisplayShape DisplayRatio::Read(ByteSource& source) {
    std::vector<uint8_t> head(kHeadBytes);
    if (!source.Seek(0)) return DisplayShape{};
    // A short file shrinks the head to the bytes really read.
    head.resize(source.Read(head.data(), head.size()));
    const uint8_t* pHead = head.data();
    const size_t nHead = head.size();
    if (nHead >= 12 && IsFourCc(pHead, "RIFF") && IsFourCc(pHead + 8, "AVI ")) {
        return AviDisplayShape(source, pHead, nHead).Read();
    }
    if (Mp4DisplayShape::IsMp4Start(pHead, nHead)) return Mp4DisplayShape(source).Read();
    if (MatroskaDisplayShape::IsMatroskaStart(pHead, nHead)) return MatroskaDisplayShape::FromHead(pHead, nHead);
    if (DvFrameShape::IsFrameStart(pHead, nHead)) return DvFrameShape::FromFrame(pHead, nHead);
    return MpegSequenceShape::FromBytes(pHead, nHead);
}
