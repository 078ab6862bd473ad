// Writes a skin's button pictures: one PNG per icon of the stand-in skin library, drawn by its
// own painter in one colour.
//
//   QVMakeSkinPictures.exe FOLDER RRGGBB [SIZE]
#include <windows.h>

#include <gdiplus.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "GdiplusEncoder.h"
#include "GdiplusSession.h"
#include "ScopedGpImage.h"
#include "standins/skin/IconPainter.h"

namespace {
using namespace Gdiplus::DllExports;

bool WritePicture(const std::wstring& folder, Icon icon, int nSize, uint32_t rgb, const CLSID& png) {
    std::vector<uint32_t> pixels = PaintIcon(icon, nSize, rgb);
    ScopedGpImage bitmap;
    // GDI+ uses this buffer rather than copying it, so pixels has to live until the save is done.
    // A row is nSize * 4 bytes, without padding.
    if (GdipCreateBitmapFromScan0(nSize, nSize, nSize * 4, PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE*>(pixels.data()), bitmap.OutBitmap()) != Gdiplus::Ok)
        return false;
    std::wstring path = folder + L"\\";
    // Widening char by char is right for ASCII names only.
    for (const char* psz = PictureName(icon); *psz; ++psz) path += wchar_t(*psz);
    return GdipSaveImageToFile(bitmap.Get(), path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        fwprintf(stderr, L"usage: QVMakeSkinPictures FOLDER RRGGBB [SIZE]\n");
        return 2;
    }
    std::wstring folder = argv[1];
    uint32_t rgb = uint32_t(wcstoul(argv[2], nullptr, 16));
    int nSize = argc > 3 ? _wtoi(argv[3]) : 32;
    // GDI+ has to be started before the encoder lookup and the saves.
    GdiplusSession gdiplus;
    CLSID png;
    if (FindImageEncoder(L"image/png", &png) < 0 || nSize <= 0) return 1;
    // The result is ignored because the folder may already exist; one that can't be created shows
    // up as failed saves.
    CreateDirectoryW(folder.c_str(), nullptr);
    int nFailures = 0;
    for (Icon icon : AllIcons()) {
        if (!WritePicture(folder, icon, nSize, rgb, png)) {
            fwprintf(stderr, L"could not write %hs\n", PictureName(icon));
            ++nFailures;
        }
    }
    // Zero only when every picture was written; one failure doesn't stop the others.
    return nFailures;
}
