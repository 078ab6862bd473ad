// libFuzzer target for the MP4 sample-table reader: any input must end in true or false, within
// the input's bounds, with results that agree with each other.
#include <cstdlib>

#include "FuzzChecks.h"
#include "MemoryByteSource.h"
#include "Mp4SampleTableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryByteSource source(data, size);
    Mp4SampleTableReader reader(source);
    if (!ReadChecked(reader)) return 0;
    // At least one frame, none before the timeline's start, in order.
    const std::vector<int64_t>& times = reader.FrameTimes();
    if (times.empty() || times.size() > Mp4SampleTableReader::kMaxFrames || times[0] < 0) std::abort();
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] < times[i - 1]) std::abort();
    }
    CheckKeyFrames(reader.KeyFrames(), times.size());
    return 0;
}
