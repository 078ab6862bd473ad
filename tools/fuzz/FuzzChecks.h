// What every reader's results must hold, whatever the input: checks that abort the fuzz run.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

// True when the read succeeded; a failed one must leave nothing behind.
template <typename Reader>
bool ReadChecked(Reader& reader) {
    if (reader.Read()) return true;
    if (!reader.KeyFrames().empty() || reader.TotalFrames() != 0) std::abort();
    return false;
}

// Key frames are frames, in strictly ascending order.
inline void CheckKeyFrames(const std::vector<uint32_t>& keyFrames, uint64_t nFrames) {
    for (size_t i = 0; i < keyFrames.size(); ++i) {
        if (keyFrames[i] >= nFrames || (i > 0 && keyFrames[i] <= keyFrames[i - 1])) std::abort();
    }
}
