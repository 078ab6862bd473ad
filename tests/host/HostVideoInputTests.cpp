// With the working engine and a sound device: a video played, seeked with the slider, taken into
// full screen and out, stopped with its button, paused under a covering window, closed. Every
// case runs in a host program of its own, so that a Stop or a DestroyWnd that never returns
// fails the case instead of hanging the run; the times are printed, not asserted.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "HostStaging.h"
#include "ProbeRun.h"
#include "QVPreview.h"
#include "StagingFolder.h"

namespace {
const DWORD kTimeoutMs = 60000;
// 10 s of MJPEG with a sound track, made at build time by the build machine's ffmpeg.
const wchar_t kVideo[] = L"video-sound.avi";

bool StageVideoHost(StagingFolder& folder) {
    return StageParts(folder, kStageLibrary | kStageLoader | kStageResources) && StageStandIns(folder) &&
           folder.CopyFromBin(L"host_video_input.exe") && folder.CopyFromBin(kVideo) &&
           folder.WriteText(L"App.vni", "[Main]\r\nAPPID=QVHostTests\r\n");
}
}  // namespace

TEST(HostVideoInput, StopAndCloseReturnAfterSeeksFullScreenAndCovering) {
    if (GetFileAttributesW((StagingFolder::BinFolder() + L"\\" + kVideo).c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no test video (made with ffmpeg at build time)";
    struct Case {
        const wchar_t* name;
        const char* stateKey;  // the state the case brings the window into before its Stop or close
        int nState;
        bool bStops;  // the case clicks Stop and plays again
    };
    const Case cases[] = {
        {L"seekstop", "playing", PV_STATUS_PLAYING, true},
        {L"fullscreenstop", "fullscreen", PV_STATUS_FULLSCREEN, true},
        {L"seekclose", "playing", PV_STATUS_PLAYING, false},
        {L"coveredclose", "paused", PV_STATUS_PAUSED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        StagingFolder folder;
        ASSERT_TRUE(StageVideoHost(folder));
        HostRun run = RunHostProgram(
            folder, L"host_video_input.exe",
            L"\"" + StagedLibraryPath(folder) + L"\" " + c.name + L" \"" + folder.PathOf(kVideo) + L"\"", kTimeoutMs);
        ProbeReport& report = run.report;
        if (report["seekClick"] == "0" || report["stopClick"] == "0" || report["doubleClick"] == "0")
            GTEST_SKIP() << "the display does not move the cursor, or a window covers the panel";
        ASSERT_EQ(report[c.stateKey], std::to_string(c.nState)) << "the window did not get into the state";
        EXPECT_TRUE(run.bFinished) << (report.count("stopMs") ? "DestroyWnd never returned" : "Stop never returned");
        EXPECT_EQ(run.dwExitCode, 0u);
        EXPECT_EQ(report["done"], "1");
        EXPECT_EQ(report["windowLeft"], "0");
        if (c.bStops) {
            EXPECT_EQ(report["stopped"], std::to_string(PV_STATUS_STOPPED));
            EXPECT_EQ(report["again"], std::to_string(PV_STATUS_PLAYING)) << "the window plays again after the Stop";
            std::printf("%ls: Stop took %s ms\n", c.name, report["stopMs"].c_str());
        }
        if (c.nState == PV_STATUS_PAUSED) {
            ASSERT_EQ(report["covered"], "1") << "the covering window was not on screen";
            EXPECT_EQ(report["frameBack"], "1") << "the paused frame is not drawn again once uncovered";
        }
        if (c.nState == PV_STATUS_FULLSCREEN) {
            EXPECT_EQ(report["windowed"], std::to_string(PV_STATUS_PLAYING));
        }
        std::printf("%ls: DestroyWnd took %s ms\n", c.name, report["destroyMs"].c_str());
    }
}
