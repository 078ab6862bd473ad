// The preview window's own full-screen bar: made on the first entry and kept, a new window on
// every entry placed at the bottom of the screen, revealed by the pointer, told of loads,
// positions, play states and the counter, and gone with the preview window whichever way it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarFixture.h"
#include "MessagePump.h"
#include "ResourceIds.h"
#include "engine/EngineMessages.h"
#include "panels/CWindowSound.h"
#include "panels/CVideoControlDlg.h"
#include "panels/CVolDlg.h"
#include "skin/SkinPaths.h"

namespace {

// Wine keeps no WS_EX_TOPMOST for a window placed with HWND_TOPMOST: the placements the windows
// of this thread receive are recorded instead.
struct Placement {
    HWND hWnd;
    HWND hInsertAfter;
    UINT flags;
};
// Global because a hook procedure gets no pointer of the caller's through which it could reach a
// recorder object.
std::vector<Placement> g_placements;

// Runs before the window's own procedure sees the message, so the values are those the placement
// was requested with. WINDOWPOS belongs to the sender and is valid only during the call, hence the
// copy.
LRESULT CALLBACK RecordPlacement(int nCode, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && msg->message == WM_WINDOWPOSCHANGING) {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(msg->lParam);
        g_placements.push_back({msg->hwnd, pos->hwndInsertAfter, pos->flags});
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Records for as long as it is in scope, on this thread only. It must exist before the placement a
// test asks about, and making one drops what an earlier one recorded.
class PlacementRecorder {
public:
    PlacementRecorder() : m_hHook(SetWindowsHookExW(WH_CALLWNDPROC, RecordPlacement, nullptr, GetCurrentThreadId())) {
        g_placements.clear();
    }
    ~PlacementRecorder() { UnhookWindowsHookEx(m_hHook); }

private:
    HHOOK m_hHook;
};

// All three conditions must hold in the same record: a window shown by one call and raised by
// another does not count.
bool PlacedTopmost(HWND hWnd) {
    for (const Placement& p : g_placements)
        if (p.hWnd == hWnd && p.hInsertAfter == HWND_TOPMOST && (p.flags & SWP_SHOWWINDOW)) return true;
    return false;
}

class PreviewBar : public BarFixture {
protected:
    // The same message enters and leaves full screen, so a test has to keep track of which state
    // it is in. It arrives the way the engine's own messages do.
    void Toggle() { engine->SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0); }
    QVCFullScreenBar* OwnBar() const { return PreviewAccess::FullScreenBar(dlg); }
    // Null before the first entry as well as after the bar's window is gone, so the helpers built
    // on it then find no control.
    HWND OwnBarWindow() const { return OwnBar() ? OwnBar()->m_hWnd : nullptr; }
    HWND BarItem(int nID) const { return GetDlgItem(OwnBarWindow(), nID); }
    // Reads the control's own style bit. IsWindowVisible would also say no for a shown control
    // whenever the bar around it is hidden.
    bool BarItemVisible(int nID) const { return (GetWindowLongW(BarItem(nID), GWL_STYLE) & WS_VISIBLE) != 0; }
    std::wstring BarText(int nID) const {
        wchar_t szText[300] = L"";
        GetWindowTextW(BarItem(nID), szText, 300);
        return szText;
    }
    HWND PanelSeek() const { return GetDlgItem(PreviewAccess::VideoPanel(dlg)->m_hWnd, IDC_SEEK); }
    // Sends the bar's timer message directly, so each tick is handled before the call returns and
    // no real time has to pass.
    void Tick(int nTimes) {
        for (int i = 0; i < nTimes; ++i) SendMessageW(OwnBarWindow(), WM_TIMER, 100, 0);
    }
    std::vector<std::wstring> AttachLines() const {
        std::vector<std::wstring> lines;
        for (const std::wstring& line : skin->Log())
            if (line.rfind(L"CallHookWnd(0x1000,", 0) == 0) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(PreviewBar, EachEntryMakesANewBarWindowOfTheSameObjectAtTheBottomOfTheScreen) {
    Load(L"C:\\media\\clip.avi");
    EXPECT_EQ(OwnBar(), nullptr) << "made on the first entry";
    PlacementRecorder recorder;
    // Counted after the load and before the first entry, so that whatever the preview window
    // already holds is in the base number and the bar accounts for exactly one more.
    int nInstancesBefore = skin->LiveInstanceCount();
    HWND hPrevious = nullptr;
    QVCFullScreenBar* pFirst = nullptr;
    for (int nEntry = 1; nEntry <= 3; ++nEntry) {
        SCOPED_TRACE(nEntry);
        Toggle();
        ASSERT_NE(OwnBar(), nullptr);
        if (!pFirst) pFirst = OwnBar();
        EXPECT_EQ(OwnBar(), pFirst) << "the same object every time";
        HWND hBar = OwnBarWindow();
        ASSERT_TRUE(IsWindow(hBar));
        // In the first round this compares with null; from the second on it shows that the window
        // is really a new one.
        EXPECT_NE(hBar, hPrevious);
        EXPECT_TRUE(IsWindowVisible(hBar));
        EXPECT_TRUE(PlacedTopmost(hBar)) << "top-most and shown in one placement";
        EXPECT_EQ(GetParent(hBar), nullptr);
        RECT rc;
        GetWindowRect(hBar, &rc);
        // Centred: on a screen 1920 wide, a bar of 800 starts at (1920 - 800) / 2 = 560.
        EXPECT_EQ(rc.left, (GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left)) / 2);
        EXPECT_EQ(rc.bottom, GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ(skin->LiveInstanceCount(), nInstancesBefore + 1) << "one skin instance at a time";
        Toggle();
        EXPECT_FALSE(IsWindow(hBar)) << "leaving destroys the bar's window";
        EXPECT_EQ(OwnBar(), pFirst);
        hPrevious = hBar;
    }
}

TEST_F(PreviewBar, ANewSkinPathReachesOnlyTheNextBarWindow) {
    Load(L"C:\\media\\clip.avi");
    // One entry and exit with the old path come first, so the bar object already exists when the
    // path changes. The next entry then shows that the path is read for each new window and not
    // kept by the object.
    Toggle();
    Toggle();
    // From here on the log holds only what the new path causes, which lets the test demand exactly
    // one attach line.
    skin->ClearLog();
    SetSkinPaths(L"D:\\Skins\\Blue.bff");
    Toggle();
    std::vector<std::wstring> lines = AttachLines();
    ASSERT_EQ(lines.size(), 1u) << "the preview window and its panels keep their skin";
    EXPECT_NE(lines[0].find(L"\"IDD_FullScreenBar.ini\", \"D:\\Skins\\Blue.bff\")"), std::wstring::npos) << lines[0];
    SetSkinPaths(L"");
}

TEST_F(PreviewBar, TheExitButtonLeavesFullScreenAndTheWindowedSliderContinuesFromTheBar) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    HWND hBar = OwnBarWindow();
    ASSERT_TRUE(IsWindow(hBar));
    // Only the bar's slider is moved. The windowed slider can show 345 afterwards only if leaving
    // full screen carried the value over.
    OwnBar()->UpdatePosition(345);
    engine->ClearLog();
    SendMessageW(hBar, WM_COMMAND, MAKEWPARAM(IDC_FS_EXIT, BN_CLICKED), reinterpret_cast<LPARAM>(BarItem(IDC_FS_EXIT)));
    EXPECT_FALSE(IsWindow(hBar));
    EXPECT_NE(dlg->GetStatus(), PV_STATUS_FULLSCREEN);
    // Comparing the whole list also rules out a second call to leave full screen.
    EXPECT_EQ(EngineCalls(L"SetFullScreen("), std::vector<std::wstring>{L"SetFullScreen(0, 1)"});
    EXPECT_EQ(SendMessageW(PanelSeek(), TBM_GETPOS, 0, 0), 345);
    // The object stays and serves the next entry.
    Toggle();
    EXPECT_TRUE(IsWindow(OwnBarWindow()));
}

TEST_F(PreviewBar, LeavingWithoutABarWindowReadsNoSlider) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    OwnBar()->UpdatePosition(345);
    // The two sliders get different values, so the result tells them apart: 77 means the panel
    // kept its own position, 345 that the bar's was taken, and 0 that a missing slider was read.
    SendMessageW(PanelSeek(), TBM_SETPOS, TRUE, 77);
    // Destroys just the bar's window; the preview is still in full screen and has to leave it
    // without a bar to ask.
    DestroyWindow(OwnBarWindow());
    engine->SendToDrain(WM_PV_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_NE(dlg->GetStatus(), PV_STATUS_FULLSCREEN);
    EXPECT_EQ(SendMessageW(PanelSeek(), TBM_GETPOS, 0, 0), 77);
}

TEST_F(PreviewBar, EscapeLeavesAndAVideoWithoutLengthHidesTheWindowedSlider) {
    // Must be set before the load, because the check depends on the file being loaded with a
    // length of 0.
    engine->SetResult("GetFrameCount", 0);
    Load(L"C:\\media\\clip.avi");
    Toggle();
    HWND hBar = OwnBarWindow();
    // Shown by force first, so that finding it hidden at the end proves that leaving full screen
    // hid it.
    ShowWindow(PanelSeek(), SW_SHOW);
    engine->SendToDrain(WM_PV_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindow(hBar));
    EXPECT_FALSE(IsWindowVisible(PanelSeek()));
}

TEST_F(PreviewBar, AnUnsavedCropEntersWithoutNavigation) {
    Load(L"C:\\media\\Holiday.JPG");
    PreviewAccess::CropUnsaved(dlg) = TRUE;
    Toggle();
    EXPECT_FALSE(BarItemVisible(IDC_FS_PREVIOUS));
    EXPECT_FALSE(BarItemVisible(IDC_FS_NEXT));
    EXPECT_FALSE(BarItemVisible(IDC_COUNTER));
    EXPECT_TRUE(BarItemVisible(IDC_FS_EXIT));
    // The flag is cleared while the preview is windowed. The next entry has to read it afresh,
    // although the bar object is the one that hid its navigation before.
    Toggle();
    PreviewAccess::CropUnsaved(dlg) = FALSE;
    Toggle();
    EXPECT_TRUE(BarItemVisible(IDC_FS_PREVIOUS));
    EXPECT_TRUE(BarItemVisible(IDC_COUNTER));
}

TEST_F(PreviewBar, APointerMoveOfMoreThanThreePixelsBothWaysRevealsTheBarAndRestartsItsCountdown) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    HWND hBar = OwnBarWindow();
    // Without this, real timer ticks could slip in between the sent ones and hide the bar early.
    ASSERT_TRUE(KillTimer(hBar, 100));  // the test gives the ticks
    // The countdown is four ticks long: the fourth hides the bar, and after three it is still
    // visible, as the checks below rely on.
    Tick(4);
    ASSERT_FALSE(IsWindowVisible(hBar));
    engine->SendToDrain(WM_PV_MOUSEMOVE, 0, MAKELPARAM(4, 2));
    EXPECT_FALSE(IsWindowVisible(hBar)) << "4 right and 2 down";
    // Seen from the last move, this one is 0 right and 2 down. It still reveals the bar, so a move
    // that was too small must not become the new starting point; distance is measured from the
    // older one.
    engine->SendToDrain(WM_PV_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    EXPECT_TRUE(IsWindowVisible(hBar)) << "4 right and 4 down";
    Tick(3);
    EXPECT_TRUE(IsWindowVisible(hBar));
    // A move over the bar holds it until the preview window clears the flag on the next reveal.
    SendMessageW(hBar, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    // Eight ticks are twice the countdown, so the bar can only still be visible because it is
    // being held.
    Tick(8);
    EXPECT_TRUE(IsWindowVisible(hBar));
    // 16 pixels each way from the last reveal at (4, 4), well over the limit. It ends the hold and
    // starts a full countdown, so three ticks leave the bar visible and the fourth hides it.
    engine->SendToDrain(WM_PV_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    Tick(3);
    EXPECT_TRUE(IsWindowVisible(hBar));
    Tick(1);
    EXPECT_FALSE(IsWindowVisible(hBar));
}

TEST_F(PreviewBar, LoadsPositionsPlayStatesAndTheCounterReachTheBar) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    HWND hSeek = BarItem(IDC_FS_SEEK);

    // Set before the load that reads it. The 90 frames show as 00:01:30, one per second here, and
    // the slider has ten steps for each: its range ends at 900, and position 123 is 12.3 seconds,
    // shown as 00:00:12.
    engine->SetResult("GetFrameCount", 90);
    // Plays the host that answers a load by filling in the position structure during the callback.
    // The index counts from 0, so index 1 of 5 reads "2/5" on the bar.
    onEvent = [](int nEvent, INT_PTR pParam) {
        if (nEvent != PV_EVENT_FILELOADED) return;
        auto* pos = reinterpret_cast<PV_FILEPOSITION*>(pParam);
        pos->nIndex = 1;
        pos->nCount = 5;
    };
    Load(L"C:\\media\\second.avi");
    EXPECT_EQ(SendMessageW(hSeek, TBM_GETRANGEMAX, 0, 0), 900);
    EXPECT_TRUE(IsWindowVisible(hSeek));
    EXPECT_EQ(BarText(IDC_COUNTER), L"2/5");

    engine->SendToDrain(WM_PV_POSITION, 123, 0);
    EXPECT_EQ(SendMessageW(hSeek, TBM_GETPOS, 0, 0), 123);
    EXPECT_EQ(BarText(IDC_FS_TIME), L"00:00:12 / 00:01:30");

    ASSERT_TRUE(dlg->Pause());
    EXPECT_NE(SendMessageW(BarItem(IDC_FS_PLAY), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_TRUE(dlg->Play());
    EXPECT_EQ(SendMessageW(BarItem(IDC_FS_PLAY), BM_GETCHECK, 0, 0), BST_CHECKED);
    // The engine reports the end of playback by itself, with no call from the test; the bar has to
    // uncheck play, disable stop and return its slider to 0.
    engine->SendToDrain(WM_PV_PLAYSTOPPED, 0, 0);
    EXPECT_NE(SendMessageW(BarItem(IDC_FS_PLAY), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(BarItem(IDC_FS_STOP)));
    EXPECT_EQ(SendMessageW(hSeek, TBM_GETPOS, 0, 0), 0);

    Load(L"C:\\media\\third.avi", TRUE);
    EXPECT_FALSE(IsWindowVisible(hSeek)) << "a thumbnail has no slider";
    EXPECT_EQ(BarText(IDC_FS_TIME), L"");
}

TEST_F(PreviewBar, AHostThatDestroysItsWindowInFullScreenLeavesNoBarBehind) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    HWND hBar = OwnBarWindow();
    ASSERT_TRUE(IsWindow(hBar));
    // Full screen is not left first: the windows simply go, and the bar must go too although it is
    // not a child of the host.
    DestroyWindow(host->Get());
    host->Forget();
    EXPECT_FALSE(IsWindow(hBar));
    PumpMessages(50);
}

TEST_F(PreviewBar, HostDestroyingThePreviewWindowFromTheBarsCallbackTakesTheBarAlong) {
    struct Case {
        const char* name;
        int nButton;
        int nEvent;
        BOOL bThumbnail;
    } cases[] = {
        {"next", IDC_FS_NEXT, PV_EVENT_NEXT, FALSE},
        {"previous", IDC_FS_PREVIOUS, PV_EVENT_PREVIOUS, FALSE},
        {"play of a thumbnail reloads it", IDC_FS_PLAY, PV_EVENT_FILELOADED, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with the preview window destroyed and dlg null, so the next one needs a
        // new window.
        if (!dlg) ReopenPreview();
        Load(L"C:\\media\\clip.avi", c.bThumbnail);
        Toggle();
        HWND hBar = OwnBarWindow();
        ASSERT_TRUE(IsWindow(hBar));
        onEvent = [&](int nEvent, INT_PTR) {
            // Other events pass by untouched, and once dlg is null the handler does nothing,
            // should the same event come again.
            if (nEvent != c.nEvent || !dlg) return;
            dlg->DestroyWindow();
            // The callback runs inside a call of the preview window's own, so the object is handed
            // over for later deletion and not deleted on the spot.
            CWnd::DeleteWhenIdle(dlg);
            dlg = nullptr;
        };
        SendMessageW(hBar, WM_COMMAND, MAKEWPARAM(c.nButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hBar, c.nButton)));
        // The handler refers to this round's case and must not still be there when the next round
        // opens and loads.
        onEvent = nullptr;
        // Only the handler sets dlg to null, so this also proves that the button really raised the
        // expected event.
        EXPECT_EQ(dlg, nullptr);
        EXPECT_FALSE(IsWindow(hBar)) << "the bar goes with its preview window";
    }
}

TEST_F(PreviewBar, TheMuteButtonInvertsTheMixerThePanelThePopupAndTheBar) {
    Load(L"C:\\media\\clip.avi");
    RECT rcButton = {100, 400, 140, 420};
    // Opened before full screen, so that the popup has a live button whose state can be compared
    // with the others.
    dlg->ShowVolumePopup(rcButton);
    HWND hPopup = PreviewAccess::VolumePopup(dlg) ? PreviewAccess::VolumePopup(dlg)->m_hWnd : nullptr;
    ASSERT_NE(hPopup, nullptr);
    Toggle();
    HWND hBar = OwnBarWindow();
    HWND hPanelVolume = GetDlgItem(PreviewAccess::VideoPanel(dlg)->m_hWnd, IDC_VOLUME);
    auto checked = [](HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; };
    // Throws away the calls made so far; the first step then sees only what its own click writes.
    NewMixerCalls();
    // The steps build on each other: the first click mutes, the second undoes it. Both write the
    // unchanged volume 32768 after the mute value, and the comparison fixes that order too.
    struct Step {
        std::vector<std::wstring> calls;
        bool bMuted;
    } steps[] = {
        {{L"Set(41, 1)", L"Set(40, 32768)"}, true},
        {{L"Set(41, 0)", L"Set(40, 32768)"}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.bMuted);
        SendMessageW(hBar, WM_COMMAND, MAKEWPARAM(IDC_MUTE, BN_CLICKED), reinterpret_cast<LPARAM>(BarItem(IDC_MUTE)));
        EXPECT_EQ(NewMixerCalls(), s.calls);
        EXPECT_EQ(dlg->GetSound().IsMute(), s.bMuted);
        EXPECT_EQ(checked(hPanelVolume), s.bMuted);
        EXPECT_EQ(checked(GetDlgItem(hPopup, IDC_MUTE)), s.bMuted);
        EXPECT_EQ(checked(BarItem(IDC_MUTE)), s.bMuted);
    }
}

TEST_F(PreviewBar, HostDestroyingThePreviewWindowWhileTheBarsMuteIsWrittenTakesTheBarAlong) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    HWND hBar = OwnBarWindow();
    // Strikes in the middle of the click, while the mixer is being written. A mute can write two
    // values, so a second run has to find dlg null and leave it alone.
    script.onSet = [&] {
        if (!dlg) return;
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
        dlg = nullptr;
    };
    SendMessageW(hBar, WM_COMMAND, MAKEWPARAM(IDC_MUTE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hBar, IDC_MUTE)));
    script.onSet = nullptr;
    EXPECT_EQ(dlg, nullptr);
    EXPECT_FALSE(IsWindow(hBar));
}

TEST_F(PreviewBar, NeitherEntryNorRevealTakesTheFocusFromThePicture) {
    Load(L"C:\\media\\clip.avi");
    HWND hPicture = engine->Window(1);
    ASSERT_NE(hPicture, nullptr);
    SetForegroundWindow(host->Get());
    SetFocus(hPicture);
    // The checks below mean nothing unless the picture has the focus to begin with, so the test
    // stops here if it could not get it.
    ASSERT_EQ(GetFocus(), hPicture);
    Toggle();
    HWND hBar = OwnBarWindow();
    EXPECT_EQ(GetFocus(), hPicture) << "the engine's window keeps the keys";
    EXPECT_NE(GetActiveWindow(), hBar);
    // Hidden by hand, in place of letting the countdown run out, so that the pointer move has
    // something to reveal.
    ShowWindow(hBar, SW_HIDE);
    engine->SendToDrain(WM_PV_MOUSEMOVE, 0, MAKELPARAM(50, 50));
    EXPECT_TRUE(IsWindowVisible(hBar));
    EXPECT_EQ(GetFocus(), hPicture);
}

TEST_F(PreviewBar, ALoadInFullScreenChangesTheBarToTheControlsOfTheNewMedia) {
    Load(L"C:\\media\\clip.avi");
    Toggle();
    // Gives the bar a time to show, so that the empty text after the photo is loaded proves it was
    // cleared.
    engine->SendToDrain(WM_PV_POSITION, 45, 0);
    const int videoOnly[] = {IDC_FS_SEEK, IDC_FS_VOLUME, IDC_MUTE, IDC_FS_PLAY, IDC_FS_STOP, IDC_SNAPSHOT};
    for (int nID : videoOnly) EXPECT_TRUE(BarItemVisible(nID)) << nID;

    Load(L"C:\\media\\Holiday.JPG");
    for (int nID : videoOnly) EXPECT_FALSE(BarItemVisible(nID)) << "a photo: " << nID;
    EXPECT_EQ(BarText(IDC_FS_TIME), L"") << "no time of the video before";
    EXPECT_EQ(BarText(IDC_FS_FILENAME), L"C:\\media\\Holiday.JPG");

    // Back to a video without leaving full screen: the controls hidden for the photo have to
    // return in the same bar window.
    Load(L"C:\\media\\clip.avi");
    for (int nID : videoOnly) EXPECT_TRUE(BarItemVisible(nID)) << "a video again: " << nID;
    EXPECT_EQ(SendMessageW(BarItem(IDC_FS_PLAY), BM_GETCHECK, 0, 0), BST_CHECKED) << "it plays";
}
