// The working stand-in view engine, driven through the binding as the preview window drives it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AviFixture.h"
#include "ResidentMemory.h"
#include "ScopedHandle.h"
#include "StagingFolder.h"
#include "StandinEngineFixture.h"
#include "TestBitmap.h"

namespace {

// True for a folder as well as a file, since only the attribute look-up has to succeed.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A photo whose left half is red and right half blue.
std::wstring WriteBmp(const StagingFolder& folder, const wchar_t* pszName, int cx, int cy) {
    folder.WriteText(pszName, Bmp24(cx, cy, RGB(255, 0, 0), RGB(0, 0, 255)));
    return folder.PathOf(pszName);
}

// Takes the bytes as a std::string, whose length is kept apart from its content, so zeros inside
// crafted files belong to it like other bytes. Returns the full path, ready for Load.
std::wstring WriteBytes(const StagingFolder& folder, const wchar_t* pszName, const std::string& bytes) {
    folder.WriteText(pszName, bytes);
    return folder.PathOf(pszName);
}

// The bytes, then zeros up to the size, as a sparse file: nothing of the gigabyte is written.
// The bytes, zeros up to llSize, then the tail: nothing is written for the zeros.
std::wstring WriteSparse(const StagingFolder& folder, const wchar_t* pszName, const std::vector<uint8_t>& bytes,
                         LONGLONG llSize, const std::vector<uint8_t>& tail = {}) {
    std::wstring path = WriteBytes(folder, pszName, std::string(bytes.begin(), bytes.end()));
    // OPEN_EXISTING keeps the bytes just written at the front; an open that truncates would lose
    // the header the engine is to read.
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    size.QuadPart = llSize;
    // The pointer moves to llSize and the end of the file is set there. The pointer then stays at
    // that place, so a tail written next follows the zeros and the file ends up llSize +
    // tail.size() bytes long. An llSize below the size of the first bytes would cut them.
    bool bSized = file.IsValid() && SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) && SetEndOfFile(file.Get());
    DWORD nWritten = 0;
    bool bTail = tail.empty() || (WriteFile(file.Get(), tail.data(), DWORD(tail.size()), &nWritten, nullptr) &&
                                  nWritten == tail.size());
    // An empty path tells the caller that a step failed. It has to be checked before loading,
    // because the engine refuses an empty path too.
    return bSized && bTail ? path : std::wstring();
}

// The LL suffix makes the products 64 bits wide: twice this value is 2,147,483,648, one more than
// a 32-bit int can hold.
const LONGLONG kGigabyte = 1024LL * 1024 * 1024;

// A short video without an index: its header and frames, nothing after them.
std::vector<uint8_t> IndexlessVideo() {
    AviFixture video;
    video.frames = 10;
    video.index = false;
    return video.Bytes();
}

// A video whose "movi" list (and RIFF size) covers a gigabyte of zeros after its frames, or
// after no frame at all.
std::vector<uint8_t> MovieListRunningOnInZeros(bool bFrames) {
    std::vector<uint8_t> file = IndexlessVideo();
    const std::string movi = "movi";
    // Finds the first "movi" in the file. In a RIFF list the four bytes before the list type hold
    // the list's size, hence the store at offset - 4 below.
    const size_t offset = size_t(std::search(file.begin(), file.end(), movi.begin(), movi.end()) - file.begin());
    // Cuts right behind the word "movi", so the list starts with no frame. This has to come before
    // the two sizes are stored, as both are worked out from the length of the file.
    if (!bFrames) file.resize(offset + 4);
    // A list's size counts from its type word onwards. With the frames cut away, file.size() -
    // offset is 4, and the stored size is 4 bytes and a gigabyte.
    AviFixture::StoreLe32(file, offset - 4, uint32_t(file.size() - offset + kGigabyte));
    // The RIFF size leaves out the 8 bytes of its own tag and size field. Both sizes fit the file
    // only if exactly a gigabyte of zeros follows these bytes, which the caller has to add.
    AviFixture::StoreLe32(file, 4, uint32_t(file.size() - 8 + kGigabyte));
    return file;
}

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// Fixture with a drawing window of 200 by 150. That is half of the 400 by 300 photo used in
// several tests, with the same proportions, so a fitted photo fills the window at exactly 50
// percent and window points double into picture pixels.
class StandinEngineTest : public StandinEngineFixture {
protected:
    StandinEngineTest() : StandinEngineFixture(200, 150) {}

    int LoadThumbnail(const std::wstring& path) { return m_engine.LoadFileThumbnail(CString(path.c_str())); }
    // Measures a picture by loading it into the same engine, so it replaces whatever was shown.
    // Width is in the low word and height in the high word of the result; -1 means the load
    // failed.
    int Resolution(const std::wstring& path) { return Load(path) == -1 ? -1 : m_engine.GetResolution(); }
    // Points are in the drawing window's own coordinates. SendMessageW returns only after the
    // window has handled each message, so the selection is complete on return without pumping. The
    // last message carries no MK_LBUTTON, as the button is up by then.
    void DragSelection(POINT from, POINT to) {
        SendMessageW(m_hView, WM_LBUTTONDOWN, MK_LBUTTON, Point(from.x, from.y));
        SendMessageW(m_hView, WM_MOUSEMOVE, MK_LBUTTON, Point(to.x, to.y));
        SendMessageW(m_hView, WM_LBUTTONUP, 0, Point(to.x, to.y));
    }
};

std::wstring TestVideo() { return StagingFolder::BinFolder() + L"\\clip.avi"; }

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave only the helper and the test would run on.
#define REQUIRE_TEST_VIDEO() \
    if (!Exists(TestVideo())) GTEST_SKIP() << "no test video (made with ffmpeg at build time)"

}  // namespace

TEST_F(StandinEngineTest, PhotoIsFittedZoomedAndShownAtActualSize) {
    ASSERT_NE(Load(WriteBmp(m_folder, L"wide.bmp", 400, 300)), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(400, 300));
    struct Case {
        const char* pszStep;
        std::function<void()> step;
        int nPercent;
    };
    // The steps build on each other and must run in this order. Fitting 400 by 300 into 200 by 150
    // gives 50 percent; after the resize to 100 by 150 the width is the tighter side, 100 / 400,
    // so 25 percent and not the 50 that the height would allow.
    const Case cases[] = {
        {"fit", [&] { m_engine.FitToWnd(1); }, 50},
        {"actual size", [&] { m_engine.FitToWnd(0); }, 100},
        {"zoom", [&] { m_engine.Zoom(150); }, 150},
        {"fit after a resize",
         [&] {
             m_engine.SetWndPos(0, 0, 100, 150);
             m_engine.FitToWnd(1);
         },
         25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStep);
        c.step();
        EXPECT_EQ(m_engine.GetImageSizePercent(), c.nPercent);
    }
    EXPECT_EQ(m_engine.Play(), 0);  // a photo does not play
    UpdateWindow(m_hView);          // paints without harm
}

TEST_F(StandinEngineTest, BadFilesFailWithoutHarm) {
    struct Case {
        const char* pszName;
        std::wstring path;
    };
    const Case cases[] = {
        {"missing photo", m_folder.Path() + L"\\missing.jpg"},
        {"missing video", m_folder.Path() + L"\\missing.avi"},
        {"empty path", L""},
        {"text as a photo", WriteBytes(m_folder, L"text.jpg", "not a picture at all")},
        {"truncated bitmap", WriteBytes(m_folder, L"cut.bmp", "BM\x10\0\0\0")},
        {"text as a video", WriteBytes(m_folder, L"text.avi", std::string(4096, 'x'))},
        {"empty file", WriteBytes(m_folder, L"empty.png", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Load(c.path), -1);
        EXPECT_EQ(m_engine.GetResolution(), 0);
        // The answer is 0, not the -1 a binding without a loaded engine gives, so the engine
        // itself was asked and had nothing to play.
        EXPECT_EQ(m_engine.Play(), 0);
    }
    EXPECT_EQ(m_engine.LoadFile(CString()), -1);
}

TEST_F(StandinEngineTest, CropSelectionIsWrittenToATemporaryJpegAndSaved) {
    ASSERT_NE(Load(WriteBmp(m_folder, L"photo.bmp", 400, 300)), -1);
    m_engine.FitToWnd(1);  // 50 percent: window points are half the picture's
    // Selecting has to be switched on before the drag; without it the drag marks nothing, as the
    // cancelled crop below shows.
    m_engine.Crop(RECT{}, 0);
    DragSelection({150, 100}, {50, 25});  // dragged up and left: normalised
    // Zeroed, so the path reads as empty if ApplyCrop writes nothing into it.
    wchar_t szCrop[MAX_PATH] = {};
    m_engine.ApplyCrop(szCrop);
    std::wstring crop = szCrop;
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    // rfind with start position 0 can match only at the front, so this checks that the path begins
    // with the temporary folder.
    EXPECT_EQ(crop.rfind(szTemp, 0), 0u) << crop.c_str();
    EXPECT_EQ(crop.substr(crop.size() - 4), L".jpg");
    ASSERT_TRUE(Exists(crop));

    std::wstring saved = m_folder.Path() + L"\\saved.jpg";
    // The drag spans 100 by 75 window points, which at 50 percent is 200 by 150 in the picture.
    // This load also replaces the photo, so the save that follows relies on the engine keeping its
    // crop across a load.
    EXPECT_EQ(Resolution(crop), MAKELONG(200, 150));
    m_engine.SaveCropFile(saved.c_str());
    EXPECT_EQ(Resolution(saved), MAKELONG(200, 150));
}

TEST_F(StandinEngineTest, CropWithoutSelectionKeepsTheWholePhoto) {
    ASSERT_NE(Load(WriteBmp(m_folder, L"photo.bmp", 64, 48)), -1);
    m_engine.Crop(RECT{}, 0);
    wchar_t szCrop[MAX_PATH] = {};
    m_engine.ApplyCrop(szCrop);
    // The result has the photo's own size, not that of the window it was shown in.
    EXPECT_EQ(Resolution(szCrop), MAKELONG(64, 48));
}

TEST_F(StandinEngineTest, CancelledCropSelectsNothing) {
    ASSERT_NE(Load(WriteBmp(m_folder, L"photo.bmp", 400, 300)), -1);
    m_engine.Crop(RECT{}, 0);
    m_engine.CancelCrop();
    m_engine.FitToWnd(1);
    // Were selecting still on, these 10 by 10 points at 50 percent would crop to 20 by 20; the
    // full 400 by 300 below shows that the drag was ignored.
    DragSelection({10, 10}, {20, 20});  // no longer a selection
    wchar_t szCrop[MAX_PATH] = {};
    m_engine.ApplyCrop(szCrop);
    EXPECT_EQ(Resolution(szCrop), MAKELONG(400, 300));
}

TEST_F(StandinEngineTest, InputReachesTheDrainAsEngineMessages) {
    struct Case {
        UINT uSent;
        WPARAM wParam;
        LPARAM lParam;
        DrainRecorder::Message expected;
    };
    // The key state sits in the low word and the wheel's turn in the high word. WORD(-WHEEL_DELTA)
    // turns -120 into 0xFF88, the form in which a backward turn arrives; the drain should get the
    // value unchanged.
    const WPARAM wWheel = MAKEWPARAM(MK_CONTROL, WORD(-WHEEL_DELTA));
    const Case cases[] = {
        {WM_KEYDOWN, VK_ESCAPE, 0, {WM_PV_KEYDOWN, VK_ESCAPE, 0}},
        {WM_MOUSEMOVE, 0, Point(37, 21), {WM_PV_MOUSEMOVE, 0, Point(37, 21)}},
        {WM_MOUSEWHEEL, wWheel, Point(5, 5), {WM_PV_MOUSEWHEEL, wWheel, 0}},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, Point(5, 5), {WM_PV_TOGGLEFULLSCREEN, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.uMsg);
        m_drain.Clear();
        SendMessageW(m_hView, c.uSent, c.wParam, c.lParam);
        DrainRecorder::Pump(50);
        // The system adds mouse moves of its own when windows appear under the pointer.
        std::vector<DrainRecorder::Message> received;
        // Drops only mouse moves that differ from the expected message. Any other extra message
        // stays in the list and fails the comparison, as does a second copy of the expected one.
        for (const DrainRecorder::Message& m : m_drain.Messages())
            if (m.uMsg != WM_PV_MOUSEMOVE || m == c.expected) received.push_back(m);
        EXPECT_EQ(received, std::vector<DrainRecorder::Message>({c.expected}));
    }
}

TEST_F(StandinEngineTest, FullScreenCoversThePrimaryScreenAndReturns) {
    m_engine.SetWndPos(10, 20, 200, 150);
    m_engine.SetFullScreen(1);
    RECT rc;
    GetWindowRect(m_hView, &rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rc.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(GetWindowLongW(m_hView, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Full screen takes the view out of its parent, since a child window is clipped to the
    // parent's area.
    EXPECT_NE(GetAncestor(m_hView, GA_PARENT), m_parent.Get());
    m_engine.SetWndPos(30, 40, 100, 80);  // the preview resizes meanwhile: taken on return

    m_engine.SetFullScreen(0);
    EXPECT_EQ(GetAncestor(m_hView, GA_PARENT), m_parent.Get());
    EXPECT_FALSE(GetWindowLongW(m_hView, GWL_EXSTYLE) & WS_EX_TOPMOST);
    GetWindowRect(m_hView, &rc);
    // GetWindowRect answers in screen coordinates while SetWndPos was given the parent's. The
    // count of 2 converts both corners of the rectangle, read as two points.
    MapWindowPoints(nullptr, m_parent.Get(), reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, 30);
    EXPECT_EQ(rc.top, 40);
    EXPECT_EQ(rc.right - rc.left, 100);
    EXPECT_EQ(rc.bottom - rc.top, 80);
}

TEST_F(StandinEngineTest, VideoPlaysReportsItsPositionAndSeeks) {
    REQUIRE_TEST_VIDEO();
    ASSERT_NE(Load(TestVideo()), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(160, 120));
    EXPECT_EQ(m_engine.GetFrameCount(), 3);
    m_engine.FitToWnd(0);
    EXPECT_EQ(m_engine.GetImageSizePercent(), 100);

    EXPECT_EQ(m_engine.Play(), 1);
    EXPECT_EQ(m_engine.IsPlaying(), 1);
    EXPECT_TRUE(DrainRecorder::PumpUntil(3000, [&] { return m_drain.Count(WM_PV_POSITION) >= 3; }));
    EXPECT_EQ(m_engine.Pause(), 1);
    EXPECT_EQ(m_engine.IsPlaying(), 0);

    // Playback is paused here, so the position does not run on between the seek and the reading.
    // The tolerance accepts 14,000,000 to 16,000,000.
    m_engine.SetLLCurrentFrame(15000000);
    EXPECT_NEAR(double(m_engine.GetLLCurrentFrame()), 15000000.0, 1000000.0);
    m_engine.SetCurrentFrame(5);
    // Frame 5 is expected at 5,000,000, so one step of SetCurrentFrame is 1,000,000 in the other
    // call's units. The accepted range lies far from the earlier position, so a seek that did
    // nothing would fail.
    EXPECT_NEAR(double(m_engine.GetLLCurrentFrame()), 5000000.0, 1000000.0);
    EXPECT_EQ(m_engine.Stop(), 1);
    EXPECT_EQ(m_engine.GetLLCurrentFrame(), 0);
}

TEST_F(StandinEngineTest, EndOfVideoIsReported) {
    REQUIRE_TEST_VIDEO();
    ASSERT_NE(Load(TestVideo()), -1);
    // Starts late in the clip, so that its end comes within the wait below.
    m_engine.SetLLCurrentFrame(25000000);
    ASSERT_EQ(m_engine.Play(), 1);
    EXPECT_TRUE(DrainRecorder::PumpUntil(5000, [&] { return m_drain.Count(WM_PV_PLAYSTOPPED) == 1; }));
    EXPECT_EQ(m_engine.IsPlaying(), 0);
}

TEST_F(StandinEngineTest, ThumbnailIsAStillPicture) {
    REQUIRE_TEST_VIDEO();
    ASSERT_NE(LoadThumbnail(TestVideo()), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(160, 120));
    EXPECT_EQ(m_engine.Play(), 0);
    // The same file loaded the normal way plays again: being a still picture belongs to that one
    // load and does not stick to the engine.
    ASSERT_NE(Load(TestVideo()), -1);
    EXPECT_EQ(m_engine.Play(), 1);
}

// Crafted AVI files on which the platform's graph building does not come back for minutes are
// refused at once, and the engine shows a real video afterwards.
TEST_F(StandinEngineTest, AviFilesOfZerosAreRefusedQuicklyAndTheEngineStaysUsable) {
    REQUIRE_TEST_VIDEO();
    std::vector<uint8_t> hugeRiff = IndexlessVideo();
    // The header now claims almost 4 GB while the file itself is made only a gigabyte long.
    AviFixture::StoreLe32(hugeRiff, 4, 0xFFFFFFF0);
    AviFixture indexed;
    indexed.frames = 10;
    const AviFixture::SparseFile hugeHeader = AviFixture::ZerosBeforeMovieList(indexed.Bytes(), "hdrl", 2 * kGigabyte);
    struct Case {
        const char* pszName;
        std::vector<uint8_t> bytes;
        LONGLONG llSize;
        std::vector<uint8_t> tail = {};
    };
    const Case cases[] = {
        {"header and frames, then a gigabyte of zeros", IndexlessVideo(), kGigabyte},
        {"the same with a RIFF size near 4 GB", hugeRiff, kGigabyte},
        {"a movi list of frames running on in a gigabyte of zeros", MovieListRunningOnInZeros(true), 0},
        {"a movi list of nothing but a gigabyte of zeros", MovieListRunningOnInZeros(false), 0},
        {"a header list over 2 GB of zeros, the frames and the index after", hugeHeader.head,
         LONGLONG(hugeHeader.head.size() + hugeHeader.zeros), hugeHeader.tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<uint8_t> bytes = c.bytes;
        // A size of 0 in the table asks for a gigabyte on top of the bytes, which is what
        // MovieListRunningOnInZeros declares in its sizes. The other sizes are where the zeros
        // end, counted from the start of the file.
        LONGLONG llSize = c.llSize ? c.llSize : LONGLONG(bytes.size()) + kGigabyte;
        std::wstring path = WriteSparse(m_folder, L"zeros.avi", bytes, llSize, c.tail);
        // Without this check a file that could not be made would give an empty path, which also
        // loads as -1, and the case would pass without testing anything.
        ASSERT_FALSE(path.empty());
        DWORD dwStart = GetTickCount();
        EXPECT_EQ(Load(path), -1);
        // A refusal, not a graph that gave up: the platform takes over 90 s on these.
        EXPECT_LT(GetTickCount() - dwStart, 10000u);
        EXPECT_EQ(m_engine.Play(), 0);
        DeleteFileW(path.c_str());
    }
    // The usable engine is shown by a real load and Play, not just by the refusals returning.
    ASSERT_NE(Load(TestVideo()), -1);
    EXPECT_EQ(m_engine.GetResolution(), MAKELONG(160, 120));
    EXPECT_EQ(m_engine.Play(), 1);
}

// The platform's decoder keeps about two decoded frames of every graph released in mid-stream,
// for good; the engine runs a stream out before it lets the graph go. Videos opened, played and
// closed again keep the host's memory well below one frame a video.
TEST_F(StandinEngineTest, VideosClosedInMidStreamLeaveNoDecodedFramesBehind) {
    REQUIRE_TEST_VIDEO();
    const std::wstring photo = WriteBmp(m_folder, L"photo.bmp", 40, 30);
    ASSERT_NE(Load(TestVideo()), -1);
    const LONG nResolution = m_engine.GetResolution();
    // Counts four bytes a pixel: 160 by 120 makes 76,800 bytes a frame.
    const size_t nFrameBytes = size_t(LOWORD(nResolution)) * HIWORD(nResolution) * 4;
    // An ASSERT in here leaves only the lambda, so after a failure the loops below still go on
    // with their next round. Loading the photo is what closes the video while it is still playing.
    auto playAndClose = [&] {
        ASSERT_NE(Load(TestVideo()), -1);
        ASSERT_EQ(m_engine.Play(), 1);
        DrainRecorder::Pump(50);
        ASSERT_NE(Load(photo), -1);
    };
    // Five rounds before the first reading, so that memory taken once and then reused does not
    // count as growth.
    for (int i = 0; i < 5; ++i) playAndClose();
    const size_t nBefore = ResidentBytes();
    const int kVideos = 40;
    for (int i = 0; i < kVideos; ++i) playAndClose();
    const size_t nAfter = ResidentBytes();
    // Both readings are unsigned, so a drop in memory has to be caught here; the plain difference
    // would wrap to a huge number.
    const size_t nGrowth = nAfter > nBefore ? nAfter - nBefore : 0;
    // At 76,800 bytes a frame the limit for 40 videos is 3,072,000 bytes. Two frames kept for each
    // video would come to 6,144,000, twice the limit.
    EXPECT_LT(nGrowth, kVideos * nFrameBytes) << "grew by " << nGrowth / 1024 << " KB over " << kVideos << " videos";
}
