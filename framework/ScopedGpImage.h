// Owns a GDI+ image or bitmap of the flat API (GdipDisposeImage).
#pragma once
#include <windows.h>

#include <gdiplus.h>

#include "ScopedOwner.h"

struct GpImageTraits {
    using Handle = Gdiplus::GpImage*;
    static bool IsValid(Gdiplus::GpImage* p) { return p != nullptr; }
    static void Free(Gdiplus::GpImage* p) { Gdiplus::DllExports::GdipDisposeImage(p); }
};

class ScopedGpImage : public ScopedOwner<GpImageTraits> {
public:
    using ScopedOwner::ScopedOwner;
    // For the functions that make a bitmap: a GDI+ bitmap is an image.
    Gdiplus::GpBitmap** OutBitmap() { return reinterpret_cast<Gdiplus::GpBitmap**>(Out()); }
};
