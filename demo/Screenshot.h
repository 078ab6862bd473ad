#pragma once
#include <windows.h>

// Saves what the screen shows inside the window's rectangle as a PNG file.
bool SaveWindowScreenshot(HWND hWnd, const wchar_t* pszPngPath);
