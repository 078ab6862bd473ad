// The hosts built from the installed SDK folder alone (build-sdk-hosts.sh), each run from its own
// folder as a developer would run them.
#include <gtest/gtest.h>
#include <windows.h>

#include <gdiplus.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "QVPreview.h"
#include "ScopedDC.h"
#include "AviFixture.h"
#include "GdiplusSession.h"
#include "ScopedGpImage.h"
#include "ScopedHandle.h"
#include "StagingFolder.h"
#include "TestBitmap.h"

namespace {

const COLORREF kPhotoColour = RGB(200, 40, 150);

std::wstring SdkFolder() { return StagingFolder::BinFolder() + L"\\..\\sdk-under-test"; }
std::wstring SdkBin() { return SdkFolder() + L"\\bin"; }

// A program of a folder (the SDK's bin/ unless given), started there with its arguments.
class SdkProgram {
public:
    explicit SdkProgram(const std::wstring& program, const std::vector<std::wstring>& arguments = {},
                        const std::wstring& folder = SdkBin()) {
        std::wstring line = L"\"" + folder + L"\\" + program + L"\"";
        for (const std::wstring& argument : arguments) line += L" \"" + argument + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) return;
        m_process.Reset(pi.hProcess);
        ScopedHandle thread(pi.hThread);
        m_dwProcessId = pi.dwProcessId;
    }
    ~SdkProgram() {
        if (m_process.IsValid() && WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT)
            TerminateProcess(m_process.Get(), 99);
    }

    bool Started() const { return m_process.IsValid(); }
    // The exit code, or STILL_ACTIVE when it has not ended within the time.
    DWORD WaitForExit(DWORD nTimeoutMs) const {
        DWORD dwExit = STILL_ACTIVE;
        if (WaitForSingleObject(m_process.Get(), nTimeoutMs) == WAIT_OBJECT_0)
            GetExitCodeProcess(m_process.Get(), &dwExit);
        return dwExit;
    }
    // The program's visible top-level window of that class, waited for; null when none came.
    HWND WaitForWindow(const wchar_t* pszClass, DWORD nTimeoutMs) const {
        for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < nTimeoutMs; Sleep(50)) {
            HWND hWnd = nullptr;
            while ((hWnd = FindWindowExW(nullptr, hWnd, pszClass, nullptr)) != nullptr) {
                DWORD dwOwner = 0;
                GetWindowThreadProcessId(hWnd, &dwOwner);
                if (dwOwner == m_dwProcessId && IsWindowVisible(hWnd)) return hWnd;
            }
        }
        return nullptr;
    }

private:
    ScopedHandle m_process;
    DWORD m_dwProcessId = 0;
};

std::wstring WindowText(HWND hWnd) {
    wchar_t szText[MAX_PATH] = L"";
    GetWindowTextW(hWnd, szText, MAX_PATH);
    return szText;
}

bool Near(COLORREF a, COLORREF b) {
    return abs(GetRValue(a) - GetRValue(b)) < 16 && abs(GetGValue(a) - GetGValue(b)) < 16 &&
           abs(GetBValue(a) - GetBValue(b)) < 16;
}

COLORREF ScreenPixel(POINT pt) {
    ScopedDC screen(nullptr);
    return GetPixel(screen.Get(), pt.x, pt.y);
}

template <typename Condition>
bool WaitUntil(Condition condition, DWORD nTimeoutMs) {
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < nTimeoutMs; Sleep(50))
        if (condition()) return true;
    return condition();
}

// The deepest visible child at the middle of the main window, whatever other windows of the
// display lie over it: where a key typed after a click in the picture goes.
HWND WindowInTheMiddle(HWND hMain) {
    RECT rc;
    GetClientRect(hMain, &rc);
    POINT pt = {rc.right / 2, rc.bottom / 2};
    HWND hWnd = hMain;
    for (;;) {
        HWND hChild = ChildWindowFromPointEx(hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!hChild || hChild == hWnd) return hWnd;
        MapWindowPoints(hWnd, hChild, &pt, 1);
        hWnd = hChild;
    }
}

// Each key in turn, typed into the picture, and the title the demo shows after it.
struct KeyStep {
    WPARAM key;
    const wchar_t* title;
};

void ExpectTitlesAfterKeys(HWND hMain, const wchar_t* pszFirstTitle, const std::vector<KeyStep>& steps) {
    EXPECT_TRUE(WaitUntil([&] { return WindowText(hMain) == pszFirstTitle; }, 20000))
        << "title " << testing::PrintToString(WindowText(hMain));
    HWND hPicture = WindowInTheMiddle(hMain);
    for (const KeyStep& step : steps) {
        PostMessageW(hPicture, WM_KEYDOWN, step.key, 0);
        EXPECT_TRUE(WaitUntil([&] { return WindowText(hMain) == step.title; }, 10000))
            << "after key " << step.key << " the title is " << testing::PrintToString(WindowText(hMain));
    }
}

// A PNG file's size and one of its pixels; a width of 0 when it cannot be read.
struct PngPixel {
    UINT nWidth = 0;
    UINT nHeight = 0;
    COLORREF colour = CLR_INVALID;
};

// The pixel at (x, y), counted back from the right and bottom edges when negative.
PngPixel ReadPng(const std::wstring& path, int x, int y) {
    using namespace Gdiplus::DllExports;
    GdiplusSession gdiplus;
    ScopedGpImage image;
    PngPixel result;
    if (GdipCreateBitmapFromFile(path.c_str(), image.OutBitmap()) != Gdiplus::Ok) return result;
    GdipGetImageWidth(image.Get(), &result.nWidth);
    GdipGetImageHeight(image.Get(), &result.nHeight);
    Gdiplus::ARGB argb = 0;
    auto* pBitmap = reinterpret_cast<Gdiplus::GpBitmap*>(image.Get());
    if (GdipBitmapGetPixel(pBitmap, x < 0 ? int(result.nWidth) + x : x, y < 0 ? int(result.nHeight) + y : y, &argb) ==
        Gdiplus::Ok)
        result.colour = RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
    return result;
}

}  // namespace

// Each sample shows the photo it is given, names it in its title once the library reported it
// loaded, and ends when the preview asks to close (Escape in the picture): the C and the C++ sample
// built by their README's lines, and the C++ sample built by a CMake project through find_package.
TEST(SdkSamples, ShowThePhotoAndEndWhenThePreviewAsksToClose) {
    StagingFolder photos;
    ASSERT_TRUE(photos.WriteText(L"magenta.bmp", Bmp24(320, 240, kPhotoColour, kPhotoColour)));
    std::wstring photo = photos.PathOf(L"magenta.bmp");
    struct Case {
        std::wstring folder;
        const wchar_t* program;
        const wchar_t* windowClass;
    };
    const Case cases[] = {
        {SdkFolder() + L"\\samples\\bin", L"MinimalHost.exe", L"QVMinimalHost"},
        {SdkFolder() + L"\\samples\\bin", L"PhotoListHost.exe", L"QVPhotoListHost"},
        {StagingFolder::BinFolder() + L"\\..\\sdk-cmake-host\\build", L"CMakeHost.exe", L"QVPhotoListHost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.folder + L"\\" + c.program));
        SdkProgram sample(c.program, {photo}, c.folder);
        ASSERT_TRUE(sample.Started()) << "no such program";
        HWND hMain = sample.WaitForWindow(c.windowClass, 20000);
        ASSERT_NE(hMain, nullptr) << "the sample showed no window";
        EXPECT_TRUE(WaitUntil([&] { return WindowText(hMain) == photo; }, 10000))
            << "no PV_EVENT_FILELOADED reached the sample; its title is " << testing::PrintToString(WindowText(hMain));

        // The screen shows the sample: this test runs alone (tests/sdk/CMakeLists.txt), and topmost
        // keeps the windows of the host's own helper processes below it.
        SetWindowPos(hMain, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RECT rc;
        GetClientRect(hMain, &rc);
        POINT centre = {rc.right / 2, rc.bottom / 2};
        ClientToScreen(hMain, &centre);
        EXPECT_TRUE(WaitUntil([&] { return Near(ScreenPixel(centre), kPhotoColour); }, 10000))
            << "the middle of the window shows " << std::hex << ScreenPixel(centre) << ", not the photo";

        PostMessageW(WindowInTheMiddle(hMain), WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_EQ(sample.WaitForExit(10000), 0u) << "the sample did not end on the preview's close request";
    }
}

// The C++ wrapper built against the SDK: moves, a throwing callback and a reset inside the window's
// own callback (WrapperChecks.cpp exits with the number of checks that failed).
TEST(SdkWrapper, WindowMovesSurvivesAThrowingCallbackAndAResetInsideItsCallback) {
    StagingFolder photos;
    ASSERT_TRUE(photos.WriteText(L"grey.bmp", Bmp24(320, 240, RGB(90, 90, 90), RGB(90, 90, 90))));
    SdkProgram checks(L"WrapperChecks.exe", {photos.PathOf(L"grey.bmp")}, SdkFolder() + L"\\samples\\bin");
    ASSERT_TRUE(checks.Started());
    EXPECT_EQ(checks.WaitForExit(20000), 0u) << "checks failed (their names are on the program's output)";
}

// The version the header gives is the one every shipped DLL carries in its VERSIONINFO.
TEST(SdkVersion, HeaderMacrosMatchTheShippedBinaries) {
    const DWORD dwHeaderMs = MAKELONG(QVPREVIEW_VERSION_MINOR, QVPREVIEW_VERSION_MAJOR);
    const DWORD dwHeaderLs = MAKELONG(0, QVPREVIEW_VERSION_PATCH);
    EXPECT_EQ(std::to_string(QVPREVIEW_VERSION_MAJOR) + "." + std::to_string(QVPREVIEW_VERSION_MINOR) + "." +
                  std::to_string(QVPREVIEW_VERSION_PATCH),
              QVPREVIEW_VERSION_STRING);
    for (const wchar_t* pszFile : {L"QVPreview.dll", L"QVLoadRs.dll", L"QVPVViewEngU.dll", L"HookWndU.DLL"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pszFile)));
        std::wstring path = SdkBin() + L"\\" + pszFile;
        DWORD dwHandle = 0;
        std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), &dwHandle));
        ASSERT_FALSE(info.empty()) << "no VERSIONINFO";
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, DWORD(info.size()), info.data()));
        VS_FIXEDFILEINFO* pFixed = nullptr;
        UINT cb = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&pFixed), &cb));
        EXPECT_EQ(pFixed->dwFileVersionMS, dwHeaderMs);
        EXPECT_EQ(pFixed->dwFileVersionLS, dwHeaderLs);
        wchar_t* pszText = nullptr;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion",
                                   reinterpret_cast<void**>(&pszText), &cb));
        const std::string version = QVPREVIEW_VERSION_STRING;
        EXPECT_EQ(std::wstring(pszText), std::wstring(version.begin(), version.end()));
    }
}

// Every export resolves through either import library and gives its neutral result for a handle
// of no window (EveryExport.c exits with the number of calls that did not).
TEST(SdkImportLibraries, EveryExportLinksAndAnswersThroughEitherLibrary) {
    for (const wchar_t* pszProgram : {L"EveryExportMingw.exe", L"EveryExportMsvcLib.exe"}) {
        SdkProgram program(pszProgram);
        ASSERT_TRUE(program.Started()) << "cannot start " << testing::PrintToString(std::wstring(pszProgram));
        EXPECT_EQ(program.WaitForExit(20000), 0u) << testing::PrintToString(std::wstring(pszProgram));
    }
}

// The demo given a folder shows its photos and videos in name order (without regard to case, other
// files left out), Right and Left step through them round either end, and Escape ends it.
TEST(SdkDemo, ShowsAFolderInNameOrderStepsWithTheArrowKeysAndEndsWithEscape) {
    StagingFolder folder;
    for (const wchar_t* pszName : {L"c-third.bmp", L"A-first.bmp", L"b-second.BMP"})
        ASSERT_TRUE(folder.WriteText(pszName, Bmp24(64, 48, kPhotoColour, kPhotoColour)));
    ASSERT_TRUE(folder.WriteText(L"a-notes.txt", "not a picture"));

    SdkProgram demo(L"QVDemo.exe", {folder.Path()});
    ASSERT_TRUE(demo.Started());
    HWND hMain = demo.WaitForWindow(L"QVDemoViewer", 20000);
    ASSERT_NE(hMain, nullptr);
    ExpectTitlesAfterKeys(hMain, L"A-first.bmp (1/3) - QVPreview demo",
                          {
                              {VK_RIGHT, L"b-second.BMP (2/3) - QVPreview demo"},
                              {VK_RIGHT, L"c-third.bmp (3/3) - QVPreview demo"},
                              {VK_RIGHT, L"A-first.bmp (1/3) - QVPreview demo"},
                              {VK_LEFT, L"c-third.bmp (3/3) - QVPreview demo"},
                          });
    PostMessageW(WindowInTheMiddle(hMain), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(demo.WaitForExit(10000), 0u) << "Escape did not end the demo";
}

// A short video without an index, then a gigabyte of zeros (a sparse file): the platform's graph
// building does not come back on it for minutes. The demo is told at once that it cannot be
// shown, and its window goes on to the next file and back.
TEST(SdkDemo, AviOfZerosIsRefusedAtOnceAndTheViewerGoesOn) {
    StagingFolder folder;
    AviFixture video;
    video.frames = 10;
    video.index = false;
    const std::vector<uint8_t> bytes = video.Bytes();
    ASSERT_TRUE(folder.WriteText(L"a-zeros.avi", std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(folder.WriteText(L"b-photo.bmp", Bmp24(64, 48, kPhotoColour, kPhotoColour)));
    {
        ScopedHandle file(
            CreateFileW(folder.PathOf(L"a-zeros.avi").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        LARGE_INTEGER size;
        size.QuadPart = 1024LL * 1024 * 1024;
        ASSERT_TRUE(file.IsValid() && SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) &&
                    SetEndOfFile(file.Get()));
    }

    SdkProgram demo(L"QVDemo.exe", {folder.Path()});
    ASSERT_TRUE(demo.Started());
    HWND hMain = demo.WaitForWindow(L"QVDemoViewer", 20000);
    ASSERT_NE(hMain, nullptr);
    ExpectTitlesAfterKeys(hMain, L"a-zeros.avi (1/2) cannot be shown - QVPreview demo",
                          {
                              {VK_RIGHT, L"b-photo.bmp (2/2) - QVPreview demo"},
                              {VK_RIGHT, L"a-zeros.avi (1/2) cannot be shown - QVPreview demo"},
                              {VK_RIGHT, L"b-photo.bmp (2/2) - QVPreview demo"},
                          });
    PostMessageW(WindowInTheMiddle(hMain), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(demo.WaitForExit(10000), 0u) << "Escape did not end the demo";
}

// Given nothing, the demo makes its sample set and shows it: four photos and a video that the
// platform's DirectShow plays (a title without "cannot be shown").
TEST(SdkDemo, WithoutFilesShowsItsOwnSampleSetVideoIncluded) {
    SdkProgram demo(L"QVDemo.exe");
    ASSERT_TRUE(demo.Started());
    HWND hMain = demo.WaitForWindow(L"QVDemoViewer", 20000);
    ASSERT_NE(hMain, nullptr);
    ExpectTitlesAfterKeys(hMain, L"Harbour.jpg (1/6) - QVPreview demo",
                          {
                              {VK_LEFT, L"Waves.avi (6/6) - QVPreview demo"},
                              {VK_LEFT, L"Tower.jpg (5/6) - QVPreview demo"},
                              {VK_LEFT, L"Phone.jpg (4/6) - QVPreview demo"},
                              {VK_LEFT, L"Night.bmp (3/6) - QVPreview demo"},
                              {VK_LEFT, L"Meadow.png (2/6) - QVPreview demo"},
                          });
    PostMessageW(hMain, WM_CLOSE, 0, 0);
    EXPECT_EQ(demo.WaitForExit(10000), 0u);
}

// The MP4 the tour shows playing, put among the demo's samples as tools/run-demo.sh puts it (the
// demo cannot write H.264 itself) and taken away again if it was not there before; absent when
// the build machine had no ffmpeg to make it.
class TourMp4 {
public:
    TourMp4() {
        wchar_t szLocal[MAX_PATH];
        if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                    szLocal)))
            return;
        std::wstring folder = std::wstring(szLocal) + L"\\QVDemo";
        CreateDirectoryW(folder.c_str(), nullptr);
        CreateDirectoryW((folder + L"\\Samples").c_str(), nullptr);
        m_path = folder + L"\\Samples\\River.mp4";
        m_bOurs = CopyFileW((StagingFolder::BinFolder() + L"\\tour-river.mp4").c_str(), m_path.c_str(), TRUE) != FALSE;
    }
    ~TourMp4() {
        if (m_bOurs) DeleteFileW(m_path.c_str());
    }
    bool Present() const { return !m_path.empty() && GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES; }

private:
    std::wstring m_path;
    bool m_bOurs = false;
};

// The tour, run from the SDK folder, saves a picture of every state in the default skin the folder
// ships, each state with its windows: the photo panel's background between its button groups, the
// backdrop around the video, which only the skin's Def.ini gives, the small video filling the
// screen, the phone photo upright and, where ffmpeg made one, the MP4 playing.
TEST(SdkDemo, ScreenshotTourSavesEveryStateInTheShippedSkin) {
    StagingFolder folder;
    TourMp4 mp4;
    SdkProgram demo(L"QVDemo.exe", {L"--screenshot-tour", folder.Path()});
    ASSERT_TRUE(demo.Started());
    EXPECT_NE(demo.WaitForExit(50000), DWORD(STILL_ACTIVE)) << "the tour did not end";
    for (const wchar_t* pszName : {L"01-photo-panel", L"02-video-panel", L"03-zoom-popup", L"04-volume-popup",
                                   L"05-crop-selection", L"06-full-screen-bar", L"07-phone-photo-upright"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pszName)));
        PngPixel png = ReadPng(folder.PathOf(std::wstring(pszName) + L".png"), 0, 0);
        EXPECT_GT(png.nWidth, 400u);
        EXPECT_GT(png.nHeight, 300u);
    }
    const COLORREF kDefaultSkinBackground = RGB(0x22, 0x26, 0x2B);
    const COLORREF kDefaultSkinBackdrop = RGB(0x14, 0x17, 0x1A);
    const COLORREF kSmallVideoSky = RGB(172, 212, 245);  // the sample video's sky just above the sea
    struct Pixel {
        const wchar_t* png;
        int x, y;
        COLORREF expected;
        const char* what;
    };
    std::vector<Pixel> pixels = {
        {L"01-photo-panel", 400, -6, kDefaultSkinBackground, "the photo panel"},
        {L"02-video-panel", 100, 200, kDefaultSkinBackdrop, "the backdrop beside the video"},
        // The 320x180 video in full screen reaches both sides of the screen, its aspect kept.
        {L"06b-full-screen-bar-hidden", 2, 512, kSmallVideoSky, "the small video at the screen's left edge"},
        {L"06b-full-screen-bar-hidden", -3, 512, kSmallVideoSky, "the small video at the screen's right edge"},
        {L"06b-full-screen-bar-hidden", 640, 2, kDefaultSkinBackdrop, "the backdrop above the small video"},
        // Stored turned with orientation 6: upright, its sky on top, portrait beside the backdrop.
        {L"07-phone-photo-upright", 476, 50, RGB(60, 140, 230), "the top of the upright phone photo"},
        {L"07-phone-photo-upright", 476, -60, RGB(230, 190, 60), "the bottom of the upright phone photo"},
        {L"07-phone-photo-upright", 240, 330, kDefaultSkinBackdrop, "the backdrop beside the portrait photo"},
    };
    if (mp4.Present())
        pixels.push_back({L"08-mp4-playing", 210, 250, RGB(255, 0, 0), "the red bar of the MP4's test picture"});
    else
        EXPECT_EQ(GetFileAttributesW(folder.PathOf(L"08-mp4-playing.png").c_str()), INVALID_FILE_ATTRIBUTES)
            << "a picture of an MP4 that is not there";
    for (const Pixel& p : pixels) {
        PngPixel png = ReadPng(folder.PathOf(std::wstring(p.png) + L".png"), p.x, p.y);
        EXPECT_TRUE(Near(png.colour, p.expected)) << p.what << " is " << std::hex << png.colour;
    }
}
