// An abort set once by one thread and read by others. Everyone who reads it holds it: a graph's
// source released on a thread of its own reads a live flag after the extractor that set it is gone.
#pragma once
#include <atomic>
#include <memory>

using AbortFlag = std::shared_ptr<std::atomic<bool>>;
