#include "DvFrameShape.h"

namespace {

const size_t kBlockBytes = 80;
// The three video auxiliary blocks of the first sequence follow its header and two subcode
// blocks; each holds fifteen 5-byte packs after its 3-byte block id.
const size_t kFirstAuxBlock = 3;
const size_t kAuxBlocks = 3;
const size_t kPacksPerBlock = 15;
const size_t kPackBytes = 5;
const uint8_t kSourceControlPack = 0x61;
const uint8_t kHeaderSection = 0, kAuxSection = 2;

uint8_t Section(const uint8_t* pBlock) { return pBlock[0] >> 5; }

// Display select 2 is 16:9; 7 is 16:9 too where the application id says plain consumer DV.
DisplayShape FromPack(const uint8_t* pPack, uint8_t applicationId) {
    const uint8_t display = pPack[2] & 0x07;
    const bool bWide = display == 2 || (display == 7 && applicationId == 0);
    return bWide ? DisplayShape::Picture(16, 9) : DisplayShape::Picture(4, 3);
}

}  // namespace

bool DvFrameShape::IsFrameStart(const uint8_t* pBytes, size_t nBytes) {
    return nBytes >= kBlockBytes && Section(pBytes) == kHeaderSection && pBytes[1] == 0x07 && pBytes[2] == 0x00;
}

DisplayShape DvFrameShape::FromFrame(const uint8_t* pFrame, size_t nBytes) {
    if (!IsFrameStart(pFrame, nBytes) || nBytes < kBlockBytes * (kFirstAuxBlock + kAuxBlocks)) return DisplayShape{};
    const uint8_t applicationId = pFrame[4] & 0x07;
    for (size_t b = kFirstAuxBlock; b < kFirstAuxBlock + kAuxBlocks; ++b) {
        const uint8_t* pBlock = pFrame + b * kBlockBytes;
        if (Section(pBlock) != kAuxSection) return DisplayShape{};
        for (size_t k = 0; k < kPacksPerBlock; ++k) {
            const uint8_t* pPack = pBlock + 3 + k * kPackBytes;
            if (pPack[0] == kSourceControlPack) return FromPack(pPack, applicationId);
        }
    }
    return DisplayShape{};
}
