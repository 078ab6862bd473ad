// libFuzzer target for the MP4 sample-table reader: any input must end in true or false, within
// the input's bounds, with results that agree with each other.
#include <cstdlib>

#include "MemoryByteSource.h"
#include "snapshot/Mp4SampleTableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource source(data, size);
    Mp4SampleTableReader reader(source);
    if (!reader.Read()) {
        if (!reader.KeyFrames().empty() || reader.TotalFrames() != 0) std::abort();
        return 0;
    }
    // At least one frame, none before the timeline's start, in order; every key frame a frame.
    const std::vector<int64_t>& times = reader.FrameTimes();
    const std::vector<uint32_t>& keys = reader.KeyFrames();
    if (times.empty() || times.size() > Mp4SampleTableReader::kMaxFrames || times[0] < 0) std::abort();
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] < times[i - 1]) std::abort();
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] >= times.size() || (i > 0 && keys[i] <= keys[i - 1])) std::abort();
    }
    return 0;
}
