/*
 * Asks the system how many bytes of this process are in physical memory right now.
 */
#include "ResidentMemory.h"

#include <windows.h>

#include <psapi.h>

size_t ResidentBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}
