// The keyboard as a person uses it, with the working engine and skin library and a host whose loop
// calls IsDialogMessage for its window: Tab and Shift+Tab through the buttons with a focus cue,
// Space, Enter, F11, plus and minus on the picture, and the focus in and out of full screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePump.h"
#include "PanelWindows.h"
#include "StagingFolder.h"
#include "UserHostFixture.h"
#include "resources/ResourceIds.h"

namespace {
const Key kTab = {VK_TAB};
const Key kShiftTab = {VK_TAB, true};
const Key kSpace = {VK_SPACE};
const Key kEnter = {VK_RETURN};
const Key kF11 = {VK_F11};
const Key kEscape = {VK_ESCAPE};
// The stand-in skin's text colour without a skin file, which its focus ring takes.
const COLORREF kSkinText = 0xEEEAE6;

class UserKeyboard : public UserHostFixture {
protected:
    // The engine's drawing window: the preview's child that is no control of its template.
    HWND View() const { return FindWindowExW(preview, nullptr, L"QVViewEngineWnd", nullptr); }
    // Opens the preview with the file and clicks the picture, as a person does before typing; the
    // case is skipped when the pointer cannot reach it.
    void OpenAndClickPicture(const std::wstring& file) {
        ASSERT_NE(OpenPreview(), nullptr);
        ASSERT_EQ(api.LoadFile(preview, file.c_str(), 0), 1);
        Pump(300);
        ASSERT_NE(View(), nullptr);
        if (!ClickOn(View())) GTEST_SKIP() << "the pointer cannot reach the picture";
        ASSERT_EQ(GetFocus(), View()) << "a click on the picture gives it the keys";
    }
    bool Press(const Key& key, const std::function<bool()>& condition) { return TypeUntil({key}, condition, 2000); }
    void Press(const Key& key) {
        TypeKeys({key});
        Pump(300);
    }
    int FocusId() const { return GetDlgCtrlID(GetFocus()); }
    std::wstring Clip() const { return StagingFolder::BinFolder() + L"\\unload-clip.avi"; }
};

// The colour on screen of a point of a window's client area.
COLORREF ScreenColour(HWND hWnd, POINT pt) {
    ClientToScreen(hWnd, &pt);
    HDC hScreen = GetDC(nullptr);
    COLORREF cr = GetPixel(hScreen, pt.x, pt.y);
    ReleaseDC(nullptr, hScreen);
    return cr;
}

// Where the focus ring runs: two pixels in from the button's left edge, half-way down.
COLORREF RingColour(HWND hButton) {
    RECT rc;
    GetClientRect(hButton, &rc);
    UpdateWindow(hButton);
    return ScreenColour(hButton, POINT{2, rc.bottom / 2});
}
}  // namespace

TEST_F(UserKeyboard, TabAndShiftTabGoThroughThePhotoPanelAndTheCloseButtonWithAFocusRing) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClickPicture(WritePhoto(L"photo.bmp", 320, 240)));
    if (IsSkipped()) return;
    const int forwards[] = {IDC_PREVIOUS, IDC_NEXT, IDC_FIT, IDC_ZOOM, IDC_CROP, IDC_CLOSE_PREVIEW, IDC_PREVIOUS};
    for (int nId : forwards) {
        SCOPED_TRACE(nId);
        HWND hBefore = GetFocus();
        ASSERT_TRUE(Press(kTab, [&] { return GetFocus() != hBefore; })) << "Tab moved nothing";
        EXPECT_EQ(FocusId(), nId);
        Pump(100);
        EXPECT_EQ(RingColour(GetFocus()), kSkinText) << "the focused button shows its ring";
        if (hBefore != View()) {
            EXPECT_NE(RingColour(hBefore), kSkinText) << "the button left shows none";
        }
    }
    const int backwards[] = {IDC_CLOSE_PREVIEW, IDC_CROP, IDC_ZOOM};
    for (int nId : backwards) {
        SCOPED_TRACE(nId);
        HWND hBefore = GetFocus();
        ASSERT_TRUE(Press(kShiftTab, [&] { return GetFocus() != hBefore; }));
        EXPECT_EQ(FocusId(), nId);
    }
    // Space on the focused zoom button opens the popup, whose slider the keys then drive.
    ASSERT_TRUE(Press(kSpace, [] { return FindPopup(kZoomPopupText) && IsWindowVisible(FindPopup(kZoomPopupText)); }));
    HWND hPopup = FindPopup(kZoomPopupText);
    EXPECT_TRUE(GetFocus() == hPopup || IsChild(hPopup, GetFocus())) << "the popup has the keys";
    int nBefore = api.GetSizePercent(preview);
    ASSERT_TRUE(Press({VK_UP}, [&] { return api.GetSizePercent(preview) != nBefore; }));
}

TEST_F(UserKeyboard, SpacePlaysAndPausesEnterAndF11SwitchFullScreenAndEscapeLeavesIt) {
    if (GetFileAttributesW(Clip().c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no test video (made with ffmpeg at build time)";
    ASSERT_NO_FATAL_FAILURE(OpenAndClickPicture(Clip()));
    if (IsSkipped()) return;
    ASSERT_EQ(api.GetStatus(preview), PV_STATUS_PLAYING);
    // Out of the preview window while full screen is on.
    const HWND hView = View();
    struct Step {
        const char* name;
        Key key;
        int nStatus;
    };
    const Step steps[] = {
        {"Space pauses", kSpace, PV_STATUS_PAUSED},
        {"Space plays", kSpace, PV_STATUS_PLAYING},
        {"F11 enters full screen", kF11, PV_STATUS_FULLSCREEN},
        {"F11 leaves it", kF11, PV_STATUS_PLAYING},
        {"Enter enters it", kEnter, PV_STATUS_FULLSCREEN},
        {"Space pauses there", kSpace, PV_STATUS_FULLSCREEN},
        {"Escape leaves it at once", kEscape, PV_STATUS_PAUSED},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(Press(step.key, [&] { return api.GetStatus(preview) == step.nStatus; }))
            << "status " << api.GetStatus(preview);
        Pump(200);
        EXPECT_EQ(GetFocus(), hView) << "the picture keeps the keys, full screen or not";
        if (step.nStatus == PV_STATUS_FULLSCREEN) {
            EXPECT_FALSE(IsChild(preview, hView)) << "the engine's full-screen window";
            EXPECT_EQ(GetForegroundWindow(), hView);
        } else {
            EXPECT_EQ(GetForegroundWindow(), host->Get());
        }
    }
    api.DestroyWnd(preview);
}

TEST_F(UserKeyboard, TabInFullScreenReachesTheBarAndEscapeThereLeavesFullScreen) {
    if (GetFileAttributesW(Clip().c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no test video (made with ffmpeg at build time)";
    ASSERT_NO_FATAL_FAILURE(OpenAndClickPicture(Clip()));
    if (IsSkipped()) return;
    const HWND hView = View();
    ASSERT_TRUE(Press(kF11, [&] { return api.GetStatus(preview) == PV_STATUS_FULLSCREEN; }));
    Pump(200);
    ASSERT_EQ(GetFocus(), hView);
    ASSERT_TRUE(Press(kTab, [&] { return GetFocus() != hView; }));
    HWND hBar = GetAncestor(GetFocus(), GA_ROOT);
    EXPECT_NE(hBar, hView);
    EXPECT_TRUE(IsWindowVisible(hBar));
    HWND hFirst = GetFocus();
    ASSERT_TRUE(Press(kTab, [&] { return GetFocus() != hFirst; })) << "Tab moves on inside the bar";
    EXPECT_EQ(GetAncestor(GetFocus(), GA_ROOT), hBar);
    ASSERT_TRUE(Press(kShiftTab, [&] { return GetFocus() == hFirst; })) << "and Shift+Tab back";
    ASSERT_TRUE(Press(kEscape, [&] { return api.GetStatus(preview) != PV_STATUS_FULLSCREEN; }));
    Pump(200);
    EXPECT_EQ(GetFocus(), hView) << "the keys go back to where they were";
    EXPECT_EQ(GetForegroundWindow(), host->Get());
    api.DestroyWnd(preview);
}

TEST_F(UserKeyboard, PlusAndMinusZoomAPhotoOneStepAsTheWheelDoes) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClickPicture(WritePhoto(L"photo.bmp", 320, 240)));
    if (IsSkipped()) return;
    ASSERT_EQ(api.GetSizePercent(preview), 100);
    struct Step {
        Key key;
        int nPercent;
    };
    const Step steps[] = {
        {{VK_OEM_PLUS}, 110}, {{VK_ADD}, 120}, {{VK_OEM_MINUS}, 110}, {{VK_SUBTRACT}, 100}, {kSpace, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key.vk);
        Press(step.key);
        EXPECT_EQ(api.GetSizePercent(preview), step.nPercent);
        EXPECT_EQ(api.GetStatus(preview), PV_STATUS_STOPPED);
    }
}
