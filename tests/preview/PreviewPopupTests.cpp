// The zoom and volume popups of a preview window whose video panel talks to a scripted mixer:
// opened through the panels' buttons, driven through their own controls, placed above the
// button, hidden and closed as the window asks, and surviving a host that destroys the window
// while a popup's call runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cursor.h"
#include "Keyboard.h"
#include "MessagePump.h"
#include "PanelWindows.h"
#include "PreviewFixture.h"
#include "ResourceIds.h"
#include "engine/EngineMessages.h"
#include "panels/CWindowSound.h"
#include "panels/CVolDlg.h"
#include "panels/CZoomDlg.h"
#include "tests/panels/ScriptedMixer.h"

namespace {

using Calls = std::vector<std::wstring>;

// A host that destroys the window when asked to close it.
int CALLBACK DestroyOnClose(int nEvent, INT_PTR, int, void* pUser) {
    // The callback is a plain function pointer and cannot carry captures, so the closure travels
    // as the user pointer. That std::function must outlive every event the window can still send.
    if (nEvent == PV_EVENT_CLOSE) (*static_cast<std::function<void()>*>(pUser))();
    return 0;
}

RECT WindowRect(HWND h) {
    RECT rc = {};
    GetWindowRect(h, &rc);
    return rc;
}

// Gives the raw thumb position, which counts from the top. Volume v on the 0 to 65535 scale stands
// at 65535 - v, and a zoom of p percent at 310 - p.
int SliderPos(HWND hPopup, int nID) { return static_cast<int>(SendDlgItemMessageW(hPopup, nID, TBM_GETPOS, 0, 0)); }

// A key on the popup's slider, which moves the thumb and notifies the popup as it does for a user.
void PressKey(HWND hPopup, int nSlider, UINT vk) {
    HWND hSlider = GetDlgItem(hPopup, nSlider);
    SendMessageW(hSlider, WM_KEYDOWN, vk, 0);
    // The trackbar reports the end of the move only on key up, so leaving this out would halve the
    // notifications the tests count.
    SendMessageW(hSlider, WM_KEYUP, vk, 0);
}

// What the slider sends its popup when its thumb moves. (A trackbar destroyed inside its own key
// handling would touch its freed state afterwards: that is the control's business, not ours.)
void Notify(HWND hPopup, int nSlider, int nCode) {
    HWND hSlider = GetDlgItem(hPopup, nSlider);
    LRESULT pos = SendMessageW(hSlider, TBM_GETPOS, 0, 0);
    // The position travels in the high 16 bits of wParam, which is just enough for the largest
    // one, 65535. The popup may be destroyed while this call runs, so nothing here uses either
    // window afterwards.
    SendMessageW(hPopup, WM_VSCROLL, MAKEWPARAM(nCode, pos), reinterpret_cast<LPARAM>(hSlider));
}

// Surrounds the base fixture with a scripted mixer. The script member is the state both sides
// share: tests describe the device in it before a window is created, and read from it the calls
// that the window's sound code made. Creation and destruction are nested, with the mixer installed
// before the window appears and removed after it has gone.
class PreviewPopups : public PreviewFixture {
protected:
    void SetUp() override {
        script.dwVolume = 32768;
        Describe(script);
        // Has to come before the base SetUp, because the window opens the mixer while it is being
        // created.
        m_install.reset(new ScriptedMixer::Install(script));
        PreviewFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // lines below could use a null dlg.
        if (HasFatalFailure()) return;
        photo = FindPanel(dlg->m_hWnd, kPhotoPanelText);
        video = FindPanel(dlg->m_hWnd, kVideoPanelText);
        ASSERT_NE(photo, nullptr);
        ASSERT_NE(video, nullptr);
        ShowWindow(host->Get(), SW_SHOW);
        MoveWindow(dlg->m_hWnd, 0, 0, 640, 480, TRUE);
        ShowWindow(dlg->m_hWnd, SW_SHOW);
    }
    void TearDown() override {
        // The window goes first, while the script is still installed, so that the panel's closing
        // call reaches the script.
        PreviewFixture::TearDown();
        m_install.reset();
    }
    // Tests that need another device describe it here, before the window is made.
    virtual void Describe(MixerScript&) {}

    HWND ZoomPopup() const { return FindPopup(kZoomPopupText); }
    HWND VolumePopup() const { return FindPopup(kVolumePopupText); }
    RECT ButtonRect(HWND hPanel, int nID) const { return WindowRect(GetDlgItem(hPanel, nID)); }
    // Returns the calls logged since the previous use and moves the mark to the end: with 5 calls
    // logged and 3 seen, it returns the last 2. The log must not shrink in between, or the start
    // would lie past the end. Tests that clear the log or replace the script therefore read
    // script.calls directly, or do not look at the calls.
    Calls NewMixerCalls() {
        Calls fresh(script.calls.begin() + static_cast<std::ptrdiff_t>(m_nSeen), script.calls.end());
        m_nSeen = script.calls.size();
        return fresh;
    }
    std::vector<std::wstring> ZoomCalls() const {
        std::vector<std::wstring> zooms;
        for (const std::wstring& line : EngineLog())
            if (line.rfind(L"Zoom(", 0) == 0) zooms.push_back(line);
        return zooms;
    }
    // A failed ASSERT here ends only this helper; the calling test carries on with its next line.
    void LoadPhoto() { ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\Holiday.jpg", FALSE)); }
    void LoadVideo() { ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\clip.avi", FALSE)); }

    MixerScript script;
    HWND photo = nullptr;
    HWND video = nullptr;

private:
    std::unique_ptr<ScriptedMixer::Install> m_install;
    size_t m_nSeen = 0;
};

}  // namespace

TEST_F(PreviewPopups, VolumePopupTakesRangeScaleVolumeAndMuteFromThePanel) {
    ClickButton(video, IDC_VOLUME);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETRANGEMAX, 0, 0), 65535);
    // The trackbar's smallest position is at the top, so the scale is turned over: volume 32768
    // stands at 32767. The tip is 32768 * 100 / 65535, a little over 50, cut to 50.
    EXPECT_EQ(SliderPos(h, IDC_VOLUME_SLIDER), 65535 - 32768) << "the loudest is at the top";
    EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), L"50");
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_MUTE, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ToolText(h, IDC_MUTE), L"Mute");
    // For an owned popup GetParent returns the owner, not a parent.
    EXPECT_EQ(GetParent(h), host->Get()) << "owned by the host's top-level window";
}

TEST_F(PreviewPopups, VolumeTipIsPercentOfTheMaximumCutTowardZero) {
    ClickButton(video, IDC_VOLUME);
    CVolDlg* pPopup = PreviewAccess::VolumePopup(dlg);
    ASSERT_NE(pPopup, nullptr);
    HWND h = pPopup->m_hWnd;
    // The cases sit on both sides of a step. 655 * 100 / 65535 is just under 1 and gives 0, 656
    // gives 1, and 65534 stays at 99 because only the full maximum reaches 100.
    struct Case {
        DWORD dwVolume;
        const wchar_t* pszTip;
    } cases[] = {{32768, L"50"}, {65535, L"100"}, {655, L"0"}, {656, L"1"}, {0, L"0"}, {65534, L"99"}};
    for (const Case& c : cases) {
        pPopup->SetVolumePos(c.dwVolume);
        EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), c.pszTip) << c.dwVolume;
        EXPECT_EQ(SliderPos(h, IDC_VOLUME_SLIDER), 65535 - static_cast<int>(c.dwVolume)) << c.dwVolume;
    }
}

TEST_F(PreviewPopups, VolumeSliderEndsWriteTheMaximumAndZero) {
    ClickButton(video, IDC_VOLUME);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    // Drops the calls made while the window and popup were set up, so that the next read holds
    // only what the key caused.
    NewMixerCalls();
    // The trackbar reports a key as its own code and then the end of the move: both write.
    PressKey(h, IDC_VOLUME_SLIDER, VK_HOME);
    EXPECT_EQ(NewMixerCalls(), (Calls{L"Set(40, 65535)", L"Set(40, 65535)"}));
    EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), L"100");
    PressKey(h, IDC_VOLUME_SLIDER, VK_END);
    EXPECT_EQ(NewMixerCalls(), (Calls{L"Set(40, 0)", L"Set(40, 0)"}));
    EXPECT_EQ(dlg->GetSound().GetVolume(), 0u);
    // The script keeps the value last set, so this looks at the device's side, while the line
    // above looks at the window's stored volume.
    EXPECT_EQ(script.dwVolume, 0u);
}

// Limits apply only when the volume is written: 70000 becomes 65535 with bApply, but is stored as
// 70000 without it and no call is made. The case 0xFFFFFFFF guards against signed arithmetic,
// where it would be -1 and end up at the minimum instead of the maximum.
TEST_F(PreviewPopups, SetVolumeStoresAndWritesWithinTheMixersBounds) {
    struct Case {
        UINT nVolume;
        BOOL bApply;
        DWORD dwStored;
        Calls calls;
    } cases[] = {
        {70000, TRUE, 65535, {L"Set(40, 65535)"}},
        {0xFFFFFFFF, TRUE, 65535, {L"Set(40, 65535)"}},
        {1234, TRUE, 1234, {L"Set(40, 1234)"}},
        {70000, FALSE, 70000, {}},
        {0, TRUE, 0, {L"Set(40, 0)"}},
    };
    NewMixerCalls();
    for (const Case& c : cases) {
        dlg->SetVolume(c.nVolume, c.bApply);
        EXPECT_EQ(dlg->GetSound().GetVolume(), c.dwStored) << c.nVolume;
        EXPECT_EQ(NewMixerCalls(), c.calls) << c.nVolume;
    }
}

TEST_F(PreviewPopups, MuteButtonTogglesTheMixerThePanelButtonAndItself) {
    ClickButton(video, IDC_VOLUME);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    // Stored but not written, so the device still has 32768. The 20000 in the expected calls
    // therefore proves that a mute click writes the window's stored volume after the mute itself.
    dlg->SetVolume(20000, FALSE);
    NewMixerCalls();
    struct Step {
        Calls calls;
        LRESULT check;
        const wchar_t* pszTip;
    } steps[] = {
        {{L"Set(41, 1)", L"Set(40, 20000)"}, BST_CHECKED, L"Unmute"},
        {{L"Set(41, 0)", L"Set(40, 20000)"}, BST_UNCHECKED, L"Mute"},
    };
    // The second step starts from the muted state the first one leaves, so the order of the rows
    // matters.
    for (const Step& s : steps) {
        ClickButton(h, IDC_MUTE);
        EXPECT_EQ(NewMixerCalls(), s.calls);
        EXPECT_EQ(SendDlgItemMessageW(h, IDC_MUTE, BM_GETCHECK, 0, 0), s.check);
        EXPECT_EQ(SendDlgItemMessageW(video, IDC_VOLUME, BM_GETCHECK, 0, 0), s.check);
        EXPECT_EQ(ToolText(h, IDC_MUTE), s.pszTip);
    }
}

// The mute state has to outlive the popup. The first popup is muted and destroyed, so the second
// can only get its checked button and "Unmute" tip from the window. The final click shows that the
// new popup also switches the real state back, not just its own button.
TEST_F(PreviewPopups, APopupMadeAfterAMuteShowsTheWindowsMuteState) {
    ClickButton(video, IDC_VOLUME);
    ASSERT_NE(VolumePopup(), nullptr);
    ClickButton(VolumePopup(), IDC_MUTE);
    // Closing the popups destroys this one; the next click makes another.
    EXPECT_EQ(SendMessageW(dlg->m_hWnd, WM_PV_CLOSEPOPUP, 0, 0), 0);
    ASSERT_EQ(VolumePopup(), nullptr);
    ClickButton(video, IDC_VOLUME);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_MUTE, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ToolText(h, IDC_MUTE), L"Unmute");
    EXPECT_EQ(SendDlgItemMessageW(video, IDC_VOLUME, BM_GETCHECK, 0, 0), BST_CHECKED);
    ClickButton(h, IDC_MUTE);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_MUTE, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(dlg->GetSound().IsMute());
}

TEST_F(PreviewPopups, VolumeButtonShowsThePopupAboveItAndASecondClickHidesIt) {
    ClickButton(video, IDC_VOLUME);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    RECT rcButton = ButtonRect(video, IDC_VOLUME);
    RECT rcPopup = WindowRect(h);
    EXPECT_EQ(rcPopup.left, rcButton.left);
    EXPECT_EQ(rcPopup.bottom, rcButton.top);
    EXPECT_EQ(SendDlgItemMessageW(video, IDC_VOLUME, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the check shows the mute";

    // A real click on the button first takes the activation from the popup, which hides it; the
    // window's own rule is asked here without that.
    dlg->ShowVolumePopup(rcButton);
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(VolumePopup(), h) << "hidden, not destroyed";

    // The next click shows it at the button's current place with the stored volume.
    MoveWindow(dlg->m_hWnd, 40, 30, 640, 480, TRUE);
    // Changes the stored volume while the popup is hidden. On the next opening the thumb has to
    // stand at 65535 - 1000 = 64535, which shows that the position is refreshed each time and not
    // only when the popup is created.
    dlg->SetVolume(1000, FALSE);
    ClickButton(video, IDC_VOLUME);
    EXPECT_TRUE(IsWindowVisible(h));
    rcButton = ButtonRect(video, IDC_VOLUME);
    rcPopup = WindowRect(h);
    EXPECT_EQ(rcPopup.left, rcButton.left);
    EXPECT_EQ(rcPopup.bottom, rcButton.top);
    EXPECT_EQ(SliderPos(h, IDC_VOLUME_SLIDER), 65535 - 1000);
}

TEST_F(PreviewPopups, LosingActivationHidesBothPopupsWithoutDestroyingThem) {
    LoadPhoto();
    ClickButton(photo, IDC_ZOOM);
    ClickButton(video, IDC_VOLUME);
    HWND hZoom = ZoomPopup(), hVolume = VolumePopup();
    ASSERT_NE(hZoom, nullptr);
    ASSERT_NE(hVolume, nullptr);
    for (HWND h : {hZoom, hVolume}) {
        // Opening the second popup took the activation from the first and hid it, so each one is
        // shown again before its turn.
        ShowWindow(h, SW_SHOW);
        SetActiveWindow(h);
        // Without this check a popup that never became active could not lose the activation, and
        // the test would say nothing about the rule.
        ASSERT_EQ(GetActiveWindow(), h);
        SetActiveWindow(host->Get());  // the user clicks elsewhere
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_TRUE(IsWindow(h));
    }
    EXPECT_EQ(ZoomPopup(), hZoom);
    EXPECT_EQ(VolumePopup(), hVolume);
}

TEST_F(PreviewPopups, ZoomPopupSpansTenToThreeHundredWithTheLargestAtTheTop) {
    LoadPhoto();  // the engine double's picture is at 100 %
    ClickButton(photo, IDC_ZOOM);
    HWND h = ZoomPopup();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_ZOOM_SLIDER, TBM_GETRANGEMIN, 0, 0), 10);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_ZOOM_SLIDER, TBM_GETRANGEMAX, 0, 0), 300);
    // The thumb stands at 310 minus the percentage, which turns the scale over within the same
    // limits: 100 % is at 210, 300 % at 10 and 10 % at 300.
    EXPECT_EQ(SliderPos(h, IDC_ZOOM_SLIDER), 210);
    EXPECT_EQ(ToolText(h, IDC_ZOOM_SLIDER), L"100");
    engine->ClearLog();

    PressKey(h, IDC_ZOOM_SLIDER, VK_HOME);
    EXPECT_EQ(dlg->GetSizePercent(), 300);
    PressKey(h, IDC_ZOOM_SLIDER, VK_END);
    EXPECT_EQ(dlg->GetSizePercent(), 10);
    EXPECT_EQ(ToolText(h, IDC_ZOOM_SLIDER), L"10");
    EXPECT_EQ(ZoomCalls(),
              (std::vector<std::wstring>{L"Zoom(300, 1)", L"Zoom(300, 1)", L"Zoom(10, 1)", L"Zoom(10, 1)"}));

    engine->ClearLog();
    HWND hSlider = GetDlgItem(h, IDC_ZOOM_SLIDER);
    // TBM_SETPOS moves the thumb without telling the popup, so the notification is sent by hand.
    // Position 160 means 310 - 160 = 150 percent, and this single notification gives a single
    // zoom, unlike the two for a key.
    SendMessageW(hSlider, TBM_SETPOS, TRUE, 160);
    SendMessageW(h, WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 160), reinterpret_cast<LPARAM>(hSlider));
    EXPECT_EQ(dlg->GetSizePercent(), 150);
    EXPECT_EQ(ZoomCalls(), std::vector<std::wstring>{L"Zoom(150, 1)"});
}

TEST_F(PreviewPopups, DraggingTheZoomThumbZoomsAtEveryStep) {
    LoadPhoto();
    ClickButton(photo, IDC_ZOOM);
    HWND h = ZoomPopup();
    ASSERT_NE(h, nullptr);
    HWND hSlider = GetDlgItem(h, IDC_ZOOM_SLIDER);
    RECT rcThumb = {};
    SendMessageW(hSlider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
    // The drag has to begin on the thumb itself; a press beside it would page the slider instead.
    int x = (rcThumb.left + rcThumb.right) / 2, y = (rcThumb.top + rcThumb.bottom) / 2;
    engine->ClearLog();

    SendMessageW(hSlider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    std::vector<int> percents;
    for (int dy : {-10, -20, -30}) {
        SendMessageW(hSlider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + dy));
        // The percentage comes from where the thumb really landed, because the number of positions
        // per pixel depends on the slider's height.
        percents.push_back(310 - SliderPos(h, IDC_ZOOM_SLIDER));
        EXPECT_EQ(dlg->GetSizePercent(), percents.back()) << "zoomed while dragging, before the release";
    }
    SendMessageW(hSlider, WM_LBUTTONUP, 0, MAKELPARAM(x, y - 30));
    ASSERT_GT(percents[2], percents[0]) << "dragging up zooms in";
    std::vector<std::wstring> zooms = ZoomCalls();
    // At least one zoom for each of the three moves. The release may add more, so the exact number
    // is left open and only the last value is fixed.
    ASSERT_GE(zooms.size(), 3u);
    EXPECT_EQ(zooms.back(), L"Zoom(" + std::to_wstring(percents[2]) + L", 1)");
}

// The two openings use different heights. With a window 200 high and a client area 190 high, the
// first puts the bottom edge exactly on the button's top. The second puts the top edge 190 above
// the button, so the popup reaches 10 into it.
TEST_F(PreviewPopups, ZoomPopupFirstPlacedByWindowHeightThenByClientHeight) {
    LoadPhoto();
    ClickButton(photo, IDC_ZOOM);
    HWND h = ZoomPopup();
    ASSERT_NE(h, nullptr);
    RECT rcButton = ButtonRect(photo, IDC_ZOOM);
    RECT rcPopup = WindowRect(h);
    EXPECT_EQ(rcPopup.left, rcButton.left);
    EXPECT_EQ(rcPopup.bottom, rcButton.top);

    RECT rcClient = {};
    GetClientRect(h, &rcClient);
    // Hidden directly so that the next click shows the existing popup again instead of closing it.
    ShowWindow(h, SW_HIDE);
    MoveWindow(dlg->m_hWnd, 50, 20, 640, 480, TRUE);
    ClickButton(photo, IDC_ZOOM);
    EXPECT_EQ(ZoomPopup(), h);
    EXPECT_TRUE(IsWindowVisible(h));
    rcButton = ButtonRect(photo, IDC_ZOOM);
    rcPopup = WindowRect(h);
    EXPECT_EQ(rcPopup.left, rcButton.left);
    EXPECT_EQ(rcPopup.top, rcButton.top - rcClient.bottom);
    EXPECT_GT(rcPopup.bottom, rcButton.top) << "the border overlaps the button by the difference";
}

TEST_F(PreviewPopups, ZoomFromElsewhereLeavesTheOpenPopupsSliderAlone) {
    LoadPhoto();
    ClickButton(photo, IDC_ZOOM);
    HWND h = ZoomPopup();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(SliderPos(h, IDC_ZOOM_SLIDER), 210);
    dlg->ZoomIn();  // what Ctrl and the wheel do
    EXPECT_EQ(dlg->GetSizePercent(), 110);
    // A thumb that followed the zoom would now be at 310 - 110 = 200.
    EXPECT_EQ(SliderPos(h, IDC_ZOOM_SLIDER), 210);
    ClickButton(photo, IDC_ZOOM);
    EXPECT_EQ(SliderPos(h, IDC_ZOOM_SLIDER), 210) << "a later opening keeps the slider where it was";
}

TEST_F(PreviewPopups, LoadsUnloadsFitTogglesHiddenResizesAndTheCloseMessageDestroyBothPopups) {
    struct Case {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        {"photo load", [this] { LoadPhoto(); }},
        {"video load", [this] { LoadVideo(); }},
        {"unload", [this] { dlg->UnloadFile(); }},
        {"fit button", [this] { ClickButton(photo, IDC_FIT); }},
        {"resize while hidden",
         [this] {
             // The size has to change while the window is hidden, since a resize of the visible
             // window keeps the popups. It is shown again for the cases that follow.
             ShowWindow(dlg->m_hWnd, SW_HIDE);
             MoveWindow(dlg->m_hWnd, 0, 0, 600, 400, TRUE);
             ShowWindow(dlg->m_hWnd, SW_SHOW);
         }},
        {"close message", [this] { EXPECT_EQ(SendMessageW(dlg->m_hWnd, WM_PV_CLOSEPOPUP, 0, 0), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the two clicks because a load itself destroys open popups.
        LoadPhoto();
        ClickButton(photo, IDC_ZOOM);
        ClickButton(video, IDC_VOLUME);
        ASSERT_NE(ZoomPopup(), nullptr);
        ASSERT_NE(VolumePopup(), nullptr);
        c.close();
        EXPECT_EQ(ZoomPopup(), nullptr);
        EXPECT_EQ(VolumePopup(), nullptr);
        // The window's own pointers must be cleared along with the popup windows, or a later click
        // would work on a deleted object.
        EXPECT_EQ(PreviewAccess::ZoomPopup(dlg), nullptr);
        EXPECT_EQ(PreviewAccess::VolumePopup(dlg), nullptr);
    }
    EXPECT_EQ(SendMessageW(dlg->m_hWnd, WM_PV_CLOSEPOPUP, 0, 0), 0) << "with no popup open";
}

TEST_F(PreviewPopups, ResizingWhileVisibleKeepsBothPopups) {
    LoadPhoto();
    ClickButton(photo, IDC_ZOOM);
    ClickButton(video, IDC_VOLUME);
    HWND hZoom = ZoomPopup(), hVolume = VolumePopup();
    // Two popups cannot both stay visible here, so the visibility check after the resize is made
    // on the volume popup alone.
    ASSERT_TRUE(IsWindowVisible(hVolume)) << "the last one opened; the other lost the activation to it";
    MoveWindow(dlg->m_hWnd, 0, 0, 600, 400, TRUE);
    EXPECT_EQ(ZoomPopup(), hZoom);
    EXPECT_EQ(VolumePopup(), hVolume);
    EXPECT_TRUE(IsWindowVisible(hVolume));
}

// Each case destroys the preview window from inside a call that one of its popups started. For the
// zoom slider the way leads through the engine's Escape message and the host callback; for the
// volume slider and the mute button it leads through the scripted mixer's set call. When the call
// returns, the popup, the panel and the engine window must all be gone.
TEST_F(PreviewPopups, HostDestroyingTheWindowWhileAPopupsCallRunsLeavesNothingBehind) {
    struct Case {
        const char* name;
        bool bZoom;  // else the volume popup
        void (*act)(HWND hPopup);
    } cases[] = {
        {"zoom slider", true, [](HWND h) { Notify(h, IDC_ZOOM_SLIDER, TB_THUMBTRACK); }},
        {"volume slider", false, [](HWND h) { Notify(h, IDC_VOLUME_SLIDER, TB_THUMBTRACK); }},
        {"mute button", false, [](HWND h) { ClickButton(h, IDC_MUTE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before destroyed the window and set dlg to null, so a new one is made, and the
        // panel handles have to be looked up again with it.
        if (!dlg) {
            dlg = new CQVPreviewDlg;
            ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
            dlg->SetCallback(nullptr, nullptr);
            video = FindPanel(dlg->m_hWnd, kVideoPanelText);
            photo = FindPanel(dlg->m_hWnd, kPhotoPanelText);
        }
        LoadPhoto();
        ClickButton(c.bZoom ? photo : video, c.bZoom ? IDC_ZOOM : IDC_VOLUME);
        HWND hPopup = c.bZoom ? ZoomPopup() : VolumePopup();
        ASSERT_NE(hPopup, nullptr);

        CQVPreviewDlg* pDoomed = dlg;
        int nDestroyed = 0;
        std::function<void()> destroy = [&] {
            // Both the host callback and the mixer script can get here. Only the first call
            // destroys, because the object must not be used again, but later ones still count. The
            // check for exactly 1 therefore also shows that nothing was written to the mixer after
            // the window had gone.
            if (nDestroyed++) return;
            pDoomed->DestroyWindow();
            CWnd::DeleteWhenIdle(pDoomed);
            // Keeps TearDown away from the deleted window and tells the next case to create a new
            // one.
            dlg = nullptr;
        };
        // The engine reports Escape while it zooms: the window asks the host to close it.
        dlg->SetCallback(&DestroyOnClose, &destroy);
        engine->SetZoomMessage(WM_PV_KEYDOWN, VK_ESCAPE);
        // The script gets its own copy of the closure, but the counter is captured by reference,
        // so both routes share it.
        script.onSet = destroy;
        script.calls.clear();

        c.act(hPopup);
        engine->SetZoomMessage(0, 0);
        // The closure refers to variables of this loop pass, so it must be taken out before they
        // go out of scope.
        script.onSet = nullptr;
        EXPECT_EQ(nDestroyed, 1);
        EXPECT_EQ(dlg, nullptr);
        EXPECT_FALSE(IsWindow(hPopup));
        EXPECT_EQ(ZoomPopup(), nullptr);
        EXPECT_EQ(VolumePopup(), nullptr);
        EXPECT_EQ(engine->LiveWindowCount(), 0);
        EXPECT_EQ(script.calls.back(), L"Close") << "the mixer goes with the panel";
    }
}

TEST_F(PreviewPopups, HostDestroyingItsWindowFirstLeavesNoPopupBehind) {
    LoadPhoto();
    ClickButton(photo, IDC_ZOOM);
    ClickButton(video, IDC_VOLUME);
    ASSERT_NE(ZoomPopup(), nullptr);
    ASSERT_NE(VolumePopup(), nullptr);
    script.calls.clear();
    DestroyWindow(host->Get());
    host->Forget();
    EXPECT_EQ(ZoomPopup(), nullptr);
    EXPECT_EQ(VolumePopup(), nullptr);
    // The dialog object outlives its window here: dlg stays set, so its pointers can still be
    // read, and TearDown deletes it.
    EXPECT_EQ(PreviewAccess::ZoomPopup(dlg), nullptr);
    EXPECT_EQ(PreviewAccess::VolumePopup(dlg), nullptr);
    EXPECT_EQ(script.calls, Calls{L"Close"}) << "the mixer closed with the panel's window";
}

TEST_F(PreviewPopups, VolumeButtonIsOfferedUnlessTheMixerLacksAMuteControl) {
    struct Case {
        const char* name;
        void (*describe)(MixerScript&);
        // The button depends on the mute control alone. A missing device, line or mute control
        // disables it, while a missing volume control does not. A failed open leaves it enabled
        // too.
        BOOL bEnabled;
        LRESULT check;  // after a click: the mute state, whatever the click did
    } cases[] = {
        {"speakers", [](MixerScript&) {}, TRUE, BST_UNCHECKED},
        {"muted at start", [](MixerScript& s) { s.dwMute = 1; }, TRUE, BST_CHECKED},
        {"no device", [](MixerScript& s) { s.nDevs = 0; }, FALSE, BST_UNCHECKED},
        {"open fails", [](MixerScript& s) { s.openResult = MMSYSERR_ALLOCATED; }, TRUE, BST_UNCHECKED},
        {"no output line", [](MixerScript& s) { s.lines.clear(); }, FALSE, BST_UNCHECKED},
        {"no mute control", [](MixerScript& s) { s.bMuteControl = false; }, FALSE, BST_UNCHECKED},
        {"no volume control", [](MixerScript& s) { s.bVolumeControl = false; }, TRUE, BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
        // Back to the defaults, so that one case's changes do not carry over to the next. The old
        // window is destroyed first, and the new one is created only after the description is
        // complete, because it reads the device then.
        script = MixerScript();
        c.describe(script);
        dlg = new CQVPreviewDlg;
        ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
        video = FindPanel(dlg->m_hWnd, kVideoPanelText);
        // The panel is passed for notifications even when the open fails; only with no device is
        // there no open call to carry it.
        EXPECT_EQ(script.hNotify, script.nDevs ? video : nullptr) << "notifications go to the panel";
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(video, IDC_VOLUME)), c.bEnabled);
        ClickButton(video, IDC_VOLUME);
        EXPECT_EQ(SendDlgItemMessageW(video, IDC_VOLUME, BM_GETCHECK, 0, 0), c.check);
    }
}

namespace {
// Takes away the volume control before the window is created, leaving a device that can only be
// muted.
class PreviewPopupsWithoutVolumeControl : public PreviewPopups {
protected:
    void Describe(MixerScript& s) override { s.bVolumeControl = false; }
};
}  // namespace

TEST_F(PreviewPopupsWithoutVolumeControl, PopupSpansItsScaleAndEveryVolumeBecomesZero) {
    ClickButton(video, IDC_VOLUME);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETRANGEMAX, 0, 0), 65535);
    // With the range 0..0 the only volume is 0, which stands at the bottom of the scale, 65535.
    // The slider still has its full length, so the thumb can move although the volume cannot.
    EXPECT_EQ(SliderPos(h, IDC_VOLUME_SLIDER), 65535);
    EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), L"0");
    NewMixerCalls();
    PressKey(h, IDC_VOLUME_SLIDER, VK_HOME);
    EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), L"0") << "the volume the range 0..0 keeps";
    EXPECT_EQ(dlg->GetSound().GetVolume(), 0u) << "clamped to the range 0..0";
    EXPECT_EQ(NewMixerCalls(), Calls{}) << "no volume control: nothing is written";
    ClickButton(h, IDC_MUTE);
    EXPECT_EQ(NewMixerCalls(), Calls{L"Set(41, 1)"}) << "the mute still works";
}

// Whatever range the mixer's volume control reports, the popup opens on its slider's fixed scale
// with the volume in its place, and the slider's ends write the range's ends.
TEST_F(PreviewPopups, AnyRangeTheMixerReportsOpensThePopupOnItsScale) {
    struct Case {
        const char* name;
        // The second row falls when read as unsigned numbers, 2147483648 to 2147483647, but rises
        // as signed ones, so its ends keep their roles and the top writes 2147483647. The third
        // row falls either way, so its ends change places and the top writes 65535.
        DWORD dwMin, dwMax, dwVolume;
        // The share of the range, scaled to 65535 and rounded to the nearest step, is taken from
        // 65535. For 1002 in 1000..1010 that is 2 * 65535 / 10 = 13107, so 52428. In the first row
        // 49151.25 becomes 49151 and gives 16384; in the second 32767.50001 becomes 32768 and
        // gives 32767.
        int nPos;  // from the top, the loudest
        const wchar_t* pszTip;
        const wchar_t* pszTop;  // the write of the slider's top end, then of its bottom end
        const wchar_t* pszBottom;
    } cases[] = {
        {"0..0xFFFFFFFF", 0, 0xFFFFFFFF, 0xC0000000, 16384, L"75", L"Set(40, 4294967295)", L"Set(40, 0)"},
        {"INT_MIN..INT_MAX", 0x80000000, 0x7FFFFFFF, 0, 32767, L"50", L"Set(40, 2147483647)", L"Set(40, 2147483648)"},
        {"65535..0", 65535, 0, 700, 64835, L"1", L"Set(40, 65535)", L"Set(40, 0)"},
        {"0..0", 0, 0, 0, 65535, L"0", L"Set(40, 0)", L"Set(40, 0)"},
        {"0..1", 0, 1, 0, 65535, L"0", L"Set(40, 1)", L"Set(40, 0)"},
        {"1000..1010", 1000, 1010, 1002, 52428, L"20", L"Set(40, 1010)", L"Set(40, 1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
        // The range is set between the two windows, because the panel takes it from the mixer when
        // it is created. The call log is kept, so the mark used by NewMixerCalls stays valid.
        script.dwVolumeMin = c.dwMin;
        script.dwVolumeMax = c.dwMax;
        script.dwVolume = c.dwVolume;
        dlg = new CQVPreviewDlg;
        ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
        video = FindPanel(dlg->m_hWnd, kVideoPanelText);
        ClickButton(video, IDC_VOLUME);
        HWND h = VolumePopup();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETRANGEMIN, 0, 0), 0);
        EXPECT_EQ(SendDlgItemMessageW(h, IDC_VOLUME_SLIDER, TBM_GETRANGEMAX, 0, 0), 65535);
        EXPECT_EQ(SliderPos(h, IDC_VOLUME_SLIDER), c.nPos);
        EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), c.pszTip);
        NewMixerCalls();
        // The key's own code and the end of the move: both write the same.
        PressKey(h, IDC_VOLUME_SLIDER, VK_HOME);
        EXPECT_EQ(NewMixerCalls(), (Calls{c.pszTop, c.pszTop}));
        PressKey(h, IDC_VOLUME_SLIDER, VK_END);
        EXPECT_EQ(NewMixerCalls(), (Calls{c.pszBottom, c.pszBottom}));
        // The tip shows the share of the range and not the raw value, so the bottom reads 0 even
        // where it writes 1000 or 2147483648.
        EXPECT_EQ(ToolText(h, IDC_VOLUME_SLIDER), L"0");
    }
}

// Uses the real cursor and real clicks, because only those move the activation before the button
// gets its click. A desktop that cannot deliver them skips the test instead of failing it.
TEST_F(PreviewPopups, UsersSecondClickOnTheVolumeButtonClosesThePopup) {
    LoadVideo();
    POINT button = CentreOf(GetDlgItem(video, IDC_VOLUME));
    if (!MoveCursor(button)) GTEST_SKIP() << "the display does not move the cursor";
    // A window on top would receive the clicks, and the result would then say nothing about the
    // popup.
    if (WindowFromPoint(button) != GetDlgItem(video, IDC_VOLUME)) GTEST_SKIP() << "another window covers the button";
    ClickAt(button);
    HWND h = VolumePopup();
    ASSERT_NE(h, nullptr);
    if (!IsWindowVisible(h)) GTEST_SKIP() << "the display does not deliver clicks";
    // The press takes the activation from the popup, which hides it; the click must not bring it back.
    ClickAt(button);
    EXPECT_FALSE(IsWindowVisible(h)) << "the second click closes it";
    ClickAt(button);
    EXPECT_TRUE(IsWindowVisible(h)) << "the third opens it again";
    ClickAt(CentreOf(dlg->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(h)) << "a click elsewhere hides it";
    ClickAt(button);
    EXPECT_TRUE(IsWindowVisible(h)) << "and the next click on the button shows it";
    // The same window through all five clicks: it was hidden and shown, never made anew.
    EXPECT_EQ(VolumePopup(), h);
}

// Escape on an open popup closes it, as a click elsewhere does; the popup stays for the next
// click on its button.
TEST_F(PreviewPopups, UsersEscapeClosesEitherPopup) {
    struct Case {
        const char* name;
        const wchar_t* pszMedia;
        HWND hPanel;
        int nButton;
        const wchar_t* pszPopupText;
    };
    const Case cases[] = {
        {"zoom", L"C:\\media\\Holiday.jpg", photo, IDC_ZOOM, kZoomPopupText},
        {"volume", L"C:\\media\\clip.avi", video, IDC_VOLUME, kVolumePopupText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row loads the kind of file its panel belongs to, since the click must land on a
        // button that is really on the screen.
        ASSERT_TRUE(dlg->LoadFile(c.pszMedia, FALSE));
        POINT button = CentreOf(GetDlgItem(c.hPanel, c.nButton));
        if (!MoveCursor(button)) GTEST_SKIP() << "the display does not move the cursor";
        if (WindowFromPoint(button) != GetDlgItem(c.hPanel, c.nButton))
            GTEST_SKIP() << "another window covers the button";
        ClickAt(button);
        HWND h = FindPopup(c.pszPopupText);
        ASSERT_NE(h, nullptr);
        if (!IsWindowVisible(h)) GTEST_SKIP() << "the display does not deliver clicks";
        // Typed keys go to the active window's thread focus, so Escape would miss a popup that is
        // visible but not active.
        ASSERT_EQ(GetActiveWindow(), h) << "the open popup takes the keys";
        ASSERT_TRUE(TypeKeys({Key{VK_ESCAPE}}));
        // The typed key only waits in the input queue until messages are pumped.
        PumpMessages(100);
        EXPECT_FALSE(IsWindowVisible(h)) << "Escape closes it";
        EXPECT_NE(GetActiveWindow(), h);
        ClickAt(button);
        EXPECT_TRUE(IsWindowVisible(h)) << "and the next click on the button shows it";
        EXPECT_EQ(FindPopup(c.pszPopupText), h) << "hidden, not destroyed";
        // Closes the popup with a click elsewhere, so that the next case does not start with this
        // one open.
        ClickAt(CentreOf(dlg->m_hWnd));
    }
}
