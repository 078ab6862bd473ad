#pragma once
#include <cstddef>

// The process's working set, which Wine takes from its resident memory.
size_t ResidentBytes();
