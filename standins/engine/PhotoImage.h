// A photo decoded at full resolution and turned upright, for scaling and cropping. Held only as
// long as a scale or a crop needs it. GDI+ must be running while objects of this class live.
#pragma once
#include <windows.h>

#include <gdiplus.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ComPtr.h"

class PhotoFile;

class PhotoImage {
public:
    PhotoImage();
    ~PhotoImage();
    PhotoImage(const PhotoImage&) = delete;
    PhotoImage& operator=(const PhotoImage&) = delete;

    // false for bytes GDI+ cannot read or an absurdly large picture.
    bool Decode(const PhotoFile& file);
    SIZE Size() const;
    Gdiplus::Bitmap& Bitmap() const { return *m_bitmap; }

    // An animated picture (GIF) has more than one frame; a still one has one.
    UINT FrameCount() const { return UINT(m_frameDelaysMs.size()); }
    bool SelectFrame(UINT nFrame);
    UINT FrameDelayMs(UINT nFrame) const { return nFrame < FrameCount() ? m_frameDelaysMs[nFrame] : 0; }

    // The part within rcImage (clipped to the picture) as the bytes of a JPEG file; empty on failure.
    std::vector<uint8_t> EncodeJpeg(const RECT& rcImage) const;

private:
    void ReadFrameDelays();

    // GDI+ may read the stream for as long as the bitmap lives.
    ComPtr<IStream> m_stream;
    std::unique_ptr<Gdiplus::Bitmap> m_bitmap;
    std::vector<UINT> m_frameDelaysMs;
};
