// Input that reaches the preview window through the engine or directly: Escape, the full-screen
// switch, the close gestures and Ctrl + wheel zoom.
#include <gtest/gtest.h>

#include <functional>

#include "Cursor.h"
#include "HostFixture.h"
#include "engine/EngineMessages.h"

namespace {
const int kCloseButton = 1000;
}  // namespace

TEST_F(HostFixture, EveryCloseGestureRaisesCloseAfterStoppingAndLeavesTheWindowAlone) {
    struct Case {
        const char* name;
        std::function<void(HWND)> gesture;
    };
    const Case cases[] = {
        {"Escape from the engine", [&](HWND) { Engine().SendToDrain(WM_PV_KEYDOWN, VK_ESCAPE, 0); }},
        {"double click", [](HWND h) { SendMessageW(h, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40)); }},
        {"close button", [](HWND h) { SendMessageW(GetDlgItem(h, kCloseButton), BM_CLICK, 0, 0); }},
    };
    std::wstring video = MediaFile(L"clip.MPEG");
    int nId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = CreatePreview();
        ASSERT_NE(h, nullptr);
        ASSERT_NE(GetDlgItem(h, kCloseButton), nullptr);
        Listen(h);
        ASSERT_EQ(api.LoadFile(h, video.c_str(), 0), 1);
        ASSERT_EQ(api.GetStatus(h), PV_STATUS_PLAYING);
        events.clear();
        std::wstring id = std::to_wstring(++nId);
        ClearLog();
        c.gesture(h);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].nEvent, PV_EVENT_CLOSE);
        EXPECT_EQ(events[0].pParam, 0);
        EXPECT_EQ(events[0].nParam, 0);
        EXPECT_EQ(events[0].pUserData, this);
        EXPECT_EQ(Log(), std::vector<std::wstring>{L"Stop(" + id + L")"});
        EXPECT_EQ(api.GetStatus(h), PV_STATUS_STOPPED);
        EXPECT_TRUE(IsWindow(h)) << "the preview closed itself instead of leaving it to the host";
        api.DestroyWnd(h);
    }
}

// Keys from the engine, one after the other on a playing video: what each asks of the engine and
// the status it leaves.
TEST_F(HostFixture, KeysPlayPauseAndSwitchFullScreenOnAVideoOthersDoNothing) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.MPEG").c_str(), 0), 1);
    events.clear();
    using Calls = std::vector<std::wstring>;
    struct Step {
        WPARAM key;
        Calls calls;
        int nStatus;
    };
    const Step video[] = {
        {'A', {}, PV_STATUS_PLAYING},
        {VK_SPACE, {L"Pause(1)"}, PV_STATUS_PAUSED},
        {VK_SPACE, {L"Play(1)"}, PV_STATUS_PLAYING},
        {VK_RETURN,
         {L"SetFullScreen(1, 1)", L"GetLLCurrentFrame(1)", L"SetLLCurrentFrame(0, 1)"},
         PV_STATUS_FULLSCREEN},
        {VK_F11, {L"SetFullScreen(0, 1)"}, PV_STATUS_PLAYING},
        {VK_ADD, {}, PV_STATUS_PLAYING},  // zooms photos only
        {VK_BACK, {}, PV_STATUS_PLAYING},
        {VK_ESCAPE + 0x100, {}, PV_STATUS_PLAYING},
        {0, {}, PV_STATUS_PLAYING},
    };
    for (const Step& step : video) {
        SCOPED_TRACE(step.key);
        ClearLog();
        EXPECT_EQ(Engine().SendToDrain(WM_PV_KEYDOWN, step.key, 0), 0);
        EXPECT_EQ(Only(Log(), {L"Play", L"Pause", L"Stop", L"SetFullScreen", L"GetLLCurrentFrame", L"SetLLCurrentFrame",
                               L"Zoom"}),
                  step.calls);
        EXPECT_EQ(api.GetStatus(h), step.nStatus);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(HostFixture, FullScreenIsEnteredByTheEngineAndLeftByToggleOrEscape) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.MPEG").c_str(), 0), 1);
    ASSERT_EQ(api.Pause(h), 1);
    events.clear();
    struct Step {
        const char* name;
        UINT uMsg;
        WPARAM wParam;
        const wchar_t* switchCall;  // nullptr: no SetFullScreen
        int nStatus;
    };
    const Step steps[] = {
        {"toggle enters", WM_PV_TOGGLEFULLSCREEN, 0, L"SetFullScreen(1, 1)", PV_STATUS_FULLSCREEN},
        {"other key in full screen", WM_PV_KEYDOWN, 'A', nullptr, PV_STATUS_FULLSCREEN},
        {"Escape leaves", WM_PV_KEYDOWN, VK_ESCAPE, L"SetFullScreen(0, 1)", PV_STATUS_PAUSED},
        {"toggle enters again", WM_PV_TOGGLEFULLSCREEN, 0, L"SetFullScreen(1, 1)", PV_STATUS_FULLSCREEN},
        {"toggle leaves", WM_PV_TOGGLEFULLSCREEN, 0, L"SetFullScreen(0, 1)", PV_STATUS_PAUSED},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ClearLog();
        EXPECT_EQ(Engine().SendToDrain(step.uMsg, step.wParam, 0), 0);
        std::vector<std::wstring> expected;
        if (step.switchCall) expected.push_back(step.switchCall);
        EXPECT_EQ(Only(Log(), {L"SetFullScreen"}), expected);
        EXPECT_EQ(Only(Log(), {L"Stop", L"Play", L"Pause"}), std::vector<std::wstring>{});
        EXPECT_EQ(api.GetStatus(h), step.nStatus);
    }
    EXPECT_TRUE(events.empty()) << "Escape in full screen must not close";
    // The host's play commands still work in full screen and the status stays full screen.
    ASSERT_EQ(Engine().SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0), 0);
    EXPECT_EQ(api.Play(h), 1);
    EXPECT_EQ(api.GetStatus(h), PV_STATUS_FULLSCREEN);
}

TEST_F(HostFixture, CtrlWheelOverTheWindowZoomsInStepsOfTenWithinTenToThreeHundred) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    RECT rc = {};
    GetWindowRect(h, &rc);
    POINT inside = CentreOf(h);
    POINT outside = {rc.right + 20, rc.bottom + 20};
    if (!MoveCursor(inside)) GTEST_SKIP() << "the cursor cannot be placed on this display";

    // Before the first load the recorded scale is -1, and one step in gives 9.
    ClearLog();
    EXPECT_EQ(SendMessageW(h, WM_PV_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0), 0);
    EXPECT_EQ(Log(), std::vector<std::wstring>{L"Zoom(9, 1)"});
    EXPECT_EQ(api.GetSizePercent(h), 9);

    struct Case {
        const char* name;
        const wchar_t* file;
        int nStart;
        WORD keys;
        short delta;
        POINT cursor;
        int nZoom;  // 0: no Zoom call
        int nPercent;
    };
    const Case cases[] = {
        {"forward", L"Holiday.JPG", 100, MK_CONTROL, 120, inside, 110, 110},
        {"backward", L"Holiday.JPG", 100, MK_CONTROL, -120, inside, 90, 90},
        {"zero delta zooms in", L"Holiday.JPG", 100, MK_CONTROL, 0, inside, 110, 110},
        {"a double notch is one step", L"Holiday.JPG", 100, MK_CONTROL, 240, inside, 110, 110},
        {"video", L"clip.MPEG", 100, MK_CONTROL, 120, inside, 110, 110},
        {"Ctrl and Shift", L"Holiday.JPG", 100, MK_CONTROL | MK_SHIFT, 120, inside, 0, 100},
        {"Ctrl and left button", L"Holiday.JPG", 100, MK_CONTROL | MK_LBUTTON, 120, inside, 0, 100},
        {"no key", L"Holiday.JPG", 100, 0, 120, inside, 0, 100},
        {"Shift only", L"Holiday.JPG", 100, MK_SHIFT, 120, inside, 0, 100},
        {"cursor outside", L"Holiday.JPG", 100, MK_CONTROL, 120, outside, 0, 100},
        {"up to the limit", L"Holiday.JPG", 295, MK_CONTROL, 120, inside, 300, 300},
        {"at the upper limit", L"Holiday.JPG", 300, MK_CONTROL, 120, inside, 0, 300},
        {"down to the limit", L"Holiday.JPG", 15, MK_CONTROL, -120, inside, 10, 10},
        {"at the lower limit", L"Holiday.JPG", 10, MK_CONTROL, -120, inside, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().SetResult("GetImageSizePercent", c.nStart);
        ASSERT_EQ(api.LoadFile(h, MediaFile(c.file).c_str(), 0), 1);
        ASSERT_EQ(api.GetSizePercent(h), c.nStart);
        ASSERT_TRUE(MoveCursor(c.cursor));
        ClearLog();
        EXPECT_EQ(Engine().SendToDrain(WM_PV_MOUSEWHEEL, MAKEWPARAM(c.keys, c.delta), 0), 0);
        std::vector<std::wstring> expected;
        if (c.nZoom) expected.push_back(L"Zoom(" + std::to_wstring(c.nZoom) + L", 1)");
        EXPECT_EQ(Log(), expected);
        EXPECT_EQ(api.GetSizePercent(h), c.nPercent);
    }
}
