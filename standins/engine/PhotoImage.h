// A photo held in memory (the file is not kept open), drawn, cropped and saved with GDI+.
// GDI+ must be running while objects of this class hold a picture.
#pragma once
#include <windows.h>

#include <gdiplus.h>

#include <memory>

class PhotoImage {
public:
    PhotoImage();
    ~PhotoImage();
    PhotoImage(PhotoImage&&) noexcept;
    PhotoImage& operator=(PhotoImage&&) noexcept;

    // false for a missing, unreadable or absurdly large picture; the old one is dropped anyway.
    bool Load(LPCWSTR pszPath);
    void Reset();
    bool IsLoaded() const { return m_bitmap != nullptr; }
    SIZE Size() const;

    void Draw(Gdiplus::Graphics& graphics, const RECT& rcDest) const;
    // The part within rcImage (picture coordinates, clipped to the picture); empty on failure.
    PhotoImage Crop(const RECT& rcImage) const;
    bool SaveJpeg(LPCWSTR pszPath) const;

private:
    std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
};
