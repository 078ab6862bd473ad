#include "PhotoImage.h"

#include <algorithm>

#include "GdiplusEncoder.h"

namespace {

// About 16000 x 16000: beyond that a preview is not worth the memory.
const UINT64 kMaxPixels = 256ull * 1000 * 1000;

std::unique_ptr<Gdiplus::Bitmap> CopyToMemory(Gdiplus::Image& source) {
    UINT cx = source.GetWidth(), cy = source.GetHeight();
    if (cx == 0 || cy == 0 || UINT64(cx) * cy > kMaxPixels) return nullptr;
    auto copy = std::make_unique<Gdiplus::Bitmap>(INT(cx), INT(cy), PixelFormat32bppARGB);
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics graphics(copy.get());
    if (graphics.DrawImage(&source, 0, 0, INT(cx), INT(cy)) != Gdiplus::Ok) return nullptr;
    return copy;
}

}  // namespace

PhotoImage::PhotoImage() = default;
PhotoImage::~PhotoImage() = default;
PhotoImage::PhotoImage(PhotoImage&&) noexcept = default;
PhotoImage& PhotoImage::operator=(PhotoImage&&) noexcept = default;

bool PhotoImage::Load(LPCWSTR pszPath) {
    Reset();
    if (!pszPath || !*pszPath) return false;
    // Read through a copy so that the file is closed at once and may be overwritten later.
    Gdiplus::Bitmap file(pszPath);
    if (file.GetLastStatus() != Gdiplus::Ok) return false;
    m_bitmap = CopyToMemory(file);
    return IsLoaded();
}

void PhotoImage::Reset() { m_bitmap.reset(); }

SIZE PhotoImage::Size() const {
    if (!m_bitmap) return SIZE{};
    return SIZE{LONG(m_bitmap->GetWidth()), LONG(m_bitmap->GetHeight())};
}

void PhotoImage::Draw(Gdiplus::Graphics& graphics, const RECT& rcDest) const {
    if (!m_bitmap) return;
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.DrawImage(m_bitmap.get(),
                       Gdiplus::Rect(rcDest.left, rcDest.top, rcDest.right - rcDest.left, rcDest.bottom - rcDest.top));
}

PhotoImage PhotoImage::Crop(const RECT& rcImage) const {
    PhotoImage cropped;
    SIZE size = Size();
    LONG left = std::clamp(rcImage.left, 0L, size.cx), right = std::clamp(rcImage.right, 0L, size.cx);
    LONG top = std::clamp(rcImage.top, 0L, size.cy), bottom = std::clamp(rcImage.bottom, 0L, size.cy);
    if (!m_bitmap || right <= left || bottom <= top) return cropped;
    std::unique_ptr<Gdiplus::Bitmap> part(
        m_bitmap->Clone(Gdiplus::Rect(left, top, right - left, bottom - top), PixelFormat32bppARGB));
    if (part && part->GetLastStatus() == Gdiplus::Ok) cropped.m_bitmap = std::move(part);
    return cropped;
}

bool PhotoImage::SaveJpeg(LPCWSTR pszPath) const {
    CLSID clsid;
    if (!m_bitmap || !pszPath || !*pszPath || FindImageEncoder(L"image/jpeg", &clsid) < 0) return false;
    // Without alpha: the encoder gets exactly the colours a viewer shows.
    SIZE size = Size();
    std::unique_ptr<Gdiplus::Bitmap> opaque(
        m_bitmap->Clone(Gdiplus::Rect(0, 0, size.cx, size.cy), PixelFormat24bppRGB));
    if (!opaque || opaque->GetLastStatus() != Gdiplus::Ok) return false;
    return opaque->Save(pszPath, &clsid, nullptr) == Gdiplus::Ok;
}
