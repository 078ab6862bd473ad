// libFuzzer target for the EXIF orientation reader: any input must give a value of 1 to 8 within
// the input's bounds (AddressSanitizer checks the reads).
#include <cstdlib>

#include "standins/engine/ExifOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int orientation = ExifOrientation::Read(data, size);
    if (orientation < 1 || orientation > 8) std::abort();
    return 0;
}
