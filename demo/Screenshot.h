// Pictures the demo writes with GDI+ (which the demo host starts).
#pragma once
#include <windows.h>

// Writes the bitmap with the encoder for the MIME type ("image/png", "image/jpeg").
bool SaveBitmap(HBITMAP hBitmap, const wchar_t* pszPath, const wchar_t* pszMimeType);
// Saves what the screen shows inside the window's rectangle as a PNG file.
bool SaveWindowScreenshot(HWND hWnd, const wchar_t* pszPngPath);
