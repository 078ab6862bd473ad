// Owns a GDI+ image or bitmap of the flat API (GdipDisposeImage).
#pragma once
#include <windows.h>

#include <gdiplus.h>

class ScopedGpImage {
public:
    ScopedGpImage() = default;
    ~ScopedGpImage() {
        if (m_pImage) Gdiplus::DllExports::GdipDisposeImage(m_pImage);
    }
    ScopedGpImage(const ScopedGpImage&) = delete;
    ScopedGpImage& operator=(const ScopedGpImage&) = delete;

    Gdiplus::GpImage* Get() const { return m_pImage; }
    // For the functions that make a bitmap: a GDI+ bitmap is an image.
    Gdiplus::GpBitmap** OutBitmap() { return reinterpret_cast<Gdiplus::GpBitmap**>(&m_pImage); }

private:
    Gdiplus::GpImage* m_pImage = nullptr;
};
