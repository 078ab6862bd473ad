// With the working engine, a host that ends a preview window's life without DestroyWnd: it frees
// the library while a window shows a video (the library's detach runs under the loader lock,
// where nothing may wait for the engine's threads), or it destroys its own window, which takes
// the preview window with it. The host is a program of its own, so that a FreeLibrary that never
// returns fails the case instead of hanging the run.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "HostStaging.h"
#include "ProbeRun.h"
#include "QVPreview.h"
#include "StagingFolder.h"

namespace {
const DWORD kTimeoutMs = 30000;

// Made at build time by the build machine's ffmpeg, beside the test program.
std::wstring BuiltMedia(const wchar_t* pszName) { return StagingFolder::BinFolder() + L"\\" + pszName; }
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool StageUnloadHost(StagingFolder& folder) {
    return StageParts(folder, kStageLibrary | kStageLoader | kStageResources) && StageStandIns(folder) &&
           folder.CopyFromBin(L"host_lifetime.exe") && folder.CopyFromBin(L"unload-clip.avi") &&
           folder.CopyFromBin(L"unload-photo.bmp") && folder.WriteText(L"App.vni", "[Main]\r\nAPPID=QVHostTests\r\n");
}
}  // namespace

TEST(HostUnload, FreeLibraryReturnsWhateverTheWindowShows) {
    if (!Exists(BuiltMedia(L"unload-clip.avi")) || !Exists(BuiltMedia(L"unload-photo.bmp")))
        GTEST_SKIP() << "no test media (made with ffmpeg at build time)";
    struct Case {
        const wchar_t* state;
        const wchar_t* media;
        int nStatus;
    };
    const Case cases[] = {
        {L"none", L"", PV_STATUS_STOPPED},
        {L"photo", L"unload-photo.bmp", PV_STATUS_STOPPED},
        {L"playing", L"unload-clip.avi", PV_STATUS_PLAYING},
        {L"paused", L"unload-clip.avi", PV_STATUS_PAUSED},
        {L"thumbnail", L"unload-clip.avi", PV_STATUS_STOPPED},
        {L"fullscreen", L"unload-clip.avi", PV_STATUS_FULLSCREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.state)));
        StagingFolder folder;
        ASSERT_TRUE(StageUnloadHost(folder));
        HostRun run = RunHostProgram(
            folder, L"host_lifetime.exe",
            L"unload \"" + StagedLibraryPath(folder) + L"\" " + c.state + L" \"" + folder.PathOf(c.media) + L"\"",
            kTimeoutMs);
        ProbeReport& report = run.report;
        ASSERT_EQ(report["status"], std::to_string(c.nStatus)) << "the window did not get into the state";
        EXPECT_TRUE(run.bFinished) << (report.count("unloadUs") ? "the host did not end"
                                                                : "FreeLibrary never returned");
        EXPECT_EQ(run.dwExitCode, 0u);
        EXPECT_EQ(report["windowLeft"], "0");
        EXPECT_EQ(report["visibleWindows"], "1") << "only the host's own window is on screen";
        EXPECT_EQ(report["windowsAfter"], report["windowsBefore"]) << "a window of ours or the engine's is left";
        std::printf("%ls: FreeLibrary took %s us\n", c.state, report["unloadUs"].c_str());
    }
}

// The engine's full-screen window belongs to the desktop and the popups to the host's top-level
// window: Windows would leave them on screen when the host destroys the window that holds the
// preview window, with nothing left to take Escape.
TEST(HostUnload, HostWindowDestroyedTakesEverythingOfTheWindowOffScreen) {
    if (!Exists(BuiltMedia(L"unload-clip.avi")) || !Exists(BuiltMedia(L"unload-photo.bmp")))
        GTEST_SKIP() << "no test media (made with ffmpeg at build time)";
    struct Case {
        const wchar_t* state;
        const wchar_t* media;
        int nStatus;
        const char* visibleBefore;  // the host's window and whatever is on screen beside it
        const char* popupBefore;
    };
    const Case cases[] = {
        {L"playing", L"unload-clip.avi", PV_STATUS_PLAYING, "1", "0"},
        {L"fullscreen", L"unload-clip.avi", PV_STATUS_FULLSCREEN, "3", "0"},  // with the full-screen bar
        {L"popup", L"unload-photo.bmp", PV_STATUS_STOPPED, "2", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.state)));
        StagingFolder folder;
        ASSERT_TRUE(StageUnloadHost(folder));
        HostRun run = RunHostProgram(
            folder, L"host_lifetime.exe",
            L"orphan \"" + StagedLibraryPath(folder) + L"\" " + c.state + L" \"" + folder.PathOf(c.media) + L"\"",
            kTimeoutMs);
        ProbeReport& report = run.report;
        ASSERT_EQ(report["status"], std::to_string(c.nStatus)) << "the window did not get into the state";
        ASSERT_EQ(report["visibleBefore"], c.visibleBefore);
        ASSERT_EQ(report["popupBefore"], c.popupBefore);
        ASSERT_EQ(report["engineWindowsBefore"], "1");
        EXPECT_TRUE(run.bFinished);
        EXPECT_EQ(run.dwExitCode, 0u);
        EXPECT_EQ(report["visibleAfter"], "1") << "only the host's own window is on screen";
        EXPECT_EQ(report["popupAfter"], "0") << "the popup was destroyed, not only hidden";
        EXPECT_EQ(report["orphanStatus"], std::to_string(PV_STATUS_STOPPED));
        EXPECT_EQ(report["engineWindows"], "0") << "the engine's windows were released with the window";
    }
}

// A host that returns from main right after FreeLibrary, with no message dispatched since: the
// engine's window is still waiting for a message loop that never runs again, and its graph is
// still open, in whatever state the user left it, when the process ends. The process still ends
// cleanly.
TEST(HostUnload, HostThatReturnsFromMainRightAfterFreeLibraryEndsCleanly) {
    if (!Exists(BuiltMedia(L"unload-clip.avi"))) GTEST_SKIP() << "no test media (made with ffmpeg at build time)";
    struct Case {
        const wchar_t* state;
        int nStatus;
    };
    const Case cases[] = {
        {L"playing", PV_STATUS_PLAYING},
        {L"paused", PV_STATUS_PAUSED},
        {L"stopped", PV_STATUS_STOPPED},
        {L"fullscreen", PV_STATUS_FULLSCREEN},
    };
    const int kRuns = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.state)));
        int nCrashed = 0;
        for (int i = 0; i < kRuns; ++i) {
            StagingFolder folder;
            ASSERT_TRUE(StageUnloadHost(folder));
            HostRun run = RunHostProgram(folder, L"host_lifetime.exe",
                                         L"exit \"" + StagedLibraryPath(folder) + L"\" " + c.state + L" \"" +
                                             folder.PathOf(L"unload-clip.avi") + L"\"",
                                         kTimeoutMs);
            ASSERT_EQ(run.report["status"], std::to_string(c.nStatus)) << "the window did not get into the state";
            ASSERT_EQ(run.report["freed"], "1");
            EXPECT_TRUE(run.bFinished) << "the process did not end";
            EXPECT_EQ(run.dwExitCode, 0u);
            if (run.report.count("exception")) ++nCrashed;
        }
        EXPECT_EQ(nCrashed, 0) << "of " << kRuns << " processes faulted at their end";
    }
}
