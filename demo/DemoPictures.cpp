#include "DemoPictures.h"

#include <windows.h>

#include "ScopedDC.h"
#include "ScopedGdiObject.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"
#include "Screenshot.h"

namespace {

HBITMAP PaintSample(int cx, int cy, COLORREF crTop, COLORREF crBottom, const wchar_t* pszTitle) {
    ScopedDC screen(nullptr);
    ScopedMemoryDC memory(screen.Get());
    ScopedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), cx, cy));
    ScopedFont font(CreateFontW(cy / 8, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    {
        ScopedSelectObject selectBitmap(memory.Get(), bitmap.Get());
        for (int y = 0; y < cy; ++y) {
            int r = GetRValue(crTop) + (GetRValue(crBottom) - GetRValue(crTop)) * y / cy;
            int g = GetGValue(crTop) + (GetGValue(crBottom) - GetGValue(crTop)) * y / cy;
            int b = GetBValue(crTop) + (GetBValue(crBottom) - GetBValue(crTop)) * y / cy;
            ScopedBrush brush(CreateSolidBrush(RGB(r, g, b)));
            RECT line = {0, y, cx, y + 1};
            FillRect(memory.Get(), &line, brush.Get());
        }
        ScopedSelectObject selectFont(memory.Get(), font.Get());
        SetBkMode(memory.Get(), TRANSPARENT);
        SetTextColor(memory.Get(), RGB(255, 255, 255));
        RECT rcText = {0, 0, cx, cy};
        DrawTextW(memory.Get(), pszTitle, -1, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return bitmap.Release();
}

}  // namespace

std::vector<std::wstring> MakeDemoPictures() {
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    std::wstring folder = std::wstring(szTemp) + L"QVDemo";
    CreateDirectoryW(folder.c_str(), nullptr);

    struct Sample {
        const wchar_t* name;
        int cx, cy;
        COLORREF top, bottom;
    } samples[] = {
        {L"Harbour.jpg", 1600, 1000, RGB(20, 60, 140), RGB(230, 160, 60)},
        {L"Meadow.png", 480, 320, RGB(40, 120, 40), RGB(200, 220, 90)},
        {L"Night.bmp", 800, 600, RGB(10, 10, 40), RGB(80, 40, 120)},
    };
    std::vector<std::wstring> paths;
    for (const Sample& s : samples) {
        std::wstring path = folder + L"\\" + s.name;
        ScopedBitmap bitmap(PaintSample(s.cx, s.cy, s.top, s.bottom, s.name));
        const wchar_t* mime = wcsstr(s.name, L".jpg")   ? L"image/jpeg"
                              : wcsstr(s.name, L".png") ? L"image/png"
                                                        : L"image/bmp";
        if (SaveBitmap(bitmap.Get(), path.c_str(), mime)) paths.push_back(path);
    }
    return paths;
}
