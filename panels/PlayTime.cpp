/*
 * Cuts tenths to whole seconds and runs both sides through one formatter.
 */
#include "panels/PlayTime.h"

namespace {

// 3725 s gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: 01:02:05.
CString FormatSeconds(unsigned long long s) {
    unsigned long long hours = s / 3600;
    unsigned minutes = static_cast<unsigned>(s / 60 % 60);
    unsigned seconds = static_cast<unsigned>(s % 60);
    CString text;
    text.Format(L"%02llu:%02u:%02u", hours, minutes, seconds);
    if (hours >= 24) text.Format(L"%llu:%02u:%02u", hours, minutes, seconds);
    return text;
}

}  // namespace

CString FormatPlayTime(int nPos, unsigned long long nLength) {
    // The sign is tested before the cast, which would make a negative position huge.
    unsigned long long position = nPos > 0 ? static_cast<unsigned long long>(nPos / 10) : 0;
    return FormatSeconds(position) + L" / " + FormatSeconds(nLength / 10);
}
