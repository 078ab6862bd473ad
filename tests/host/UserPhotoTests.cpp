// Photos as a person sees them through the library with the working engine: a phone photo stands
// upright on screen, and a real double click on a small photo fills the screen with it.
#include <gtest/gtest.h>

#include "Cursor.h"
#include "ExifFixture.h"
#include "GdiplusSession.h"
#include "MessagePump.h"
#include "ScopedDC.h"
#include "TestBitmap.h"
#include "UserHostFixture.h"

namespace {

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// The upright picture's quarters: top left, top right, bottom left, bottom right.
const uint32_t kUpright[4] = {kRed, kGreen, kBlue, kWhite};
// As a phone held upright stores it (orientation 6: turn clockwise to see it upright).
const uint32_t kStoredTurned[4] = {kGreen, kWhite, kRed, kBlue};
const int kCx = 320, kCy = 240;  // upright, smaller than the drawing area

class UserPhoto : public UserHostFixture {
protected:
    HWND EngineWindow() const { return FindWindowExW(preview, nullptr, L"QVViewEngineWnd", nullptr); }

    // The screen's pixels in the middle of each quarter of a rectangle (screen coordinates).
    void ExpectQuarters(const RECT& rc) const {
        ScopedDC screen(nullptr);
        for (int i = 0; i < 4; ++i) {
            int x = rc.left + (rc.right - rc.left) * (1 + 2 * (i % 2)) / 4;
            int y = rc.top + (rc.bottom - rc.top) * (1 + 2 * (i / 2)) / 4;
            COLORREF cr = GetPixel(screen.Get(), x, y);
            EXPECT_TRUE(NearColour(cr, kUpright[i]))
                << "quarter " << i << " at " << x << "," << y << " shows " << HexColour(cr);
        }
    }

    GdiplusSession gdiplus;
};

void DoubleClickAt(POINT pt) {
    SetCursorPos(pt.x, pt.y);
    INPUT inputs[4] = {};
    const DWORD flags[4] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = flags[i];
    }
    SendInput(4, inputs, sizeof(INPUT));
}

}  // namespace

TEST_F(UserPhoto, PhonePhotoStandsUprightAndADoubleClickFillsTheScreenWithIt) {
    ASSERT_NE(OpenPreview(), nullptr);
    ExifFixture exif;
    exif.orientation = 6;
    stage.WriteText(L"phone.jpg", [&] {
        std::vector<uint8_t> bytes = exif.IntoJpeg(JpegOf(kCy, kCx, QuadrantPixels(kCy, kCx, kStoredTurned)));
        return std::string(bytes.begin(), bytes.end());
    }());
    ASSERT_EQ(api.LoadFile(preview, stage.PathOf(L"phone.jpg").c_str(), 0), 1);
    Pump(500);
    HWND hEngine = EngineWindow();
    ASSERT_NE(hEngine, nullptr);
    // Smaller than the drawing area: shown at its size, in the middle.
    POINT centre = CentreOf(hEngine);
    ExpectQuarters(RECT{centre.x - kCx / 2, centre.y - kCy / 2, centre.x + kCx / 2, centre.y + kCy / 2});

    if (!MoveCursor(centre) || WindowFromPoint(centre) != hEngine)
        GTEST_SKIP() << "the pointer cannot reach the picture";
    DoubleClickAt(centre);
    ASSERT_TRUE(PumpAsHostUntil(host->Get(), [&] { return api.GetStatus(preview) == PV_STATUS_FULLSCREEN; }));
    Pump(800);
    const int screenCx = GetSystemMetrics(SM_CXSCREEN), screenCy = GetSystemMetrics(SM_CYSCREEN);
    const double factor = std::min(double(screenCx) / kCx, double(screenCy) / kCy);
    const int cx = int(kCx * factor + 0.5), cy = int(kCy * factor + 0.5);
    EXPECT_TRUE(cx == screenCx || cy == screenCy);
    const int left = (screenCx - cx) / 2, top = (screenCy - cy) / 2;
    ExpectQuarters(RECT{left, top, left + cx, top + cy});

    ASSERT_TRUE(TypeUntil({{VK_ESCAPE}}, [&] { return api.GetStatus(preview) != PV_STATUS_FULLSCREEN; }));
}
