#include "H264PixelShape.h"

#include <vector>

#include "BitReader.h"
#include "ByteFields.h"
#include "CodedPixelShape.h"
#include "StartCodes.h"

namespace {

// Longer than any parameter set with both scaling matrices and its usability information.
const size_t kMaxUnitBytes = 1024;
const uint8_t kSpsType = 7;

// Pixel shapes by aspect_ratio_idc; 0 is unstated.
const uint32_t kSarByCode[][2] = {{0, 0},   {1, 1},    {12, 11}, {10, 11}, {16, 11}, {40, 33},
                                  {24, 11}, {20, 11},  {32, 11}, {80, 33}, {18, 11}, {15, 11},
                                  {64, 33}, {160, 99}, {4, 3},   {3, 2},   {2, 1}};

// Code 255: the extended shape.
const CodedPixelShape::Coding kCoding = {8, 255, 16, kSarByCode, sizeof(kSarByCode) / sizeof(kSarByCode[0])};

// The unit without the 0x03 a writer puts after two zeros.
std::vector<uint8_t> Unescaped(const uint8_t* p, size_t n) {
    std::vector<uint8_t> bytes;
    bytes.reserve(n);
    int nZeros = 0;
    for (size_t i = 0; i < n; ++i) {
        if (nZeros >= 2 && p[i] == 3) {
            nZeros = 0;
            continue;
        }
        nZeros = p[i] == 0 ? nZeros + 1 : 0;
        bytes.push_back(p[i]);
    }
    return bytes;
}

bool HasChromaFields(uint32_t profile) {
    switch (profile) {
        case 100:
        case 110:
        case 122:
        case 244:
        case 44:
        case 83:
        case 86:
        case 118:
        case 128:
        case 138:
        case 139:
        case 134:
        case 135:
            return true;
        default:
            return false;
    }
}

void SkipScalingList(BitReader& bits, int nSize) {
    int32_t last = 8, next = 8;
    for (int j = 0; j < nSize && !bits.Failed(); ++j) {
        if (next != 0) next = (last + bits.SignedGolomb() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

void SkipChromaFields(BitReader& bits) {
    const uint32_t chromaFormat = bits.UnsignedGolomb();
    if (chromaFormat == 3) bits.Skip(1);
    bits.UnsignedGolomb();  // bit depths
    bits.UnsignedGolomb();
    bits.Skip(1);
    if (!bits.Flag()) return;
    const int nLists = chromaFormat == 3 ? 12 : 8;
    for (int i = 0; i < nLists && !bits.Failed(); ++i) {
        if (bits.Flag()) SkipScalingList(bits, i < 6 ? 16 : 64);
    }
}

// Returns false for a set that is not understood.
bool SkipOrderFields(BitReader& bits) {
    bits.UnsignedGolomb();  // log2_max_frame_num_minus4
    const uint32_t orderType = bits.UnsignedGolomb();
    if (orderType == 0) {
        bits.UnsignedGolomb();
    } else if (orderType == 1) {
        bits.Skip(1);
        bits.SignedGolomb();
        bits.SignedGolomb();
        const uint32_t nCycle = bits.UnsignedGolomb();
        if (nCycle > 255) return false;
        for (uint32_t i = 0; i < nCycle && !bits.Failed(); ++i) bits.SignedGolomb();
    } else if (orderType != 2) {
        return false;
    }
    return !bits.Failed();
}

}  // namespace

DisplayShape H264PixelShape::FromUnit(const uint8_t* pUnit, size_t nUnit) {
    if (nUnit < 4 || (pUnit[0] & 0x1F) != kSpsType) return DisplayShape{};
    const std::vector<uint8_t> sps = Unescaped(pUnit + 1, nUnit - 1 < kMaxUnitBytes ? nUnit - 1 : kMaxUnitBytes);
    BitReader bits(sps.data(), sps.size());
    const uint32_t profile = bits.Bits(8);
    bits.Skip(16);          // constraint flags, level
    bits.UnsignedGolomb();  // seq_parameter_set_id
    if (HasChromaFields(profile)) SkipChromaFields(bits);
    if (!SkipOrderFields(bits)) return DisplayShape{};
    bits.UnsignedGolomb();  // max_num_ref_frames
    bits.Skip(1);
    bits.UnsignedGolomb();  // picture size in macroblocks
    bits.UnsignedGolomb();
    if (!bits.Flag()) bits.Skip(1);  // frame_mbs_only_flag, mb_adaptive_frame_field_flag
    bits.Skip(1);
    if (bits.Flag()) {
        for (int i = 0; i < 4; ++i) bits.UnsignedGolomb();  // cropping
    }
    if (!bits.Flag() || !bits.Flag()) return DisplayShape{};  // usability information, its ratio
    return CodedPixelShape::Read(bits, kCoding);
}

DisplayShape H264PixelShape::FromStartCodes(const uint8_t* pBytes, size_t nBytes) {
    for (StartCodes units(pBytes, nBytes); units.Next();) {
        if ((units.Unit()[0] & 0x1F) == kSpsType) return FromUnit(units.Unit(), units.UnitSize());
    }
    return DisplayShape{};
}

// configurationVersion, profile, compatibility, level, length size, then the count of parameter
// sets in the low five bits and each set after its 16-bit length.
DisplayShape H264PixelShape::FromConfigRecord(const uint8_t* pBytes, size_t nBytes) {
    if (nBytes < 8 || pBytes[0] != 1 || (pBytes[5] & 0x1F) == 0) return DisplayShape{};
    const size_t nUnit = Be16(pBytes + 6);
    if (nUnit > nBytes - 8) return DisplayShape{};
    return FromUnit(pBytes + 8, nUnit);
}
