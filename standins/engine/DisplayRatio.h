// The display shape a video file states in its own headers, which the platform's graph does not
// pass on (its renderer gets plain frames of the stored size, in a format without an aspect, for
// every container tried): AVI, MP4 and QuickTime, Matroska and WebM, raw DV, MPEG-2 program streams. Reads the first
// 64 KB, and what the container's structure leads to (an AVI's first frame, an MP4's sample
// descriptions); every offset is checked against what was read, and every walk is bounded.
#pragma once
#include "DisplayShape.h"
#include "ByteSource.h"

class DisplayRatio {
public:
    // Unknown when the file states none.
    static DisplayShape Read(ByteSource& source);
};
