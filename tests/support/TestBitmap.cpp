/*
 * Makes test pictures in memory and helps compare what was drawn from them. Bmp24 lays out a
 * complete file by hand, while QuadrantPixels yields a plain pixel array that JpegOf can encode
 * through a memory stream. NearColour and HexColour then judge and print a drawn pixel, taking
 * red, green and blue apart because COLORREF and 0x00RRGGBB order them differently.
 */
#include "TestBitmap.h"

#include <gdiplus.h>

#include <cstdio>
#include <cstdlib>

#include "ComPtr.h"
#include "GdiplusEncoder.h"

std::string Bmp24(int cx, int cy, COLORREF crLeft, COLORREF crRight) {
    // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes, stored as 12.
    int nStride = (cx * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + nStride * cy;
    info.biSize = sizeof(info);
    info.biWidth = cx;
    info.biHeight = cy;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string row(size_t(nStride), '\0');
    for (int x = 0; x < cx; ++x) {
        COLORREF colour = x < cx / 2 ? crLeft : crRight;
        row[x * 3] = char(GetBValue(colour));
        row[x * 3 + 1] = char(GetGValue(colour));
        row[x * 3 + 2] = char(GetRValue(colour));
    }
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    // The rows are all alike, so the bottom-up order needs no handling here.
    for (int y = 0; y < cy; ++y) bytes += row;
    return bytes;
}

std::vector<uint32_t> QuadrantPixels(int cx, int cy, const uint32_t (&colours)[4]) {
    std::vector<uint32_t> pixels(size_t(cx) * cy);
    // The lower half adds 2 and the right half 1, so the bottom right quarter takes colours[3].
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) pixels[size_t(y) * cx + x] = colours[(y >= cy / 2) * 2 + (x >= cx / 2)];
    return pixels;
}

std::vector<uint8_t> JpegOf(int cx, int cy, const std::vector<uint32_t>& pixels) {
    Gdiplus::Bitmap bitmap(cx, cy, PixelFormat24bppRGB);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(0xFF000000 | pixels[size_t(y) * cx + x]));
    CLSID clsid;
    ComPtr<IStream> stream;
    if (FindImageEncoder(L"image/jpeg", &clsid) < 0 || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
        bitmap.Save(stream.Get(), &clsid, nullptr) != Gdiplus::Ok)
        return {};
    STATSTG stat = {};
    LARGE_INTEGER start = {};
    // Saving leaves the stream position after the written data; without the seek the read would
    // start there.
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)))
        return {};
    std::vector<uint8_t> bytes(size_t(stat.cbSize.QuadPart));
    ULONG nRead = 0;
    if (FAILED(stream->Read(bytes.data(), ULONG(bytes.size()), &nRead)) || nRead != bytes.size()) return {};
    return bytes;
}

bool NearColour(COLORREF drawn, uint32_t rgb) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 48; };
    return close(GetRValue(drawn), int(rgb >> 16 & 0xFF)) && close(GetGValue(drawn), int(rgb >> 8 & 0xFF)) &&
           close(GetBValue(drawn), int(rgb & 0xFF));
}

std::string HexColour(COLORREF cr) {
    // Six digits and the terminator take 7 of the 8 characters.
    char sz[8];
    std::snprintf(sz, sizeof(sz), "%02X%02X%02X", GetRValue(cr), GetGValue(cr), GetBValue(cr));
    return sz;
}
