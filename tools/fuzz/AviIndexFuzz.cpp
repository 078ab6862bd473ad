// libFuzzer target for the AVI index reader: any input must end in true or false, within the
// input's bounds, with results that agree with each other.
#include <cstdlib>

#include "FuzzChecks.h"
#include "MemoryByteSource.h"
#include "AviIndexReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource source(data, size);
    AviIndexReader reader(source);
    if (!ReadChecked(reader)) return 0;
    // 16 bytes per index entry at most.
    if (uint64_t(reader.TotalFrames()) * 16 > size) std::abort();
    CheckKeyFrames(reader.KeyFrames(), reader.TotalFrames());
    return 0;
}
