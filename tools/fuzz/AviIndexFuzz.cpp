// libFuzzer target for the AVI index reader: any input must end in true or false, within the
// input's bounds, with results that agree with each other.
#include <cstdlib>

#include "MemoryByteSource.h"
#include "snapshot/AviIndexReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource source(data, size);
    AviIndexReader reader(source);
    if (!reader.Read()) {
        if (!reader.KeyFrames().empty() || reader.TotalFrames() != 0) std::abort();
        return 0;
    }
    // Every key frame is a counted frame, in ascending order; 16 bytes per index entry at most.
    const std::vector<uint32_t>& keys = reader.KeyFrames();
    if (keys.size() > reader.TotalFrames() || uint64_t(reader.TotalFrames()) * 16 > size) std::abort();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] >= reader.TotalFrames() || (i > 0 && keys[i] <= keys[i - 1])) std::abort();
    }
    return 0;
}
