/*
 * Draws a set of still pictures and a short bouncing-ball video with GDI and stores them in a
 * per-user folder. MakeSampleFolder finds or creates that folder, then makes each drawable sample
 * that is not there yet. Still pictures go from PaintSample to SaveBitmap, the phone picture has
 * an EXIF block put in after encoding, and the video takes its frames from PaintVideoFrame. A
 * file's presence is the only sign that it is finished, so WriteFileBytes deletes what it could
 * not write whole.
 */
#include "DemoPictures.h"

#include <windows.h>

#include <shlobj.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "AviFixture.h"
#include "ExifFixture.h"
#include "ScopedDC.h"
#include "ScopedGdiObject.h"
#include "ScopedHandle.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"
#include "Screenshot.h"

// The header's extern declarations give these arrays external linkage; a const at namespace scope
// would otherwise stay private to this file.
const wchar_t kSampleLarge[] = L"Harbour.jpg";
const wchar_t kSampleSmall[] = L"Meadow.png";
const wchar_t kSampleMedium[] = L"Night.bmp";
const wchar_t kSamplePhone[] = L"Phone.jpg";
const wchar_t kSampleMp4[] = L"River.mp4";
const wchar_t kSamplePortrait[] = L"Tower.jpg";
const wchar_t kSampleVideo[] = L"Waves.avi";

namespace {

const int kVideoWidth = 320;
const int kVideoHeight = 180;
const uint32_t kVideoFps = 15;
// 6 * 15 = 90 frames, numbered 0 to 89.
const uint32_t kVideoFrames = 6 * kVideoFps;
// The phone photo as it is seen, 3:4 upright.
const int kPhoneWidth = 600;
const int kPhoneHeight = 800;
const COLORREF kPhoneTop = RGB(60, 140, 230);  // sky at the top of the upright picture
const COLORREF kPhoneBottom = RGB(230, 190, 60);

// Mixes each channel in integers, row by row. The multiplication has to come before the division,
// or y / cy would be 0 on every row. From red 20 to 230 over 1000 rows, row 500 gets 20 + 210 *
// 500 / 1000 = 125 and row 999 gets 229. A height of 0 skips the loop, so nothing divides by it.
void PaintGradient(HDC hDC, int cx, int cy, COLORREF crTop, COLORREF crBottom) {
    for (int y = 0; y < cy; ++y) {
        int r = GetRValue(crTop) + (GetRValue(crBottom) - GetRValue(crTop)) * y / cy;
        int g = GetGValue(crTop) + (GetGValue(crBottom) - GetGValue(crTop)) * y / cy;
        int b = GetBValue(crTop) + (GetBValue(crBottom) - GetBValue(crTop)) * y / cy;
        ScopedBrush brush(CreateSolidBrush(RGB(r, g, b)));
        RECT line = {0, y, cx, y + 1};
        FillRect(hDC, &line, brush.Get());
    }
}

void PaintTitle(HDC hDC, int cx, int cy, int nHeight, const wchar_t* pszTitle) {
    ScopedFont font(CreateFontW(nHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    ScopedSelectObject selectFont(hDC, font.Get());
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, RGB(255, 255, 255));
    RECT rcText = {0, 0, cx, cy};
    // DT_VCENTER takes effect only together with DT_SINGLELINE, so a long title is not wrapped.
    DrawTextW(hDC, pszTitle, -1, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

ScopedBitmap PaintSample(int cx, int cy, COLORREF crTop, COLORREF crBottom, const wchar_t* pszTitle) {
    ScopedDC screen(nullptr);
    ScopedMemoryDC memory(screen.Get());
    // Compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and one made to match it would lose the colours.
    ScopedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), cx, cy));
    {
        // The inner block ends the selection before the bitmap is returned, because GDI+ must not
        // be given a bitmap that is still selected into a DC.
        ScopedSelectObject selectBitmap(memory.Get(), bitmap.Get());
        PaintGradient(memory.Get(), cx, cy, crTop, crBottom);
        // The shorter side sets the text height: 1600 by 1000 gives 1000 / 8 = 125.
        PaintTitle(memory.Get(), cx, cy, (cx < cy ? cx : cy) / 8, pszTitle);
    }
    return bitmap;
}

// Frame n of the sample video: a ball bouncing over the sea, with the time written on it and a
// bar that fills as the video plays, so that seeking shows where it landed.
std::vector<uint8_t> PaintVideoFrame(uint32_t n) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kVideoWidth;
    info.bmiHeader.biHeight = kVideoHeight;  // bottom-up, as the AVI stores it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    ScopedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
    // The copy at the end takes pixels.size() bytes from the DIB, so RowStride must agree with
    // GDI's rows, which are padded to 4 bytes: 320 * 3 = 960 here, with no padding.
    std::vector<uint8_t> pixels(size_t(AviFixture::RowStride(kVideoWidth)) * kVideoHeight);
    // Without a bitmap the frame is all zero bytes, which is black, and still has its full size.
    if (!bitmap.Get()) return pixels;
    ScopedMemoryDC memory(nullptr);
    {
        ScopedSelectObject selectBitmap(memory.Get(), bitmap.Get());
        HDC hDC = memory.Get();
        PaintGradient(hDC, kVideoWidth, kVideoHeight * 2 / 3, RGB(90, 160, 230), RGB(200, 230, 250));
        RECT rcSea = {0, kVideoHeight * 2 / 3, kVideoWidth, kVideoHeight};
        ScopedBrush sea(CreateSolidBrush(RGB(20, 70, 130)));
        FillRect(hDC, &rcSea, sea.Get());

        // t goes from 0 to just under 1. The ball's left edge moves from 20 to 277, and the four
        // arches of |sin| lift its top from 90 to 20. Its lowest edge is 90 + 28 = 118, just above
        // the sea at 120.
        double t = double(n) / kVideoFrames;
        int x = int(20 + t * (kVideoWidth - 60));
        int y = int(kVideoHeight * 2 / 3 - 30 - std::fabs(std::sin(t * 3.14159 * 4)) * 70);
        ScopedBrush ball(CreateSolidBrush(RGB(240, 120, 40)));
        ScopedSelectObject selectBall(hDC, ball.Get());
        Ellipse(hDC, x, y, x + 28, y + 28);

        // n + 1 makes the last frame fill the bar: frame 0 gives 320 * 1 / 90 = 3 pixels, frame 89
        // gives 320.
        RECT rcBar = {0, kVideoHeight - 6, int(kVideoWidth * (n + 1) / kVideoFrames), kVideoHeight};
        ScopedBrush bar(CreateSolidBrush(RGB(250, 220, 60)));
        FillRect(hDC, &rcBar, bar.Get());

        wchar_t szTime[32];
        // Tenths are cut, not rounded: frame 22 is 22 / 15 = 1 and 7 * 10 / 15 = 4, shown as 1.4
        // s.
        swprintf(szTime, 32, L"%u.%u s", n / kVideoFps, (n % kVideoFps) * 10 / kVideoFps);
        PaintTitle(hDC, kVideoWidth, kVideoHeight * 2 / 3, 28, szTime);
        // GDI may batch its drawing; the flush completes it before pBits is read directly.
        GdiFlush();
    }
    memcpy(pixels.data(), pBits, pixels.size());
    return pixels;
}

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    ScopedHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD dwWritten = 0;
    bool ok = file.IsValid() && WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &dwWritten, nullptr) &&
              dwWritten == bytes.size();
    // Closed before the delete: the file was opened without sharing, so DeleteFileW would fail
    // while the handle is open.
    file.Reset();
    if (!ok) DeleteFileW(path.c_str());
    return ok;
}

// An empty result stands for a failed open, a short read, a file over 64 MB or an empty file; the
// caller treats them alike.
std::vector<uint8_t> ReadFileBytes(const std::wstring& path) {
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size = {};
    if (!file.IsValid() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > 64 * 1024 * 1024) return {};
    std::vector<uint8_t> bytes(size_t(size.QuadPart));
    DWORD dwRead = 0;
    if (!ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &dwRead, nullptr) || dwRead != bytes.size()) return {};
    return bytes;
}

// A phone held upright stores its pixels a quarter turn to the left and says in its EXIF block
// (orientation 6) that they are to be turned right to be seen: GDI+ encodes the turned pixels,
// the block goes in after.
void MakePhonePhoto(const std::wstring& path) {
    ScopedBitmap upright(PaintSample(kPhoneWidth, kPhoneHeight, kPhoneTop, kPhoneBottom, kSamplePhone));
    // The 600 by 800 picture is stored as 800 by 600. Turning by 270 degrees here and by the 90
    // that orientation 6 asks for adds up to a full turn.
    if (!SaveBitmap(upright.Get(), path.c_str(), L"image/jpeg", Gdiplus::Rotate270FlipNone)) return;
    std::vector<uint8_t> jpeg = ReadFileBytes(path);
    ExifFixture exif;
    exif.orientation = 6;
    if (jpeg.empty() || !WriteFileBytes(path, exif.IntoJpeg(jpeg))) DeleteFileW(path.c_str());
}

void MakeVideo(const std::wstring& path) {
    AviFixture video;
    video.width = kVideoWidth;
    video.height = kVideoHeight;
    video.frames = kVideoFrames;
    video.rate = kVideoFps;
    video.painter = PaintVideoFrame;
    WriteFileBytes(path, video.Bytes());
}

std::wstring SampleFolderPath() {
    wchar_t szLocal[MAX_PATH];
    if (FAILED(
            SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, szLocal)))
        return std::wstring();
    std::wstring folder = std::wstring(szLocal) + L"\\QVDemo";
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\Samples";
    CreateDirectoryW(folder.c_str(), nullptr);
    // CreateDirectoryW also fails when the folder already exists, so its results say little;
    // whether the path exists at the end decides.
    return GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : folder;
}

}  // namespace

std::wstring MakeSampleFolder() {
    std::wstring folder = SampleFolderPath();
    if (folder.empty()) return folder;
    struct Photo {
        const wchar_t* name;
        int cx, cy;
        COLORREF top, bottom;
        const wchar_t* mime;
    } photos[] = {
        {kSampleLarge, 1600, 1000, RGB(20, 60, 140), RGB(230, 160, 60), L"image/jpeg"},
        {kSampleSmall, 480, 320, RGB(40, 120, 40), RGB(200, 220, 90), L"image/png"},
        {kSampleMedium, 800, 500, RGB(10, 10, 40), RGB(80, 40, 120), L"image/bmp"},
        {kSamplePortrait, 600, 900, RGB(120, 40, 30), RGB(240, 200, 150), L"image/jpeg"},
    };
    for (const Photo& photo : photos) {
        std::wstring path = folder + L"\\" + photo.name;
        // Existing files are kept as they are, so a change to the drawing code shows only after
        // the old sample is deleted.
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        ScopedBitmap bitmap(PaintSample(photo.cx, photo.cy, photo.top, photo.bottom, photo.name));
        SaveBitmap(bitmap.Get(), path.c_str(), photo.mime);
    }
    std::wstring phone = folder + L"\\" + kSamplePhone;
    if (GetFileAttributesW(phone.c_str()) == INVALID_FILE_ATTRIBUTES) MakePhonePhoto(phone);
    std::wstring video = folder + L"\\" + kSampleVideo;
    if (GetFileAttributesW(video.c_str()) == INVALID_FILE_ATTRIBUTES) MakeVideo(video);
    return folder;
}
