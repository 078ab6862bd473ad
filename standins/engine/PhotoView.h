// The photo side of an engine window: the file's bytes, the picture decoded from them only while
// a scale or a crop needs it, and the picture scaled once to the window. A first paint is scaled
// quickly; the caller then asks for the fine scale, after which the full picture is let go.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "PhotoFile.h"
#include "PhotoImage.h"
#include "ScaledPhoto.h"

class PhotoView {
public:
    PhotoView();
    ~PhotoView();
    PhotoView(const PhotoView&) = delete;
    PhotoView& operator=(const PhotoView&) = delete;

    // false for a missing, unreadable or absurdly large picture; the old one is dropped anyway.
    bool Load(LPCWSTR pszPath);
    void Reset();
    bool IsLoaded() const { return m_size.cx > 0; }
    // Of the upright picture.
    SIZE Size() const { return m_size; }

    // Paints the whole client area; true when a fine scale is still to come (RenderFine).
    bool Paint(HDC hdc, const RECT& rcPlaced, SIZE client, COLORREF crBackground);
    // false when nothing changed.
    bool RenderFine(const RECT& rcPlaced, SIZE client, COLORREF crBackground);

    // An animated picture is drawn frame after frame, each scaled quickly; it keeps its decoded
    // picture. NextFrame shows the next frame (after the last, the first) and gives its delay.
    bool IsAnimated() const { return m_nFrames > 1; }
    UINT FrameDelayMs() const;
    void NextFrame();

    // The part within rcImage (upright picture coordinates) as JPEG file bytes; empty on failure.
    std::vector<uint8_t> EncodeJpeg(const RECT& rcImage);

private:
    bool HoldPicture();

    PhotoFile m_file;
    std::unique_ptr<PhotoImage> m_picture;
    ScaledPhoto m_scaled;
    SIZE m_size = {};
    UINT m_nFrames = 1;
    UINT m_nFrame = 0;
};
