// Owns a GDI object made by hand: a font, brush, pen or bitmap (DeleteObject). Select it into a
// DC through ScopedSelectObject, declared after this owner, so that it is put back first.
#pragma once
#include <windows.h>

#include "ScopedOwner.h"

template <class T>
struct GdiObjectTraits {
    using Handle = T;
    static bool IsValid(T h) { return h != nullptr; }
    static void Free(T h) { ::DeleteObject(h); }
};

template <class T>
using ScopedGdiObject = ScopedOwner<GdiObjectTraits<T>>;

using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;
