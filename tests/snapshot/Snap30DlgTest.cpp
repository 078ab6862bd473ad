// The frame-extraction dialog end to end: modal, driven from a second thread, on fixture AVIs
// through the platform's DirectShow and GDI+, with the resource library's template 107.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "AviFixture.h"
#include "CModuleState.h"
#include "ResourceIds.h"
#include "ScopedHandle.h"
#include "ScopedLibrary.h"
#include "SnapTestFiles.h"
#include "snapshot/CSnap30Dlg.h"

namespace {

constexpr LONGLONG kFrameTime = 400000;  // 25 frames per second

std::wstring LoadResourceString(UINT nID) {
    CString s;
    s.LoadString(nID);
    return s.GetString();
}

// The dialog with its controls watched: every range, position and status text they are given,
// in order, and the captions it shows once the run is over.
class RecordingSnapDlg : public CSnap30Dlg {
public:
    std::vector<std::wstring> log;
    // Called on the dialog's thread after each entry is logged.
    std::function<void(const std::wstring&)> onLog;
    std::wstring title;
    std::wstring button;
    std::atomic<HWND> hDialog{nullptr};

protected:
    BOOL OnInitDialog() override {
        const BOOL bResult = CSnap30Dlg::OnInitDialog();
        ::SetWindowSubclass(::GetDlgItem(m_hWnd, IDC_SNAP_PROGRESS), &Record, 1, reinterpret_cast<DWORD_PTR>(this));
        ::SetWindowSubclass(::GetDlgItem(m_hWnd, IDC_SNAP_STATUS), &Record, 2, reinterpret_cast<DWORD_PTR>(this));
        hDialog = m_hWnd;
        return bResult;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SNAP_FINISHED) {
            title = GetWindowText().GetString();
            button = GetDlgItem(IDOK)->GetWindowText().GetString();
        }
        return CSnap30Dlg::WindowProc(message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Record(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR pSelf) {
        RecordingSnapDlg* self = reinterpret_cast<RecordingSnapDlg*>(pSelf);
        std::vector<std::wstring>& log = self->log;
        const size_t nBefore = log.size();
        if (message == PBM_SETRANGE) {
            log.push_back(L"range " + std::to_wstring(LOWORD(lParam)) + L"-" + std::to_wstring(HIWORD(lParam)));
        }
        if (message == PBM_SETPOS) log.push_back(L"pos " + std::to_wstring(wParam));
        if (message == WM_SETTEXT) log.push_back(L"status " + std::wstring(reinterpret_cast<LPCWSTR>(lParam)));
        if (log.size() > nBefore && self->onLog) self->onLog(log.back());
        return ::DefSubclassProc(hWnd, message, wParam, lParam);
    }
};

std::wstring Status(const std::wstring& name) {
    CString s;
    s.Format(LoadResourceString(IDS_SNAP_STATUS).c_str(), name.c_str());
    return L"status " + std::wstring(s.GetString());
}

// The names of a run's files: the chosen name, then the base name numbered from 2.
std::vector<std::wstring> RunNames(const std::wstring& first, const std::wstring& base, int count) {
    std::vector<std::wstring> names{first};
    for (int n = 2; n <= count; ++n) {
        CString name;
        name.Format(L"%s[%03d].jpg", base.c_str(), n);
        names.push_back(name.GetString());
    }
    return names;
}

// What the bar and the status line show in a run that hands over `frames` frames.
std::vector<std::wstring> RunLog(const std::vector<std::wstring>& names, int frames) {
    std::vector<std::wstring> log{L"range 0-180", L"pos 0", Status(names[0])};
    for (int n = 1; n <= frames; ++n) {
        log.push_back(L"pos " + std::to_wstring(6 * n));
        if (n < 30) log.push_back(Status(names[size_t(n)]));
    }
    log.push_back(L"pos 180");
    return log;
}

// Set once the extractor has read the video's index: the worker has begun to open the video.
std::atomic<bool> g_bIndexRead{false};

void WINAPI RecordIndexRead(LPCWSTR pszLine) {
    if (std::wstring(pszLine).rfind(L"Total Key Frames", 0) == 0) g_bIndexRead = true;
}

// The start timer's tick, held back (three seconds at most) until the video is being opened, logged
// with whether it was; with bStopFirst, the dialog is asked to stop just before the tick.
class TickWatchingSnapDlg : public RecordingSnapDlg {
public:
    bool bStopFirst = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == 1) {
            if (!g_bIndexRead && ++m_nHeld < 30) return 0;
            log.push_back(g_bIndexRead ? L"index read" : L"index not read");
            if (bStopFirst) SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(m_hWnd, IDOK)));
            log.push_back(L"tick");
        }
        return RecordingSnapDlg::WindowProc(message, wParam, lParam);
    }

private:
    int m_nHeld = 0;
};

// Holds the dialog's thread up once its start tick has let the worker go, for as long as `hold` takes.
class BusyFromTheTickSnapDlg : public RecordingSnapDlg {
public:
    std::function<void()> hold;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT nResult = RecordingSnapDlg::WindowProc(message, wParam, lParam);
        if (message == WM_TIMER && wParam == 1 && hold) hold();
        return nResult;
    }
};

// Holds the streaming thread at the third delivered frame until the dialog has taken the abort
// that `abort` asks for: the run then ends after that frame, however fast it goes.
class AbortAtThirdFrame {
public:
    static void Arm(std::function<void()> abort) {
        s_abort = std::move(abort);
        s_nDelivered = 0;
        s_taken.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        CQVFrameExtract::SetTraceSink(&Watch);
    }
    static void Disarm() { CQVFrameExtract::SetTraceSink(nullptr); }

private:
    static void WINAPI Watch(LPCWSTR pszLine) {
        const std::wstring line(pszLine);
        if (line == L"CQVFrameExtract::AbortCapture-End") ::SetEvent(s_taken.Get());
        if (line == L"CQVFrameExtract::SampleCBEvent - m_pfnCallback" && ++s_nDelivered == 3) {
            s_abort();
            ::WaitForSingleObject(s_taken.Get(), 10000);
        }
    }
    static std::function<void()> s_abort;
    static std::atomic<int> s_nDelivered;
    static ScopedHandle s_taken;
};
std::function<void()> AbortAtThirdFrame::s_abort;
std::atomic<int> AbortAtThirdFrame::s_nDelivered{0};
ScopedHandle AbortAtThirdFrame::s_taken;

std::vector<std::wstring> Sorted(std::vector<std::wstring> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class Snap30DlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_crl.Reset(::LoadLibraryW(L"QVPreview.crl"));
        if (!m_crl.Get()) GTEST_SKIP() << "resource library QVPreview.crl not built";
        AfxSetResourceHandle(m_crl.Get());
        m_source = Video(64, 48, 100, 10);
    }

    std::wstring Video(int width, int height, uint32_t frames, uint32_t keyInterval) {
        AviFixture f;
        f.width = width;
        f.height = height;
        f.frames = frames;
        f.keyInterval = keyInterval;
        return m_sources.Write(L"clip" + std::to_wstring(++m_nVideos) + L".avi", f.Bytes());
    }

    // Runs the dialog modally; `drive`, if given, runs on a second thread with the dialog's window.
    INT_PTR RunDialog(RecordingSnapDlg& dlg, const std::wstring& source, const std::wstring& target, LONGLONG llStart,
                      std::function<void(HWND)> drive = nullptr) {
        dlg.m_strSource = source.c_str();
        dlg.m_strTarget = target.c_str();
        dlg.m_llStart = llStart;
        std::thread driver;
        if (drive) {
            driver = std::thread([&dlg, drive] {
                while (!dlg.hDialog) ::Sleep(1);
                drive(dlg.hDialog);
            });
        }
        const INT_PTR nResult = dlg.DoModal();
        if (driver.joinable()) driver.join();
        return nResult;
    }

    // Each file of the run decodes to the source frame it came from.
    void ExpectFrames(const std::vector<std::wstring>& names, int firstFrame, int width, int height) {
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            DecodedImage image;
            ASSERT_TRUE(image.Load(m_targets.Path(names[i])));
            EXPECT_EQ(width, image.width);
            EXPECT_EQ(height, image.height);
            EXPECT_EQ(firstFrame + int(i), image.FrameNumber());
            EXPECT_LT(image.MeanDifference(AviFixture::FramePixels(width, height, uint32_t(firstFrame + i))), 8.0);
        }
    }

    // Holds the calling thread (the dialog's) until the run's 30 files are written, 10 s at most.
    void WaitForTheFiles() {
        for (int n = 0; n < 1000 && m_targets.FileNames().size() < 30; ++n) ::Sleep(10);
        m_nWrittenWhileBusy = m_targets.FileNames().size();
    }

    // A run of m_source by dlg, which holds its thread up with WaitForTheFiles: every file was
    // written meanwhile, and the bar and the names then follow in their order.
    void ExpectAFullRunWrittenWhileBusy(RecordingSnapDlg& dlg) {
        const std::vector<std::wstring> names = RunNames(L"party.jpg", L"party", 30);
        RunDialog(dlg, m_source, m_targets.Path(L"party.jpg"), 0);
        EXPECT_EQ(30u, m_nWrittenWhileBusy);
        EXPECT_EQ(RunLog(names, 30), dlg.log);
        ExpectFrames(names, 0, 64, 48);
    }

    ScopedLibrary m_crl;
    SnapTestFiles m_sources;
    SnapTestFiles m_targets;
    std::wstring m_source;
    int m_nVideos = 0;
    size_t m_nWrittenWhileBusy = 0;
};

}  // namespace

TEST_F(Snap30DlgTest, FullRunWritesThirtyNumberedPicturesOfTheSourceFrames) {
    RecordingSnapDlg dlg;
    EXPECT_EQ(IDCANCEL, RunDialog(dlg, m_source, m_targets.Path(L"party.jpg"), 25 * kFrameTime));
    const std::vector<std::wstring> names = RunNames(L"party.jpg", L"party", 30);
    EXPECT_EQ(Sorted(names), Sorted(m_targets.FileNames()));
    ExpectFrames(names, 25, 64, 48);
    EXPECT_EQ(RunLog(names, 30), dlg.log);
    EXPECT_EQ(LoadResourceString(IDS_SNAP_TITLE), dlg.title);
    EXPECT_EQ(LoadResourceString(IDS_CANCEL), dlg.button);
}

TEST_F(Snap30DlgTest, ChosenNameKeepsItsFormForTheFirstFile) {
    struct Case {
        const wchar_t* target;
        const wchar_t* base;
    } cases[] = {{L"shot", L"shot"}, {L"shot.png", L"shot"}, {L"a.b.jpg", L"a.b"}, {L"UPPER.JPG", L"UPPER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target);
        SnapTestFiles targets;
        RecordingSnapDlg dlg;
        RunDialog(dlg, m_source, targets.Path(c.target), 0);
        EXPECT_EQ(Sorted(RunNames(c.target, c.base, 30)), Sorted(targets.FileNames()));
        DecodedImage first;
        ASSERT_TRUE(first.Load(targets.Path(c.target)));
        EXPECT_EQ(0, first.FrameNumber());
    }
}

TEST_F(Snap30DlgTest, ExistingFileIsReplacedAndAFailedWriteLeavesNoFile) {
    m_targets.Write(L"party[005].jpg", std::vector<uint8_t>(50000, 0x20));
    // Open without write sharing, with delete sharing: the encoder cannot write the file, the
    // dialog can delete it, and it is gone once this handle is closed.
    const std::wstring blocked = m_targets.Write(L"party[007].jpg", std::vector<uint8_t>(50000, 0x20));
    ScopedHandle hold(::CreateFileW(blocked.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(hold.IsValid());
    RecordingSnapDlg dlg;
    RunDialog(dlg, m_source, m_targets.Path(L"party.jpg"), 0);
    hold.Reset();

    std::vector<std::wstring> names = RunNames(L"party.jpg", L"party", 30);
    EXPECT_FALSE(SnapTestFiles::Exists(blocked));
    names.erase(names.begin() + 6);
    EXPECT_EQ(Sorted(names), Sorted(m_targets.FileNames()));
    DecodedImage replaced;
    ASSERT_TRUE(replaced.Load(m_targets.Path(L"party[005].jpg")));
    EXPECT_EQ(4, replaced.FrameNumber());
    // The failed frame still counts: the run goes on with the next name.
    EXPECT_EQ(RunLog(RunNames(L"party.jpg", L"party", 30), 30), dlg.log);
}

TEST_F(Snap30DlgTest, AbortDuringTheRunKeepsTheFilesWrittenSoFar) {
    const std::wstring source = Video(320, 240, 60, 10);
    struct Case {
        const char* name;
        std::function<void(HWND)> abort;
    } cases[] = {
        {"button",
         [](HWND h) { ::PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(h, IDOK))); }},
        {"Enter", [](HWND h) { ::PostMessageW(::GetDlgItem(h, IDOK), WM_KEYDOWN, VK_RETURN, 0); }},
        {"Escape", [](HWND h) { ::PostMessageW(h, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"close box", [](HWND h) { ::PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"close message", [](HWND h) { ::PostMessageW(h, WM_CLOSE, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapTestFiles targets;
        RecordingSnapDlg dlg;
        AbortAtThirdFrame::Arm([&] { c.abort(dlg.hDialog); });
        EXPECT_EQ(IDCANCEL, RunDialog(dlg, source, targets.Path(L"party.jpg"), 0));
        AbortAtThirdFrame::Disarm();
        // The third frame was in hand when the abort came: it is written, no later one is.
        EXPECT_EQ(Sorted(RunNames(L"party.jpg", L"party", 3)), Sorted(targets.FileNames()));
        ASSERT_FALSE(dlg.log.empty());
        EXPECT_EQ(L"pos 180", dlg.log.back());
    }
}

// Cancel pressed before the worker has even started is kept: nothing is written and the dialog
// closes.
TEST_F(Snap30DlgTest, AbortBeforeTheRunStartsWritesNothingAndCloses) {
    RecordingSnapDlg dlg;
    EXPECT_EQ(IDCANCEL, RunDialog(dlg, m_source, m_targets.Path(L"party.jpg"), 0, [](HWND h) {
                  ::PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(h, IDOK)));
              }));
    EXPECT_TRUE(m_targets.FileNames().empty());
}

// The video is opened while the dialog opens and waits for its start timer; what the dialog shows
// and writes still begins with the tick, and a stop asked for before it shows and writes nothing.
TEST_F(Snap30DlgTest, VideoIsOpenedBeforeTheStartTickAndShownOnlyFromIt) {
    const std::wstring source = Video(64, 48, 3, 1);
    struct Case {
        const char* name;
        bool bStopFirst;
        std::vector<std::wstring> log;
        size_t files;
    } cases[] = {
        {"run",
         false,
         {L"index read", L"tick", L"range 0-180", L"pos 0", Status(L"party.jpg"), L"pos 6", Status(L"party[002].jpg"),
          L"pos 12", Status(L"party[003].jpg"), L"pos 18", Status(L"party[004].jpg"), L"pos 180"},
         3},
        {"stop before the tick", true, {L"index read", L"tick"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapTestFiles targets;
        g_bIndexRead = false;
        CQVFrameExtract::SetTraceSink(&RecordIndexRead);
        TickWatchingSnapDlg dlg;
        dlg.bStopFirst = c.bStopFirst;
        EXPECT_EQ(IDCANCEL, RunDialog(dlg, source, targets.Path(L"party.jpg"), 0));
        CQVFrameExtract::SetTraceSink(nullptr);
        EXPECT_EQ(c.log, dlg.log);
        EXPECT_EQ(c.files, targets.FileNames().size());
    }
}

// Cancel while the platform's parser walks a file inside the graph building: the dialog closes
// without a file.
TEST_F(Snap30DlgTest, CancelDuringTheGraphBuildClosesTheDialog) {
    const std::wstring source = m_sources.Write(L"chunks.avi", MillionEmptyChunksAvi());
    RecordingSnapDlg dlg;
    DWORD dwCancel = 0;
    EXPECT_EQ(IDCANCEL, RunDialog(dlg, source, m_targets.Path(L"party.jpg"), 0, [&dwCancel](HWND h) {
                  ::Sleep(1000);
                  dwCancel = ::GetTickCount();
                  ::PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
              }));
    // Generous, to tell a stopped build from one that ran to its end (over a minute).
    EXPECT_LT(::GetTickCount() - dwCancel, 20000u);
    EXPECT_TRUE(m_targets.FileNames().empty());
    EXPECT_TRUE(dlg.log.empty());
}

// The decoder and the writers never wait for the dialog's thread: with that thread held up from
// the first frame's step on, all 30 files are written meanwhile, and the bar and the names then
// follow in their order.
TEST_F(Snap30DlgTest, FramesGoOnWhileTheDialogIsBusyAndItsStepsKeepTheirOrder) {
    RecordingSnapDlg dlg;
    dlg.onLog = [this](const std::wstring& entry) {
        if (entry == L"pos 6") WaitForTheFiles();
    };
    ExpectAFullRunWrittenWhileBusy(dlg);
}

// Nor does the worker: with the dialog's thread held up from the start tick on, before the bar has
// its range, the run starts and all 30 files are written meanwhile; the bar and the names follow.
TEST_F(Snap30DlgTest, TheRunStartsWhileTheDialogIsBusyFromItsStartTick) {
    BusyFromTheTickSnapDlg dlg;
    dlg.hold = [this] { WaitForTheFiles(); };
    ExpectAFullRunWrittenWhileBusy(dlg);
}

TEST_F(Snap30DlgTest, ShortVideoGivesItsFramesAndAFullBar) {
    RecordingSnapDlg dlg;
    RunDialog(dlg, Video(64, 48, 12, 1), m_targets.Path(L"party.jpg"), 0);
    const std::vector<std::wstring> names = RunNames(L"party.jpg", L"party", 30);
    EXPECT_EQ(Sorted(std::vector<std::wstring>(names.begin(), names.begin() + 12)), Sorted(m_targets.FileNames()));
    EXPECT_EQ(RunLog(names, 12), dlg.log);
}

// A compressed video: the frames reach the writers as the decoder made them and are converted
// there, still the exact frames in their colours, in order, with the usual bar and names.
TEST_F(Snap30DlgTest, CompressedVideoGivesTheExactFramesFromAnyPosition) {
    const std::wstring source = L"snapshot-mpeg4.avi";
    if (!SnapTestFiles::Exists(source)) GTEST_SKIP() << "no snapshot-mpeg4.avi (ffmpeg missing at build time)";
    // Key frames every 50: mid-GOP, just before a key frame, on one.
    for (int first : {120, 149, 150}) {
        SCOPED_TRACE(first);
        SnapTestFiles targets;
        RecordingSnapDlg dlg;
        dlg.m_strSource = source.c_str();
        dlg.m_strTarget = targets.Path(L"clip.jpg").c_str();
        dlg.m_llStart = first * kFrameTime;
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        const std::vector<std::wstring> names = RunNames(L"clip.jpg", L"clip", 30);
        EXPECT_EQ(Sorted(names), Sorted(targets.FileNames()));
        EXPECT_EQ(RunLog(names, 30), dlg.log);
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            DecodedImage image;
            ASSERT_TRUE(image.Load(targets.Path(names[i])));
            EXPECT_EQ(first + int(i), image.FrameNumber());
            EXPECT_LT(image.MeanDifference(AviFixture::FramePixels(64, 48, uint32_t(first + i))), 8.0);
        }
    }
}

// JPEG frames come from the decoder in their own full range: the files have the levels and
// colours of ffmpeg's decode of the same frames, not those of video levels stretched.
TEST_F(Snap30DlgTest, MjpegVideoGivesTheLevelsOfItsDecode) {
    const std::wstring source = L"snapshot-mjpeg-30.avi";
    if (!SnapTestFiles::Exists(source)) GTEST_SKIP() << "no snapshot-mjpeg-30.avi (ffmpeg missing at build time)";
    const size_t nFrameBytes = size_t(AviFixture::RowStride(64)) * 48;
    ReferenceFrames reference;
    ASSERT_TRUE(reference.Load(source, nFrameBytes));
    RecordingSnapDlg dlg;
    EXPECT_EQ(IDCANCEL, RunDialog(dlg, source, m_targets.Path(L"clip.jpg"), 49 * 10000000LL / 30));
    const std::vector<std::wstring> names = RunNames(L"clip.jpg", L"clip", 30);
    ASSERT_EQ(Sorted(names), Sorted(m_targets.FileNames()));
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        DecodedImage image;
        ASSERT_TRUE(image.Load(m_targets.Path(names[i])));
        EXPECT_EQ(49 + int(i), image.FrameNumber());
        const std::vector<uint8_t> ours = image.BottomUp();
        const uint8_t* pDecode = reference.Frame(49 + i);
        // Each channel's mean within a level of the decode's.
        for (int c = 0; c < 3; ++c) {
            double bias = 0;
            for (size_t b = size_t(c); b < nFrameBytes; b += 3) bias += int(ours[b]) - int(pDecode[b]);
            EXPECT_NEAR(0.0, bias / double(nFrameBytes / 3), 1.0) << "channel " << c;
        }
        // The JPEG writer's own loss on these sharp colour edges comes to about 30 dB; video levels
        // gave 25.
        EXPECT_GT(Psnr(pDecode, ours.data(), nFrameBytes), 27.0);
    }
}

// Among them AVI files the platform's graph building would grind through for minutes.
TEST_F(Snap30DlgTest, UnreadableVideoWritesNothingAndCloses) {
    std::vector<std::wstring> sources = {m_sources.Path(L"absent.avi"),
                                         m_sources.Write(L"junk.avi", std::vector<uint8_t>(4000, 0x41))};
    for (const ZeroRunAvi& avi : ZeroRunAvis()) {
        sources.push_back(
            m_sources.WriteSparse(L"zeros" + std::to_wstring(sources.size()) + L".avi", avi.head, avi.size));
    }
    for (const std::wstring& source : sources) {
        SCOPED_TRACE(source);
        RecordingSnapDlg dlg;
        EXPECT_EQ(IDCANCEL, RunDialog(dlg, source, m_targets.Path(L"party.jpg"), 0));
        EXPECT_TRUE(m_targets.FileNames().empty());
        EXPECT_TRUE(dlg.log.empty());
    }
}

TEST_F(Snap30DlgTest, NumberedNameThatDoesNotFitIsSkipped) {
    // A numbered name is 5 characters longer than the chosen one ("x.jpg" -> "x[002].jpg").
    struct Case {
        size_t targetLength;
        size_t files;
    } cases[] = {{MAX_PATH - 6, 30}, {MAX_PATH - 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetLength);
        SnapTestFiles targets;
        const size_t nameLength = c.targetLength - targets.Folder().size() - 1;
        ASSERT_LT(nameLength, 250u);
        const std::wstring name = std::wstring(nameLength - 4, L'n') + L".jpg";
        RecordingSnapDlg dlg;
        RunDialog(dlg, m_source, targets.Path(name), 0);
        EXPECT_EQ(c.files, targets.FileNames().size());
        EXPECT_TRUE(SnapTestFiles::Exists(targets.Path(name)));
        EXPECT_EQ(L"pos 180", dlg.log.back());
    }
}
