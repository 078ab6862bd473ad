// The few GDI+ flat functions the demo uses (the C++ wrapper headers are not needed for this).
#pragma once
#include <windows.h>

extern "C" {
struct GdiplusStartupInputDemo {
    UINT32 GdiplusVersion;
    void* DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;
};
int WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInputDemo* input, void* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);
int WINAPI GdipCreateBitmapFromHBITMAP(HBITMAP hbm, HPALETTE hpal, void** bitmap);
int WINAPI GdipSaveImageToFile(void* image, const WCHAR* filename, const CLSID* clsidEncoder, const void* params);
int WINAPI GdipDisposeImage(void* image);
int WINAPI GdipGetImageEncodersSize(UINT* numEncoders, UINT* size);
}

// Writes the bitmap with the encoder for the MIME type ("image/png", "image/jpeg").
bool SaveBitmap(HBITMAP hBitmap, const wchar_t* pszPath, const wchar_t* pszMimeType);
