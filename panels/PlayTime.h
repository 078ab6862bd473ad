#pragma once
#include "CString.h"

// The time label of a video, "position / length", from the engine's tenths of a second: tenths are
// cut, a position before the start counts as 0, and each side reads "%H:%M:%S" below a day, else
// the total hours and "%M:%S".
CString FormatPlayTime(int nPos, unsigned long long nLength);
