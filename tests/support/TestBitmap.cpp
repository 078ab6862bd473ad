#include "TestBitmap.h"

std::string Bmp24(int cx, int cy, COLORREF crLeft, COLORREF crRight) {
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
    for (int y = 0; y < cy; ++y) bytes += row;
    return bytes;
}
