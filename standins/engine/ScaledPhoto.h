// The photo as it is shown: scaled once into a DIB the size of the window, over the background,
// and painted with BitBlt until the placement or the window's size changes.
#pragma once
#include <windows.h>

#include <gdiplus.h>

#include "ScopedGdiObject.h"

class ScaledPhoto {
public:
    // A rough scale is quick (nearest pixel); a fine one averages the pixels under each drawn one
    // where the picture is reduced, and takes the platform's bicubic filter where it is enlarged.
    bool Render(Gdiplus::Bitmap& picture, const RECT& rcPlaced, SIZE client, COLORREF crBackground, bool bFine);
    void Reset();
    bool Matches(const RECT& rcPlaced, SIZE client) const;
    bool IsFine() const { return m_bFine; }
    // Whether the fine scale is about as quick as the rough one.
    static bool IsFineQuick(SIZE picture, const RECT& rcPlaced);
    void Paint(HDC hdc) const;

private:
    bool MakeDib(SIZE client);

    ScopedBitmap m_dib;
    void* m_pBits = nullptr;
    SIZE m_size = {};
    RECT m_rcPlaced = {};
    bool m_bFine = false;
};
