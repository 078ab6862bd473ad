// The play state as a host sees it through GetStatus: the exports, the engine's answers and the
// engine's playback messages.
#include <gtest/gtest.h>

#include <functional>

#include "ExpectedCalls.h"
#include "HostFixture.h"
#include "engine/EngineMessages.h"

// Drives a preview window through the exported api while the engine double, reached with Engine(),
// gives scripted answers and sends playback messages. SetResult fixes what an engine entry point
// answers, SendToDrain delivers a message and hands back the reply, and Log() lists the engine
// calls made since ClearLog. The tests load a file first, because a successful LoadFile leaves the
// window playing and the expected states start from there. Most are tables run in order against
// one window, so a row may inherit the state that the row before it left.
TEST_F(HostFixture, PlayPauseAndStopChangeTheStateOnlyWhenTheEngineAnswersOne) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.MPEG").c_str(), 0), 1);
    ASSERT_EQ(api.GetStatus(h), PV_STATUS_PLAYING);
    struct Step {
        const char* name;
        const char* entryPoint;
        int nEngineAnswer;
        std::function<int()> call;
        int nResult;
        int nStatus;
    };
    // Order matters: each row starts from the status the previous row ended with. After "Pause
    // accepted" the window is paused, so the three refused Play rows (answers 0, -1 and 2) would
    // show a wrong switch to playing; they return 0 and stay paused. Clear and UnloadFile give no
    // result to check, so their lambdas yield 0 through the comma operator.
    const Step steps[] = {
        {"Pause accepted", "Pause", 1, [&] { return api.Pause(h); }, 1, PV_STATUS_PAUSED},
        {"Play refused with 0", "Play", 0, [&] { return api.Play(h); }, 0, PV_STATUS_PAUSED},
        {"Play refused with -1", "Play", -1, [&] { return api.Play(h); }, 0, PV_STATUS_PAUSED},
        {"Play refused with 2", "Play", 2, [&] { return api.Play(h); }, 0, PV_STATUS_PAUSED},
        {"Play accepted", "Play", 1, [&] { return api.Play(h); }, 1, PV_STATUS_PLAYING},
        {"Stop refused", "Stop", 0, [&] { return api.Stop(h); }, 0, PV_STATUS_PLAYING},
        {"Stop accepted", "Stop", 1, [&] { return api.Stop(h); }, 1, PV_STATUS_STOPPED},
        {"Pause refused", "Pause", 0, [&] { return api.Pause(h); }, 0, PV_STATUS_STOPPED},
        {"Play accepted again", "Play", 1, [&] { return api.Play(h); }, 1, PV_STATUS_PLAYING},
        {"Clear keeps the state", "Play", 1, [&] { return api.Clear(h), 0; }, 0, PV_STATUS_PLAYING},
        {"UnloadFile keeps the state", "Play", 1, [&] { return api.UnloadFile(h, 0), 0; }, 0, PV_STATUS_PLAYING},
        {"engine reports the end", "Play", 1, [&] { return int(Engine().SendToDrain(WM_PV_PLAYSTOPPED, 0, 0)); }, 0,
         PV_STATUS_STOPPED},
        {"Pause after the end", "Pause", 1, [&] { return api.Pause(h); }, 1, PV_STATUS_PAUSED},
        {"the end while paused", "Pause", 1, [&] { return int(Engine().SendToDrain(WM_PV_PLAYSTOPPED, 0, 0)); }, 0,
         PV_STATUS_STOPPED},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Engine().SetResult(step.entryPoint, step.nEngineAnswer);
        EXPECT_EQ(step.call(), step.nResult);
        EXPECT_EQ(api.GetStatus(h), step.nStatus);
    }
}

TEST_F(HostFixture, PlaybackMessagesReturnZeroExceptPlayPauseWhichReturnsOne) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.MPEG").c_str(), 0), 1);
    struct Case {
        const char* name;
        UINT uMsg;
        WPARAM wParam;
        LRESULT nResult;
    };
    // The toggle is sent twice because it takes a different branch each time, pausing and then
    // playing, and must answer 1 in both.
    const Case cases[] = {
        {"WM_PV_PLAYSTOPPED", WM_PV_PLAYSTOPPED, 0, 0},   {"WM_PV_POSITION", WM_PV_POSITION, 55, 0},
        {"WM_PV_PLAYPROBE", WM_PV_PLAYPROBE, 0, 0},       {"WM_PV_PLAYPAUSE", WM_PV_PLAYPAUSE, 0, 1},
        {"WM_PV_PLAYPAUSE again", WM_PV_PLAYPAUSE, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine().SendToDrain(c.uMsg, c.wParam, 0), c.nResult);
    }
}

TEST_F(HostFixture, PlayPauseMessageTogglesBetweenPlayAndPause) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.MPEG").c_str(), 0), 1);
    struct Step {
        const char* name;
        std::function<void()> before;
        const wchar_t* call;
        int nStatus;
    };
    // Each row ends in the state the next one needs: the first pauses the loaded video, the second
    // resumes it, and the last two stop or end a video that is playing again.
    const Step steps[] = {
        {"playing", [] {}, L"Pause(1)", PV_STATUS_PAUSED},
        {"paused", [] {}, L"Play(1)", PV_STATUS_PLAYING},
        {"stopped", [&] { api.Stop(h); }, L"Play(1)", PV_STATUS_PLAYING},
        {"ended", [&] { Engine().SendToDrain(WM_PV_PLAYSTOPPED, 0, 0); }, L"Play(1)", PV_STATUS_PLAYING},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        // Cleared after the row's preparation, so that a call such as the one made by api.Stop
        // stays out of the exact comparison below.
        ClearLog();
        EXPECT_EQ(Engine().SendToDrain(WM_PV_PLAYPAUSE, 0, 0), 1);
        EXPECT_EQ(Log(), std::vector<std::wstring>{step.call});
        EXPECT_EQ(api.GetStatus(h), step.nStatus);
    }
}

TEST_F(HostFixture, PlayProbeSeeksToOneTenthOnlyWhilePlayingBeforeAnyPositionAndWithALength) {
    // The window is passed to the lambda as an argument because the table is built before the
    // window exists.
    struct Case {
        const char* name;
        int nLength;
        std::function<void(HWND)> before;
        bool bSeeks;
    };
    // A reported position of 0 does not count as a position, so the probe still seeks. Position 5
    // blocks the seek until the video ends and is played again, or another file is loaded.
    const Case cases[] = {
        {"playing, no position", 60, [](HWND) {}, true},
        {"playing, no length", 0, [](HWND) {}, false},
        {"playing after a position", 60, [&](HWND) { Engine().SendToDrain(WM_PV_POSITION, 5, 0); }, false},
        {"playing after position 0", 60, [&](HWND) { Engine().SendToDrain(WM_PV_POSITION, 0, 0); }, true},
        {"paused", 60, [&](HWND h) { api.Pause(h); }, false},
        {"stopped", 60, [&](HWND h) { api.Stop(h); }, false},
        {"played again after the end", 60,
         [&](HWND h) {
             Engine().SendToDrain(WM_PV_POSITION, 5, 0);
             Engine().SendToDrain(WM_PV_PLAYSTOPPED, 0, 0);
             api.Play(h);
         },
         true},
        {"reloaded after a position", 60,
         [&](HWND h) {
             Engine().SendToDrain(WM_PV_POSITION, 5, 0);
             api.LoadFile(h, MediaFile(L"other.avi").c_str(), 0);
         },
         true},
    };
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    std::wstring video = MediaFile(L"clip.MPEG");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().SetResult("GetFrameCount", c.nLength);
        // Loading anew for each case restores playing with no position seen, so a case that paused
        // or stopped does not affect the next. The length is set beforehand so that it already
        // holds during the load.
        ASSERT_EQ(api.LoadFile(h, video.c_str(), 0), 1);
        c.before(h);
        ClearLog();
        EXPECT_EQ(Engine().SendToDrain(WM_PV_PLAYPROBE, 0, 0), 0);
        std::vector<std::wstring> seeks;
        // When no seek is expected the list stays empty, and the comparison then demands that the
        // probe made no logged engine call at all.
        if (c.bSeeks) seeks.push_back(L"SetCurrentFrame(1, 1)");
        EXPECT_EQ(Log(), seeks);
    }
}

TEST_F(HostFixture, ThumbnailVideoIsReloadedNormallyAndPlayedByPlayPause) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    ASSERT_LT(DrawingArea(h).cy, 480);  // the double's picture opens fitted
    std::wstring video = MediaFile(L"clip.avi");
    api.AddFileThumbnail(h, video.c_str());
    EXPECT_EQ(Log().back(), L"Play(1)");
    EXPECT_EQ(Only(Log(), {L"LoadFile", L"LoadFileThumbnail"}),
              std::vector<std::wstring>{L"LoadFileThumbnail(" + Quote(video) + L", 1, 1)"});
    // Paused first, so that a plain toggle would log only Play(1); the full load sequence expected
    // below therefore proves that the video was reloaded.
    ASSERT_EQ(api.Pause(h), 1);

    ClearLog();
    // Events from the thumbnail load must not count towards the single event expected from the
    // reload.
    events.clear();
    EXPECT_EQ(Engine().SendToDrain(WM_PV_PLAYPAUSE, 0, 0), 1);
    EXPECT_EQ(Log(), Calls(kVideoLoad, video, 1));
    EXPECT_EQ(api.GetStatus(h), PV_STATUS_PLAYING);
    // Asserted rather than expected, since the next line reads events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].nEvent, PV_EVENT_FILELOADED);

    // Loaded normally now: the next toggle pauses.
    ClearLog();
    EXPECT_EQ(Engine().SendToDrain(WM_PV_PLAYPAUSE, 0, 0), 1);
    EXPECT_EQ(Log(), std::vector<std::wstring>{L"Pause(1)"});
    EXPECT_EQ(api.GetStatus(h), PV_STATUS_PAUSED);
}
