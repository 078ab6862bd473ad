// Photos in the working stand-in engine as a person sees them: turned upright, filling the
// screen, drawn from the scaled copy, and the files around them left as the user expects.
#include <windows.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ExifFixture.h"
#include "GdiplusEncoder.h"
#include "GdiplusSession.h"
#include "MessagePump.h"
#include "StagingFolder.h"
#include "TestBitmap.h"
#include "StandinEngineFixture.h"
#include "TestWindow.h"
#include "engine/QVPVViewEngWp.h"
#include "standins/engine/ExifOrientation.h"

namespace {

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// The upright picture's quadrants: top left, top right, bottom left, bottom right.
const uint32_t kUpright[4] = {kRed, kGreen, kBlue, kWhite};
// The upright picture's size; the window has its aspect, so that a fitted photo fills it.
const int kCx = 80, kCy = 60;
const int kViewCx = 200, kViewCy = 150;

std::wstring WriteFile(const StagingFolder& folder, const std::wstring& name, const std::vector<uint8_t>& bytes) {
    folder.WriteText(name, std::string(bytes.begin(), bytes.end()));
    return folder.PathOf(name);
}

class StandinPhotoTest : public StandinEngineFixture {
protected:
    StandinPhotoTest() : StandinEngineFixture(kViewCx, kViewCy) {}

    // Paints, lets the fine scale that follows a quick first one arrive, and paints again.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            UpdateWindow(m_hView);
            DispatchPending();
        }
    }

    // What the engine's window shows at a point of its client area.
    COLORREF Drawn(int x, int y) const {
        HDC hdc = GetDC(m_hView);
        COLORREF cr = GetPixel(hdc, x, y);
        ReleaseDC(m_hView, hdc);
        return cr;
    }

    // The colours drawn in the middle of each quarter of the window's client area.
    void ExpectQuadrants(const uint32_t (&expected)[4]) const {
        RECT rc;
        GetClientRect(m_hView, &rc);
        for (int i = 0; i < 4; ++i) {
            int x = rc.right * (1 + 2 * (i % 2)) / 4, y = rc.bottom * (1 + 2 * (i / 2)) / 4;
            COLORREF cr = Drawn(x, y);
            EXPECT_TRUE(NearColour(cr, expected[i]))
                << "quadrant " << i << " at " << x << "," << y << " is " << HexColour(cr);
        }
    }

    GdiplusSession m_gdiplus;
};

// How the upright picture is stored for each orientation (the tag says how to turn it back).
struct Stored {
    int orientation;
    int cx, cy;
    uint32_t quadrants[4];
};
const Stored kStored[] = {
    {1, kCx, kCy, {kRed, kGreen, kBlue, kWhite}}, {2, kCx, kCy, {kGreen, kRed, kWhite, kBlue}},
    {3, kCx, kCy, {kWhite, kBlue, kGreen, kRed}}, {4, kCx, kCy, {kBlue, kWhite, kRed, kGreen}},
    {5, kCy, kCx, {kRed, kBlue, kGreen, kWhite}}, {6, kCy, kCx, {kGreen, kWhite, kRed, kBlue}},
    {7, kCy, kCx, {kWhite, kGreen, kBlue, kRed}}, {8, kCy, kCx, {kBlue, kRed, kWhite, kGreen}},
};

}  // namespace

TEST_F(StandinPhotoTest, EveryOrientationIsShownUprightInJpegAndTiff) {
    struct Kind {
        const char* pszName;
        const wchar_t* pszExtension;
        bool bigEndian;
        bool tiff;
        bool directoryLast;
    };
    const Kind kinds[] = {
        {"JPEG, EXIF little-endian", L".jpg", false, false, false},
        {"JPEG, EXIF big-endian", L".jpg", true, false, false},
        {"TIFF little-endian", L".tif", false, true, false},
        {"TIFF big-endian, directory after the pixels", L".tif", true, true, true},
    };
    for (const Kind& kind : kinds) {
        for (const Stored& stored : kStored) {
            SCOPED_TRACE(std::string(kind.pszName) + ", orientation " + std::to_string(stored.orientation));
            ExifFixture exif;
            exif.orientation = stored.orientation;
            exif.bigEndian = kind.bigEndian;
            std::vector<uint32_t> pixels = QuadrantPixels(stored.cx, stored.cy, stored.quadrants);
            std::vector<uint8_t> bytes = kind.tiff ? exif.Tiff(stored.cx, stored.cy, pixels, kind.directoryLast)
                                                   : exif.IntoJpeg(JpegOf(stored.cx, stored.cy, pixels));
            std::wstring path =
                WriteFile(m_folder, L"o" + std::to_wstring(stored.orientation) + kind.pszExtension, bytes);
            ASSERT_NE(Load(path), -1);
            EXPECT_EQ(m_engine.GetResolution(), MAKELONG(kCx, kCy));
            m_engine.FitToWnd(1);
            EXPECT_EQ(m_engine.GetImageSizePercent(), 250);
            Settle();
            ExpectQuadrants(kUpright);
        }
    }
}

TEST_F(StandinPhotoTest, CropOfATurnedPhotoIsUprightAndCarriesNoOrientation) {
    ExifFixture exif;
    exif.orientation = 6;
    std::wstring path = WriteFile(m_folder, L"phone.jpg",
                                  exif.IntoJpeg(JpegOf(kCy, kCx, QuadrantPixels(kCy, kCx, kStored[5].quadrants))));
    ASSERT_NE(Load(path), -1);
    m_engine.FitToWnd(1);  // 250 percent
    Settle();
    m_engine.Crop(RECT{}, 0);
    // The top half of the upright picture, as dragged on the window.
    SendMessageW(m_hView, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    SendMessageW(m_hView, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kViewCx, kViewCy / 2));
    SendMessageW(m_hView, WM_LBUTTONUP, 0, MAKELPARAM(kViewCx, kViewCy / 2));
    wchar_t szCrop[MAX_PATH] = {};
    m_engine.ApplyCrop(szCrop);
    std::wstring saved = m_folder.PathOf(L"saved.jpg");
    ASSERT_NE(Load(szCrop), -1);
    m_engine.SaveCropFile(saved.c_str());

    ASSERT_NE(Load(saved), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(kCx, kCy / 2));
    m_engine.FitToWnd(1);
    Settle();
    RECT rc;
    GetClientRect(m_hView, &rc);
    EXPECT_TRUE(NearColour(Drawn(rc.right / 4, rc.bottom / 2), kRed)) << HexColour(Drawn(rc.right / 4, rc.bottom / 2));
    EXPECT_TRUE(NearColour(Drawn(rc.right * 3 / 4, rc.bottom / 2), kGreen))
        << HexColour(Drawn(rc.right * 3 / 4, rc.bottom / 2));

    HANDLE file = CreateFileW(saved.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::vector<uint8_t> bytes(65536);
    DWORD nRead = 0;
    ReadFile(file, bytes.data(), DWORD(bytes.size()), &nRead, nullptr);
    CloseHandle(file);
    EXPECT_EQ(ExifOrientation::Read(bytes.data(), nRead), 1);
}

TEST_F(StandinPhotoTest, SmallPhotoFillsTheScreenInFullScreenAndComesBack) {
    const int cx = 320, cy = 240;  // a quarter of the screen's width
    ASSERT_NE(Load(WriteFile(m_folder, L"small.jpg", JpegOf(cx, cy, QuadrantPixels(cx, cy, kUpright)))), -1);
    m_engine.FitToWnd(0);  // what the window asks for a photo smaller than its area
    EXPECT_EQ(m_engine.GetImageSizePercent(), 100);

    m_engine.SetFullScreen(1);
    const int screenCx = GetSystemMetrics(SM_CXSCREEN), screenCy = GetSystemMetrics(SM_CYSCREEN);
    const double factor = std::min(double(screenCx) / cx, double(screenCy) / cy);
    EXPECT_EQ(m_engine.GetImageSizePercent(), int(factor * 100 + 0.5));
    m_engine.FitToWnd(0);  // asked again when the next photo is loaded in full screen: still filled
    EXPECT_EQ(m_engine.GetImageSizePercent(), int(factor * 100 + 0.5));
    Settle();
    RECT rc;
    GetClientRect(m_hView, &rc);
    EXPECT_EQ(rc.right, screenCx);
    const int drawnCx = int(cx * factor + 0.5), drawnCy = int(cy * factor + 0.5);
    const int left = (screenCx - drawnCx) / 2, top = (screenCy - drawnCy) / 2;
    // Near each corner of the drawn picture: the picture reaches the screen's edges.
    const POINT corners[4] = {{left + 4, top + 4},
                              {left + drawnCx - 5, top + 4},
                              {left + 4, top + drawnCy - 5},
                              {left + drawnCx - 5, top + drawnCy - 5}};
    for (int i = 0; i < 4; ++i) {
        COLORREF cr = Drawn(corners[i].x, corners[i].y);
        EXPECT_TRUE(NearColour(cr, kUpright[i])) << "corner " << i << " is " << HexColour(cr);
    }
    EXPECT_TRUE(drawnCx == screenCx || drawnCy == screenCy) << drawnCx << "x" << drawnCy;

    m_engine.SetFullScreen(0);
    EXPECT_EQ(m_engine.GetImageSizePercent(), 100);
}

namespace {

// The crop files this process has left in the temporary folder.
int CropFilesLeft() {
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    std::wstring pattern = std::wstring(szTemp) + L"QVCrop_" + std::to_wstring(GetCurrentProcessId()) + L"_*.jpg";
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int n = 0;
    do ++n;
    while (FindNextFileW(find, &data));
    FindClose(find);
    return n;
}

}  // namespace

TEST_F(StandinPhotoTest, NoCropFileIsLeftBehind) {
    const std::wstring photo = WriteFile(m_folder, L"photo.jpg", JpegOf(kCx, kCy, QuadrantPixels(kCx, kCy, kUpright)));
    const std::wstring saved = m_folder.PathOf(L"saved.jpg");
    ASSERT_EQ(CropFilesLeft(), 0);
    // As the preview window drives a crop: apply, show the crop's file, then what the user chose.
    auto applyAndShow = [&] {
        ASSERT_NE(Load(photo), -1);
        m_engine.Crop(RECT{}, 0);
        wchar_t szCrop[MAX_PATH] = {};
        m_engine.ApplyCrop(szCrop);
        m_engine.UnloadFile();
        ASSERT_NE(Load(szCrop), -1);
        EXPECT_EQ(CropFilesLeft(), 1);
    };
    struct Case {
        const char* pszName;
        std::function<void()> end;
        int nLeft;
    };
    const Case cases[] = {
        {"saved, the saved file shown",
         [&] {
             m_engine.SaveCropFile(saved.c_str());
             EXPECT_NE(Load(saved), -1);
         },
         0},
        {"declined, the photo shown again", [&] { EXPECT_NE(Load(photo), -1); }, 0},
        {"a second crop applied", [&] { applyAndShow(); }, 1},
        {"a crop begun and cancelled",
         [&] {
             m_engine.Crop(RECT{}, 0);
             m_engine.CancelCrop();
             EXPECT_NE(Load(photo), -1);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        applyAndShow();
        c.end();
        EXPECT_EQ(CropFilesLeft(), c.nLeft);
        Load(photo);
    }
    EXPECT_EQ(CropFilesLeft(), 0);

    {  // the window goes while its crop is shown
        TestWindow parent;
        QVPVViewEngWp engine;
        ASSERT_TRUE(engine.Load(parent.Get(), 0));
        ASSERT_NE(engine.LoadFile(CString(photo.c_str())), -1);
        wchar_t szCrop[MAX_PATH] = {};
        engine.ApplyCrop(szCrop);
        ASSERT_NE(engine.LoadFile(CString(szCrop)), -1);
        EXPECT_EQ(CropFilesLeft(), 1);
    }
    EXPECT_EQ(CropFilesLeft(), 0);
}

TEST_F(StandinPhotoTest, ShownPhotoFileIsNotHeld) {
    const std::wstring photo = WriteFile(m_folder, L"shown.jpg", JpegOf(kCx, kCy, QuadrantPixels(kCx, kCy, kUpright)));
    ASSERT_NE(Load(photo), -1);
    Settle();
    // Saved over itself while shown, as a crop of the whole photo is.
    EXPECT_EQ(m_engine.SaveCropFile(photo.c_str()), 0);
    const std::wstring renamed = m_folder.PathOf(L"renamed.jpg");
    EXPECT_TRUE(MoveFileW(photo.c_str(), renamed.c_str())) << GetLastError();
    EXPECT_TRUE(DeleteFileW(renamed.c_str())) << GetLastError();
    // Scaled again without the file.
    m_engine.SetWndPos(0, 0, kViewCx / 2, kViewCy / 2);
    m_engine.FitToWnd(1);
    EXPECT_EQ(m_engine.GetImageSizePercent(), 125);
    Settle();
    ExpectQuadrants(kUpright);
}

namespace {
std::wstring TestGif() { return StagingFolder::BinFolder() + L"\\frames.gif"; }
}  // namespace

TEST_F(StandinPhotoTest, GifShowsItsFirstFrameAndAnimatesUntilUnloaded) {
    if (GetFileAttributesW(TestGif().c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no test GIF (made with ffmpeg at build time)";
    ASSERT_NE(Load(TestGif()), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(kCx, kCy));
    m_engine.FitToWnd(1);
    Settle();
    ExpectQuadrants({kRed, kRed, kRed, kRed});
    // Each frame stays half a second: blue comes, then red again.
    auto shows = [&](uint32_t rgb) { return NearColour(Drawn(kViewCx / 2, kViewCy / 2), rgb); };
    EXPECT_TRUE(PumpUntil([&] { return shows(kBlue); }, 3000)) << HexColour(Drawn(kViewCx / 2, kViewCy / 2));
    EXPECT_TRUE(PumpUntil([&] { return shows(kRed); }, 3000)) << HexColour(Drawn(kViewCx / 2, kViewCy / 2));

    m_engine.UnloadFile();
    PumpMessages(1200);
    EXPECT_TRUE(shows(0x222222)) << "after the unload: " << HexColour(Drawn(kViewCx / 2, kViewCy / 2));
}

TEST_F(StandinPhotoTest, ZoomedPhotoShowsThePartAroundItsMiddle) {
    // Red in the left quarter, blue elsewhere: where the edge is drawn tells the scale and the
    // part of the picture that is shown.
    std::vector<uint32_t> pixels(size_t(kCx) * kCy, kBlue);
    for (int y = 0; y < kCy; ++y)
        for (int x = 0; x < kCx / 4; ++x) pixels[size_t(y) * kCx + x] = kRed;
    ASSERT_NE(Load(WriteFile(m_folder, L"edge.jpg", JpegOf(kCx, kCy, pixels))), -1);
    struct Case {
        int nPercent;  // 0: fitted
        int nEdgeX;    // where red ends in the window
    };
    const Case cases[] = {
        {0, 50},     // 250 percent, the whole window
        {400, 20},   // 320 x 240 around the middle: the picture's x 15 at the window's left
        {1000, -1},  // only blue around the middle
        {100, 80},   // in the middle at its size: x 60 to 140
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPercent);
        if (c.nPercent)
            m_engine.Zoom(c.nPercent);
        else
            m_engine.FitToWnd(1);
        Settle();
        if (c.nEdgeX > 8) {
            COLORREF crLeft = Drawn(c.nEdgeX - 6, kViewCy / 2);
            EXPECT_TRUE(NearColour(crLeft, kRed)) << HexColour(crLeft);
        }
        COLORREF crRight = Drawn(std::max(c.nEdgeX, 0) + 6, kViewCy / 2);
        EXPECT_TRUE(NearColour(crRight, kBlue)) << HexColour(crRight);
    }
}

TEST_F(StandinPhotoTest, ReducedPhotoAveragesThePixelsUnderEachDrawnOne) {
    // Black and white columns a pixel wide, shown at a quarter of their size: every drawn pixel
    // covers two of each, so the picture reads mid grey, not black or white stripes.
    const int cx = kViewCx * 4, cy = kViewCy * 4;
    std::vector<uint32_t> pixels(size_t(cx) * cy);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 2 ? kWhite : 0;
    ExifFixture lossless;
    ASSERT_NE(Load(WriteFile(m_folder, L"stripes.tif", lossless.Tiff(cx, cy, pixels, false))), -1);
    m_engine.FitToWnd(1);
    EXPECT_EQ(m_engine.GetImageSizePercent(), 25);
    Settle();
    for (int x = 10; x < kViewCx; x += 37) {
        COLORREF cr = Drawn(x, kViewCy / 2);
        EXPECT_TRUE(NearColour(cr, 0x808080)) << "at " << x << ": " << HexColour(cr);
    }
}

TEST_F(StandinPhotoTest, ReducedTransparentPhotoShowsTheBackgroundThrough) {
    // Left half transparent, right half opaque red, at a quarter of its size.
    const int cx = kViewCx * 4, cy = kViewCy * 4;
    Gdiplus::Bitmap bitmap(cx, cy, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(0, 0, 255, 0));
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
        graphics.FillRectangle(&red, cx / 2, 0, cx / 2, cy);
    }
    CLSID clsid;
    ASSERT_GE(FindImageEncoder(L"image/png", &clsid), 0);
    const std::wstring path = m_folder.PathOf(L"half.png");
    ASSERT_EQ(bitmap.Save(path.c_str(), &clsid, nullptr), Gdiplus::Ok);
    ASSERT_NE(Load(path), -1);
    m_engine.FitToWnd(1);
    Settle();
    COLORREF crLeft = Drawn(kViewCx / 4, kViewCy / 2), crRight = Drawn(kViewCx * 3 / 4, kViewCy / 2);
    EXPECT_TRUE(NearColour(crLeft, 0x222222)) << HexColour(crLeft);
    EXPECT_TRUE(NearColour(crRight, kRed)) << HexColour(crRight);
}
