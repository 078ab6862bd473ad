// Scales a picture down by averaging the picture pixels under each drawn pixel, weighed by how
// much of each lies under it. The platform's bicubic filter takes about 300 ms for a window
// whatever the picture's size and, far reduced, samples only a few of the pixels under each one.
#pragma once
#include <windows.h>

#include <gdiplus.h>

class AreaDownscale {
public:
    // Whether the picture placed at rcPlaced is reduced each way.
    static bool Suits(SIZE picture, const RECT& rcPlaced);
    // Draws the part under rcShown (window coordinates, within rcPlaced) into the rows of a
    // 32-bit top-down DIB of the window's size, over the background where the picture is not
    // opaque; false when the picture's pixels cannot be read.
    static bool Draw(Gdiplus::Bitmap& picture, const RECT& rcPlaced, const RECT& rcShown, BYTE* pDib, int nDibStride,
                     COLORREF crBackground);
};
