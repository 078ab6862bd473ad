// Videos in the working stand-in engine as a person meets them: files with sound only, a small
// video in full screen, wide DV and DVD, pictures whose files state their shape, a gradient
// paused and playing on the screen against ffmpeg's decode, the common containers, videos with
// sound played and closed. The program runs inside a private sound server
// (tools/with-null-sink.sh), so that sound is rendered as on a machine with a sound card.
#include <windows.h>

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DrainRecorder.h"
#include "ResidentMemory.h"
#include "StagingFolder.h"
#include "TestBitmap.h"
#include "TestWindow.h"
#include "engine/QVPVViewEngWp.h"

namespace {

const LONGLONG kUnitsPerSecond = 10000000;

// Made at build time by the build machine's ffmpeg, beside the test program.
std::wstring BuiltMedia(const wchar_t* pszName) { return StagingFolder::BinFolder() + L"\\" + pszName; }
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

#define REQUIRE_MEDIA(name) \
    if (!Exists(BuiltMedia(name))) GTEST_SKIP() << "no test media (made with ffmpeg at build time)"

class StandinVideoTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_WINDOW(m_parent);
        ASSERT_TRUE(m_engine.Load(m_parent.Get(), 0x00222222)) << "stand-in engine not staged beside the test";
        m_hView = GetWindow(m_parent.Get(), GW_CHILD);
        ASSERT_NE(m_hView, nullptr);
        m_engine.SetWndPos(0, 0, 400, 300);
        m_engine.ShowWnd(1);
        ShowWindow(m_parent.Get(), SW_SHOWNA);
        m_engine.PutMessageDrain(m_drain.Get());
    }

    int Load(const std::wstring& path) { return m_engine.LoadFile(CString(path.c_str())); }

    // The video's own window inside the engine's; null when there is none.
    HWND VideoWindow() const { return GetWindow(m_hView, GW_CHILD); }

    TestWindow m_parent{800, 600};
    DrainRecorder m_drain;
    QVPVViewEngWp m_engine;
    HWND m_hView = nullptr;
    StagingFolder m_folder;
};

}  // namespace

// The platform crashed when the engine asked the unconnected video renderer of such a file for
// its size. Sound alone plays as a video with nothing to draw.
TEST_F(StandinVideoTest, SoundOnlyFilesPlayWithoutAPictureAndAPhotoLoadsAfter) {
    REQUIRE_MEDIA(L"sound.avi");
    // Without a sound device the platform renders nothing of such a file, and refuses it.
    if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no sound device (tools/with-null-sink.sh found no sound server)";
    m_folder.WriteText(L"photo.bmp", Bmp24(40, 30, RGB(255, 0, 0), RGB(0, 0, 255)));
    for (const wchar_t* pszName : {L"sound.avi", L"sound.wmv"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pszName)));
        ASSERT_NE(Load(BuiltMedia(pszName)), -1);
        EXPECT_EQ(m_engine.GetResolution(), MAKELONG(320, 240)) << "the size a sound-only file shows as";
        EXPECT_EQ(m_engine.GetFrameCount(), 3);
        EXPECT_EQ(VideoWindow(), nullptr);
        m_drain.Clear();
        ASSERT_EQ(m_engine.Play(), 1);
        EXPECT_TRUE(DrainRecorder::PumpUntil(3000, [&] { return m_drain.Count(WM_PV_POSITION) >= 2; }));
        m_engine.SetCurrentFrame(15);
        EXPECT_NEAR(double(m_engine.GetLLCurrentFrame()), 1.5 * kUnitsPerSecond, 0.5 * kUnitsPerSecond);
        EXPECT_EQ(m_engine.IsPlaying(), 1);
        EXPECT_EQ(m_engine.Stop(), 1);
        UpdateWindow(m_hView);  // paints the background without harm
        ASSERT_NE(Load(m_folder.PathOf(L"photo.bmp")), -1);
        EXPECT_EQ(m_engine.GetResolution(), MAKELONG(40, 30));
    }
}

// A video smaller than the screen fills it in one dimension in full screen, with its aspect,
// whatever scale the window had asked for; the window's scale comes back with the window.
TEST_F(StandinVideoTest, SmallVideoFillsTheScreenInFullScreen) {
    REQUIRE_MEDIA(L"small.avi");
    ASSERT_NE(Load(BuiltMedia(L"small.avi")), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(320, 180));
    m_engine.FitToWnd(0);  // what the window asks for a video smaller than its area
    ASSERT_EQ(m_engine.Play(), 1);
    m_engine.SetFullScreen(1);
    const int screenCx = GetSystemMetrics(SM_CXSCREEN), screenCy = GetSystemMetrics(SM_CYSCREEN);
    RECT rc = {};
    DrainRecorder::PumpUntil(3000, [&] {
        GetWindowRect(VideoWindow(), &rc);
        return rc.right - rc.left != 320;
    });
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    EXPECT_TRUE(cx == screenCx || cy == screenCy) << "drawn " << cx << "x" << cy;
    EXPECT_NEAR(double(cx) / cy, 320.0 / 180.0, 0.02);
    EXPECT_EQ((rc.left + rc.right) / 2, screenCx / 2);
    EXPECT_EQ((rc.top + rc.bottom) / 2, screenCy / 2);
    EXPECT_EQ(m_engine.GetImageSizePercent(), int(std::min(screenCx / 320.0, screenCy / 180.0) * 100 + 0.5));

    m_engine.SetFullScreen(0);
    GetWindowRect(VideoWindow(), &rc);
    EXPECT_EQ(rc.right - rc.left, 320);
    EXPECT_EQ(m_engine.GetImageSizePercent(), 100);
}

// DV and DVD streams store 16:9 pictures 720x576; the platform hands the renderer plain frames of
// that size. They are reported and drawn at the aspect their files state.
TEST_F(StandinVideoTest, WideDvAndDvdAreDrawnAtSixteenByNine) {
    REQUIRE_MEDIA(L"dv169.avi");
    for (const wchar_t* pszName : {L"dv169.avi", L"dvd169.mpg"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pszName)));
        ASSERT_NE(Load(BuiltMedia(pszName)), -1);
        EXPECT_EQ(m_engine.GetResolution(), MAKELONG(1024, 576));
        m_engine.FitToWnd(1);
        RECT rc = {};
        GetWindowRect(VideoWindow(), &rc);
        EXPECT_EQ(rc.right - rc.left, 400);
        EXPECT_EQ(rc.bottom - rc.top, 225);
    }
}

namespace {

// What the screen shows in the rectangle, as BGRA rows top to bottom.
std::vector<uint8_t> ScreenBgra(const RECT& rc) {
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    std::vector<uint8_t> pixels(size_t(cx) * cy * 4);
    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, cx, cy);
    HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
    BitBlt(hMemory, 0, 0, cx, cy, hScreen, rc.left, rc.top, SRCCOPY);
    SelectObject(hMemory, hOld);
    GetDIBits(hMemory, hBitmap, 0, UINT(cy), pixels.data(), &bi, DIB_RGB_COLORS);
    DeleteObject(hBitmap);
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);
    return pixels;
}

double Psnr(double dMeanSquare) { return 10 * std::log10(255.0 * 255.0 / std::max(dMeanSquare, 1e-9)); }

// How faithfully a picture is drawn against its reference: the PSNR of luma and of both colour
// differences over the picture, and the worst 16x16 block (all three), which catches streaks that
// a whole picture's figure averages away. A 2-pixel border is left out.
struct Fidelity {
    double dLuma = 0, dBlue = 0, dRed = 0, dWorstBlock = 0;

    static Fidelity Of(const uint8_t* pDrawn, const uint8_t* pReference, int cx, int cy) {
        const int kBorder = 2, kBlock = 16;
        const int nBlocksX = (cx - 2 * kBorder) / kBlock, nBlocksY = (cy - 2 * kBorder) / kBlock;
        std::vector<double> blocks(size_t(nBlocksX) * nBlocksY);
        double sum[3] = {};
        for (int y = kBorder; y < cy - kBorder; ++y) {
            for (int x = kBorder; x < cx - kBorder; ++x) {
                double a[3], b[3];
                ToYCbCr(pDrawn + (size_t(y) * cx + x) * 4, a);
                ToYCbCr(pReference + (size_t(y) * cx + x) * 4, b);
                double block = 0;
                for (int c = 0; c < 3; ++c) {
                    sum[c] += (a[c] - b[c]) * (a[c] - b[c]);
                    block += (a[c] - b[c]) * (a[c] - b[c]);
                }
                int bx = (x - kBorder) / kBlock, by = (y - kBorder) / kBlock;
                if (bx < nBlocksX && by < nBlocksY) blocks[size_t(by) * nBlocksX + bx] += block;
            }
        }
        const double n = double(cx - 2 * kBorder) * (cy - 2 * kBorder);
        Fidelity f;
        f.dLuma = Psnr(sum[0] / n);
        f.dBlue = Psnr(sum[1] / n);
        f.dRed = Psnr(sum[2] / n);
        f.dWorstBlock = Psnr(*std::max_element(blocks.begin(), blocks.end()) / (3.0 * kBlock * kBlock));
        return f;
    }

    // Each figure at its worst over several looks.
    void KeepWorst(const Fidelity& o) {
        dLuma = std::min(dLuma, o.dLuma);
        dBlue = std::min(dBlue, o.dBlue);
        dRed = std::min(dRed, o.dRed);
        dWorstBlock = std::min(dWorstBlock, o.dWorstBlock);
    }

    std::string Text() const {
        char sz[128];
        std::snprintf(sz, sizeof sz, "PSNR Y %.1f Cb %.1f Cr %.1f dB, worst 16x16 block %.1f dB", dLuma, dBlue, dRed,
                      dWorstBlock);
        return sz;
    }

private:
    // BT.601 from a BGRA pixel.
    static void ToYCbCr(const uint8_t* p, double (&ycc)[3]) {
        const double b = p[0], g = p[1], r = p[2];
        ycc[0] = 0.299 * r + 0.587 * g + 0.114 * b;
        ycc[1] = 0.564 * (b - ycc[0]);
        ycc[2] = 0.713 * (r - ycc[0]);
    }
};

std::string ReadAll(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

namespace {

uint32_t Le32At(const std::string& bytes, size_t at) {
    return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
           uint32_t(uint8_t(bytes[at + 3])) << 24;
}

// How a test remakes an AVI that ffmpeg made: as a writer that leaves out the video properties
// chunk (renamed "JUNK"), and as DV type 1 too (the stream interleaved, "iavs"; its frames
// "00__" in the movie list and the index); or with a hostile frame aspect of 65535:1 in it.
enum class Remux { AsMade, NoProperties, DvType1, HostileProperties };

std::string Remuxed(std::string avi, Remux remux) {
    if (remux == Remux::AsMade) return avi;
    const size_t movie = avi.find("movi");
    const size_t properties = avi.find("vprp");
    if (remux == Remux::HostileProperties && properties < movie) {
        return avi.replace(properties + 8 + 20, 4, std::string("\x01\x00\xFF\xFF", 4));
    }
    if (properties < movie) avi.replace(properties, 4, "JUNK");
    if (remux != Remux::DvType1) return avi;
    avi.replace(avi.find("vids"), 4, "iavs");
    for (size_t at = movie + 4; at + 8 <= avi.size();) {
        const std::string id = avi.substr(at, 4);
        const uint32_t size = Le32At(avi, at + 4);
        if (id == "LIST") {
            at += 12;
            continue;
        }
        if (id == "00dc") avi.replace(at, 4, "00__");
        for (size_t entry = at + 8; id == "idx1" && entry + 16 <= at + 8 + size; entry += 16) {
            if (avi.compare(entry, 4, "00dc") == 0) avi.replace(entry, 4, "00__");
        }
        at += 8 + size + (size & 1);
    }
    return avi;
}

struct ShapeCase {
    const wchar_t* pszMedia;
    Remux remux;
    int cx, cy;  // the size reported
};
// The picture is stored 720x576 (one 640x360); shown keeping its height.
const ShapeCase kShapeCases[] = {
    {L"shape-dv169.avi", Remux::AsMade, 1024, 576},             // video properties
    {L"shape-dv169.avi", Remux::NoProperties, 1024, 576},       // DV type 2, auxiliary data
    {L"shape-dv169.avi", Remux::DvType1, 1024, 576},            // DV type 1
    {L"shape-dv169.avi", Remux::HostileProperties, 1024, 576},  // not taken: the frame's shape is
    {L"shape-dv43.avi", Remux::NoProperties, 768, 576},
    {L"shape-dv43.avi", Remux::DvType1, 768, 576},
    {L"shape-dv169.dv", Remux::AsMade, 1024, 576},  // raw DV
    {L"shape-h264.avi", Remux::AsMade, 1024, 576},
    {L"shape-h264.avi", Remux::NoProperties, 1024, 576},  // parameter set in the first frame
    {L"shape-h264.mp4", Remux::AsMade, 1024, 576},        // pixel aspect box, 64:45
    {L"shape-h264.mov", Remux::AsMade, 1024, 576},
    {L"shape-h264-sps43.mp4", Remux::AsMade, 768, 576},  // box 16:15 over parameter set 4:3
    {L"shape-h264-sar43.mp4", Remux::AsMade, 853, 360},
    {L"shape-mpeg4.avi", Remux::NoProperties, 1024, 576},  // layer header in the first frame
    {L"shape-mpeg4.mp4", Remux::AsMade, 1024, 576},
    {L"shape-square.mp4", Remux::AsMade, 720, 576},
    {L"shape-h264.mkv", Remux::AsMade, 1024, 576},  // display ratio 16:9
    {L"shape-vp9.webm", Remux::AsMade, 1024, 576},  // display size 1024x576
};

}  // namespace

// The platform hands the renderer frames of the stored size in a format without a picture shape,
// for every one of these; the engine reads the shape from the file's own headers.
TEST_F(StandinVideoTest, StatedShapeIsReportedAndDrawnForEachCodecAndContainer) {
    REQUIRE_MEDIA(L"shape-square.mp4");
    for (const ShapeCase& c : kShapeCases) {
        const std::wstring name = std::wstring(c.pszMedia) + L" remux " + std::to_wstring(int(c.remux));
        SCOPED_TRACE(testing::PrintToString(name));
        const std::wstring copy = std::to_wstring(&c - kShapeCases) + L"-" + c.pszMedia;
        m_folder.WriteText(copy, Remuxed(ReadAll(BuiltMedia(c.pszMedia)), c.remux));
        ASSERT_NE(Load(m_folder.PathOf(copy)), -1);
        EXPECT_EQ(m_engine.GetResolution(), MAKELONG(c.cx, c.cy));
        m_engine.FitToWnd(1);
        RECT rc = {};
        GetWindowRect(VideoWindow(), &rc);
        const double fitted = std::min(400.0 / c.cx, 300.0 / c.cy);
        EXPECT_NEAR(rc.right - rc.left, c.cx * fitted, 1.0);
        EXPECT_NEAR(rc.bottom - rc.top, c.cy * fitted, 1.0);
    }
}

namespace {

// The smallest rectangle of the screen's pixels within rc that are lighter than the engine's
// background, in rc's coordinates.
RECT LightArea(const RECT& rc) {
    const std::vector<uint8_t> pixels = ScreenBgra(rc);
    const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    RECT area = {cx, cy, 0, 0};
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            if (pixels[(size_t(y) * cx + x) * 4 + 1] < 128) continue;
            area = RECT{std::min<LONG>(area.left, x), std::min<LONG>(area.top, y), std::max<LONG>(area.right, x + 1),
                        std::max<LONG>(area.bottom, y + 1)};
        }
    }
    return area;
}

}  // namespace

namespace {

// A smooth gradient, the same picture in every frame, in each codec and container the cases draw,
// with ffmpeg's decode beside it at each size they draw it ("<video>.<cx>x<cy>.bgra").
const wchar_t* const kGradients[] = {L"gradient-h264.avi", L"gradient-h264.mp4", L"gradient-mpeg4.avi",
                                     L"gradient-mjpeg.avi"};

struct Placement {
    const char* pszName;
    int cx, cy;
    bool bFit, bFullScreen;
};
// The 640x360 picture as stored, fitted into a 480x270 window (75 %) and in a 1280x1024 screen.
const Placement kPlacements[] = {
    {"as stored", 640, 360, false, false}, {"fitted", 480, 270, true, false}, {"full screen", 1280, 720, true, true}};

class StandinGradientTest : public StandinVideoTest {
protected:
    void SetUp() override {
        StandinVideoTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        REQUIRE_MEDIA(kGradients[0]);
        if (GetSystemMetrics(SM_CXSCREEN) != 1280 || GetSystemMetrics(SM_CYSCREEN) != 1024)
            GTEST_SKIP() << "the full-screen reference is made for a 1280x1024 screen";
    }

    // Where the video is drawn on the screen once the engine shows it as the placement asks.
    RECT Place(const Placement& p) {
        m_engine.SetWndPos(0, 0, p.bFit ? p.cx : 700, p.bFit ? p.cy : 400);
        m_engine.FitToWnd(p.bFit ? 1 : 0);
        m_engine.SetFullScreen(p.bFullScreen ? 1 : 0);
        RECT rc = {};
        DrainRecorder::PumpUntil(3000, [&] {
            GetWindowRect(VideoWindow(), &rc);
            return rc.right - rc.left == p.cx && rc.bottom - rc.top == p.cy;
        });
        DrainRecorder::Pump(300);
        return rc;
    }

    static std::string Reference(const wchar_t* pszVideo, const Placement& p) {
        return ReadAll(BuiltMedia(
            (std::wstring(pszVideo) + L"." + std::to_wstring(p.cx) + L"x" + std::to_wstring(p.cy) + L".bgra").c_str()));
    }

    static Fidelity Look(const RECT& rc, const std::string& reference) {
        return Fidelity::Of(ScreenBgra(rc).data(), reinterpret_cast<const uint8_t*>(reference.data()),
                            rc.right - rc.left, rc.bottom - rc.top);
    }
};

// Drawn as decoded: what a person sees as clean, streaks across the gradient included.
void ExpectFaithful(const Fidelity& f) {
    EXPECT_GE(f.dLuma, 30.0);
    EXPECT_GE(f.dBlue, 30.0);
    EXPECT_GE(f.dRed, 30.0);
    EXPECT_GE(f.dWorstBlock, 30.0);
}

}  // namespace

// What a person sees: the light grey picture on the dark background, as wide as its stated
// shape makes it, fitted into the 400x300 area.
TEST_F(StandinVideoTest, StatedShapeIsWhatTheScreenShows) {
    REQUIRE_MEDIA(L"shape-dv169.avi");
    struct Drawn {
        const wchar_t* pszMedia;
        Remux remux;
        int cx, cy;
    };
    const Drawn cases[] = {{L"shape-dv169.avi", Remux::DvType1, 400, 225},
                           {L"shape-h264-sps43.mp4", Remux::AsMade, 400, 300},
                           {L"shape-dv43.avi", Remux::NoProperties, 400, 300},
                           {L"shape-square.mp4", Remux::AsMade, 375, 300}};
    for (const Drawn& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.pszMedia)));
        m_folder.WriteText(c.pszMedia, Remuxed(ReadAll(BuiltMedia(c.pszMedia)), c.remux));
        ASSERT_NE(Load(m_folder.PathOf(c.pszMedia)), -1);
        m_engine.FitToWnd(1);
        RECT rcView = {};
        GetWindowRect(m_hView, &rcView);
        RECT area = {};
        // On a busy machine the decoder's first frame may come a few seconds late.
        DrainRecorder::PumpUntil(5000, [&] {
            area = LightArea(rcView);
            return std::abs(area.right - area.left - c.cx) <= 2 && std::abs(area.bottom - area.top - c.cy) <= 2;
        });
        std::printf("%ls: drawn %ldx%ld at %ld,%ld\n", c.pszMedia, area.right - area.left, area.bottom - area.top,
                    area.left, area.top);
        EXPECT_NEAR(area.right - area.left, c.cx, 2);
        EXPECT_NEAR(area.bottom - area.top, c.cy, 2);
        EXPECT_NEAR((area.left + area.right) / 2.0, 200, 2);
        EXPECT_NEAR((area.top + area.bottom) / 2.0, 150, 2);
    }
}

// A paused smooth gradient as stored, fitted into the window and in full screen: the pixels on the
// screen against ffmpeg's decode of the same frame at the same size.
TEST_F(StandinGradientTest, PausedGradientIsDrawnAsDecodedAtEverySize) {
    for (const wchar_t* pszVideo : kGradients) {
        ASSERT_NE(Load(BuiltMedia(pszVideo)), -1);
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(pszVideo)) + " " + p.pszName);
            RECT rc = Place(p);
            ASSERT_EQ(rc.right - rc.left, p.cx);
            ASSERT_EQ(rc.bottom - rc.top, p.cy);
            std::string expected = Reference(pszVideo, p);
            ASSERT_EQ(expected.size(), size_t(p.cx) * p.cy * 4);
            // On a busy machine the decoder's first frame may come a few seconds late.
            Fidelity f;
            DrainRecorder::PumpUntil(5000, [&] {
                f = Look(rc, expected);
                return f.dLuma >= 30.0;
            });
            std::printf("paused %ls %s: %s\n", pszVideo, p.pszName, f.Text().c_str());
            ExpectFaithful(f);
        }
        m_engine.SetFullScreen(0);
    }
}

// The same gradient while it plays: the frames drawn as the video runs, looked at several times
// at each size, the worst look kept.
TEST_F(StandinGradientTest, PlayingGradientIsDrawnAsDecodedAtEverySize) {
    const int kLooks = 6;
    for (const wchar_t* pszVideo : kGradients) {
        ASSERT_NE(Load(BuiltMedia(pszVideo)), -1);
        ASSERT_EQ(m_engine.Play(), 1);
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(pszVideo)) + " " + p.pszName);
            m_engine.SetCurrentFrame(0);
            RECT rc = Place(p);
            ASSERT_EQ(rc.right - rc.left, p.cx);
            ASSERT_EQ(rc.bottom - rc.top, p.cy);
            std::string expected = Reference(pszVideo, p);
            ASSERT_EQ(expected.size(), size_t(p.cx) * p.cy * 4);
            LONGLONG llFirst = m_engine.GetLLCurrentFrame();
            Fidelity f = Look(rc, expected);
            for (int i = 1; i < kLooks; ++i) {
                DrainRecorder::Pump(100);
                f.KeepWorst(Look(rc, expected));
            }
            EXPECT_EQ(m_engine.IsPlaying(), 1);
            EXPECT_GT(m_engine.GetLLCurrentFrame(), llFirst) << "the video did not play while it was looked at";
            std::printf("playing %ls %s: %s\n", pszVideo, p.pszName, f.Text().c_str());
            ExpectFaithful(f);
        }
        m_engine.SetFullScreen(0);
        m_engine.Stop();
    }
}

// The platform's graph plays the common containers; the engine takes them as any other video.
TEST_F(StandinVideoTest, CommonContainersLoadAndPlay) {
    REQUIRE_MEDIA(L"container.mp4");
    for (const wchar_t* pszName :
         {L"container.mp4", L"container.m4v", L"container.mov", L"container.mkv", L"container.webm"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pszName)));
        ASSERT_NE(Load(BuiltMedia(pszName)), -1);
        EXPECT_EQ(m_engine.GetResolution(), MAKELONG(320, 240));
        EXPECT_EQ(m_engine.GetFrameCount(), 2);
        EXPECT_EQ(m_engine.Play(), 1);
        DrainRecorder::Pump(200);
        EXPECT_EQ(m_engine.Stop(), 1);
    }
}

// Played against the sound renderer's clock, every graph with a picture and sound kept about
// 850 KB for good after it went (PCM or AAC, MJPEG or H.264), and a graph of sound alone 1 MB once
// the close asked that clock for an advice. Played and closed again, such files keep the host's
// memory well below one decoded 320x240 frame a file.
TEST_F(StandinVideoTest, VideosWithSoundPlayedAndClosedKeepNothing) {
    REQUIRE_MEDIA(L"picture-sound.avi");
    if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no sound device (tools/with-null-sink.sh found no sound server)";
    const size_t kFrameBytes = 320 * 240 * 4;
    const int kVideos = 30;
    for (const wchar_t* pszName : {L"picture-sound.avi", L"picture-sound.mp4", L"sound.avi"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pszName)));
        // As a host shows a file: a window of the engine's given the file, played, and closed.
        auto playAndClose = [&] {
            QVPVViewEngWp engine;
            ASSERT_TRUE(engine.Load(m_parent.Get(), 0x00222222));
            engine.SetWndPos(0, 0, 400, 300);
            engine.ShowWnd(1);
            ASSERT_NE(engine.LoadFile(CString(BuiltMedia(pszName).c_str())), -1);
            ASSERT_EQ(engine.Play(), 1);
            DrainRecorder::Pump(50);
        };
        for (int i = 0; i < 5; ++i) playAndClose();
        const size_t nBefore = ResidentBytes();
        for (int i = 0; i < kVideos; ++i) playAndClose();
        const size_t nAfter = ResidentBytes();
        const size_t nGrowth = nAfter > nBefore ? nAfter - nBefore : 0;
        std::printf("%ls: %zu KB over %d videos\n", pszName, nGrowth / 1024, kVideos);
        EXPECT_LT(nGrowth, kVideos * kFrameBytes);
    }
}
