// Owns a kernel handle (CloseHandle). Null and INVALID_HANDLE_VALUE both mean "none".
#pragma once
#include <windows.h>

#include "ScopedOwner.h"

struct KernelHandleTraits {
    using Handle = HANDLE;
    static bool IsValid(HANDLE h) { return h && h != INVALID_HANDLE_VALUE; }
    static void Free(HANDLE h) { ::CloseHandle(h); }
};

using ScopedHandle = ScopedOwner<KernelHandleTraits>;
