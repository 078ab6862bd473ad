// The photo as it is shown: scaled once into a DIB the size of the window, over the background,
// and painted with BitBlt until the placement or the window's size changes.
#pragma once
#include <windows.h>

#include <gdiplus.h>

#include "ScopedGdiObject.h"

class ScaledPhoto {
public:
    // A rough scale is quick (nearest pixel), a fine one takes the platform's best filter.
    bool Render(Gdiplus::Bitmap& picture, const RECT& rcPlaced, SIZE client, COLORREF crBackground, bool bFine);
    void Reset();
    bool Matches(const RECT& rcPlaced, SIZE client) const;
    bool IsFine() const { return m_bFine; }
    void Paint(HDC hdc) const;

private:
    bool MakeDib(SIZE client);

    ScopedBitmap m_dib;
    void* m_pBits = nullptr;
    SIZE m_size = {};
    RECT m_rcPlaced = {};
    bool m_bFine = false;
};
