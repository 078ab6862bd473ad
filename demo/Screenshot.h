// Pictures the demo writes with GDI+ (which the demo host starts).
#pragma once
#include <windows.h>

#include <gdiplus.h>

// Writes the bitmap, turned or flipped as asked, with the encoder for the MIME type ("image/png",
// "image/jpeg").
bool SaveBitmap(HBITMAP hBitmap, const wchar_t* pszPath, const wchar_t* pszMimeType,
                Gdiplus::RotateFlipType turn = Gdiplus::RotateNoneFlipNone);
// Saves what the screen shows inside the rectangle (screen coordinates) as a PNG file.
bool SaveScreenRect(const RECT& rc, const wchar_t* pszPngPath);
// The window's menu bar and client area, in screen coordinates.
RECT WindowContentRect(HWND hWnd);
// The whole primary screen.
RECT ScreenRect();
