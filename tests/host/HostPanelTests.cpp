// The control panels as a host's user meets them: which panel shows for which media and where,
// the set-up order, what every button does, the button pictures, seeking and the counter.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "Cursor.h"
#include "DialogAnswerer.h"
#include "ExpectedCalls.h"
#include "PanelFixture.h"
#include "engine/EngineMessages.h"

namespace {

// These tests click, scroll and send engine messages to a preview window, then compare the logs of
// the skin and engine doubles, the raised events and the state of the controls. OpenPreview fills
// the photo, video and crop handles that the step tables point to. Most tables run on a single
// window, so a step may depend on what the earlier ones left behind, scripted engine answers
// included. Logs are cleared right before the action whose calls are compared. Picture builds the
// log line for a button picture, and CreationRecorder captures how far set-up had come at each
// dialog's creation.
std::wstring Picture(int nID, const wchar_t* pszName) {
    return L"Button(" + std::to_wstring(nID) + L", \"" + pszName + L"\")";
}

// Window creations of dialogs on this thread, with how far the doubles' logs had got by then.
struct CreationRecorder {
    // Line counts are enough, because the full logs are compared once set-up is over.
    struct Snapshot {
        size_t nSkinLines;
        size_t nEngineLines;
    };
    std::vector<Snapshot> snapshots;
    // The test supplies this, so the hook needs to know nothing about the doubles.
    std::function<Snapshot()> take;
    HHOOK hHook = nullptr;
    // A hook procedure receives no pointer of its own, so it finds the recorder here. That allows
    // one recorder at a time.
    static CreationRecorder* current;

    // The pointer is set before the hook is installed, so the first creation already finds it. The
    // hook covers this thread only.
    explicit CreationRecorder(std::function<Snapshot()> fn) : take(std::move(fn)) {
        current = this;
        hHook = SetWindowsHookExW(WH_CBT, &Proc, nullptr, GetCurrentThreadId());
    }
    ~CreationRecorder() {
        UnhookWindowsHookEx(hHook);
        current = nullptr;
    }
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
        // Windows sends this code before the new window gets its first message, so the counts
        // exclude anything the dialog itself logs while being set up.
        if (nCode == HCBT_CREATEWND && current) {
            auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
            // The dialog class may arrive as an atom, 0x8002 being 32770, or as the string
            // "#32770". An atom is no readable pointer, so the string comparison runs only after
            // IS_INTRESOURCE has ruled that out.
            if (create->lpcs->lpszClass == MAKEINTRESOURCEW(0x8002) ||
                (!IS_INTRESOURCE(create->lpcs->lpszClass) && lstrcmpiW(create->lpcs->lpszClass, L"#32770") == 0))
                current->snapshots.push_back(current->take());
        }
        // Passing the call on lets the creation proceed; a nonzero result of the hook would
        // prevent the window.
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
};
CreationRecorder* CreationRecorder::current = nullptr;

}  // namespace

TEST_F(PanelFixture, ThePanelForTheMediaTypeFillsThePanelAreaAtEveryWindowSize) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(Shown(photo) || Shown(video) || Shown(crop)) << "no panel before the first load";

    std::wstring jpg = MediaFile(L"Holiday.JPG"), avi = MediaFile(L"clip.avi");
    struct Step {
        const char* name;
        std::function<void()> action;
        HWND* pShown;
    };
    // The steps build on each other. An unknown file type leaves the selection open, while a photo
    // that the engine refuses ends it. The refusal stays scripted, so the last video fails as well
    // and the photo panel remains.
    const Step steps[] = {
        {"photo loaded", [&] { api.LoadFile(h, jpg.c_str(), 0); }, &photo},
        {"grown to 1280 x 800", [&] { SetWindowPos(h, nullptr, 0, 0, 1280, 800, SWP_NOZORDER); }, &photo},
        {"video loaded", [&] { api.LoadFile(h, avi.c_str(), 0); }, &video},
        {"back to 640 x 480", [&] { SetWindowPos(h, nullptr, 0, 0, 640, 480, SWP_NOZORDER); }, &video},
        {"photo again", [&] { api.LoadFile(h, jpg.c_str(), 0); }, &photo},
        {"crop selection", [&] { ClickButton(photo, 1009); }, &crop},
        {"resized while selecting", [&] { SetWindowPos(h, nullptr, 0, 0, 800, 600, SWP_NOZORDER); }, &crop},
        {"a file of no known type", [&] { api.LoadFile(h, MediaFile(L"notes.txt").c_str(), 0); }, &crop},
        {"a photo the engine cannot read ends the selection",
         [&] { Engine().SetResult("LoadFile", -1), api.LoadFile(h, jpg.c_str(), 0); }, &photo},
        {"a video the engine cannot read", [&] { api.LoadFile(h, avi.c_str(), 0); }, &photo},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        // Hidden panels are measured too: a resize has to move all three, so that a panel shown
        // later is already in its place.
        for (HWND hPanel : {photo, video, crop}) {
            EXPECT_EQ(Shown(hPanel), hPanel == *step.pShown);
            EXPECT_EQ(RectInParent(hPanel), ExpectedPanelRect(h));
        }
    }
}

TEST_F(PanelFixture, SetUpAttachesTheSkinThenLoadsTheEngineThenMakesThePanels) {
    // Loaded ahead from the staging folder, so that the background can be scripted.
    ScopedLibrary skinDll(LoadLibraryW(stage.PathOf(L"HookWndU.DLL").c_str()));
    ASSERT_NE(skinDll.Get(), nullptr);
    skin.reset(new SkinDoubleClient);
    // The colour comes back in the engine's first call at the end of the test, which shows that
    // the skin was asked before the engine's window was made.
    skin->SetValue("Definition", "BKColour", 0x123456);
    // The engine double is loaded by the window itself: its log is read once it is there.
    CreationRecorder recorder([&] {
        EngineDoubleClient engineNow;
        return CreationRecorder::Snapshot{skin->Log().size(), engineNow.Log().size()};
    });
    HWND h = api.CreateWnd(host->Get(), RECT{0, 0, 640, 480});
    ASSERT_NE(h, nullptr);

    // The preview window, then the photo, video and crop panels.
    const CreationRecorder::Snapshot expected[] = {{0, 0}, {3, 3}, {5, 3}, {7, 3}};
    // The preview dialog adds three skin lines (create, attach, colour) and the engine three of
    // its own before the photo panel is created. Each panel then adds a create and an attach line:
    // 3, 5, 7, and 9 in the finished log. The engine count stays at 3, so making the panels calls
    // the engine for nothing.
    ASSERT_EQ(recorder.snapshots.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder.snapshots[i].nSkinLines, expected[i].nSkinLines);
        EXPECT_EQ(recorder.snapshots[i].nEngineLines, expected[i].nEngineLines);
    }
    // The text ends with the closing bracket of the call, so attach adds none.
    std::wstring skinFile = L"\"" + StagingFolder::BinFolder() + L"\\Capture_PreviewDe.bff\")";
    auto attach = [&](int nInstance, const wchar_t* pszSection) {
        return L"CallHookWnd(0x1000, " + std::to_wstring(nInstance) + L", <dialog>, \"" + pszSection + L"\", " +
               skinFile;
    };
    const std::wstring kCreate = L"CallHookWnd(0x1, 0, 0, 0, 0)";
    std::vector<std::wstring> expectedSkin = {
        kCreate,
        attach(1, L"IDD_DIALOG_PREVIEW.ini"),
        L"CallHookWnd(0x1A, 1, 0, 0, {\"Definition\", \"BKColour\", 0, 2236962, \"Def.ini\"})",
        kCreate,
        attach(2, L"IDD_DIALOG_PHOTOCONTROLS.ini"),
        kCreate,
        attach(3, L"IDD_DIALOG_VIDEOCONTROLS.ini"),
        kCreate,
        attach(4, L"IDD_DIALOG_CROP.ini"),
    };
    EXPECT_EQ(skin->Log(), expectedSkin);
    EngineDoubleClient engineAfter;
    ASSERT_FALSE(engineAfter.Log().empty());
    EXPECT_EQ(engineAfter.Log()[0], L"CreateWnd(0x00123456)");
}

TEST_F(PanelFixture, EveryButtonCallsTheEngineAndRaisesTheEventsItShould) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    std::wstring jpg = MediaFile(L"Holiday.JPG"), avi = MediaFile(L"clip.avi"), cropped = MediaFile(L"crop.jpg");
    Engine().SetCropPath(cropped.c_str());
    // It serves all rows, and its count is checked at the end: the frames dialog must be the only
    // one, so loading a photo over the unsaved crop of an earlier row asks no question.
    DialogAnswerer answerer;
    // Play on a thumbnail makes the same calls as a full load of the video.
    std::vector<std::wstring> reload = Calls(kVideoLoad, avi, 1);
    // Applying first has the engine write the crop, then loads the resulting file like any photo.
    std::vector<std::wstring> applied = {L"ApplyCrop(<buffer>, 1)"};
    for (const std::wstring& line : Calls(kPhotoLoad, cropped, 1)) applied.push_back(line);
    // Cancelling reloads the original before it ends the crop in the engine, so CancelCrop comes
    // last.
    std::vector<std::wstring> cancelled = Calls(kPhotoLoad, jpg, 1);
    cancelled.push_back(L"CancelCrop(1)");
    // Leaving the fitted state sets the scale to 100 and then turns fitting off. A photo also has
    // its scale read back afterwards; a video does not.
    const std::vector<std::wstring> kToActualSize = {L"Zoom(100, 1)", L"FitToWnd(0, 1)", L"ShowWnd(1, 1)"};
    std::vector<std::wstring> photoToActualSize = kToActualSize;
    photoToActualSize.push_back(L"GetImageSizePercent(1)");

    enum Loaded { kPhoto, kVideo, kThumbnail, kSelecting };
    struct Row {
        const char* name;
        Loaded loaded;
        HWND* pPanel;
        int nButton;
        std::vector<std::wstring> calls;
        std::vector<int> events;
        INT_PTR pParam;  // of the one event, when there is one
    };
    // Previous and next stop a photo but make no engine call for a video. Their parameter is 1 for
    // a loaded file and 0 for a thumbnail.
    const Row rows[] = {
        {"photo fit", kPhoto, &photo, 1002, photoToActualSize, {}, 0},
        {"photo zoom", kPhoto, &photo, 1003, {}, {}, 0},
        {"photo previous", kPhoto, &photo, 1005, {L"Stop(1)"}, {PV_EVENT_PREVIOUS}, 1},
        {"photo next", kPhoto, &photo, 1008, {L"Stop(1)"}, {PV_EVENT_NEXT}, 1},
        {"photo crop", kPhoto, &photo, 1009, {L"Crop(0, 0, 0, 0, 0, 1)"}, {}, 0},
        {"video fit", kVideo, &video, 1002, kToActualSize, {}, 0},
        {"video previous", kVideo, &video, 1005, {}, {PV_EVENT_PREVIOUS}, 1},
        {"video play/pause while playing", kVideo, &video, 1006, {L"Pause(1)"}, {}, 0},
        {"video stop", kVideo, &video, 1007, {L"Stop(1)"}, {}, 0},
        {"video next", kVideo, &video, 1008, {}, {PV_EVENT_NEXT}, 1},
        {"video volume", kVideo, &video, 1020, {}, {}, 0},
        {"video frames, dialog cancelled", kVideo, &video, 1039, {L"IsPlaying(1)"}, {}, 0},
        {"thumbnail play/pause reloads", kThumbnail, &video, 1006, reload, {PV_EVENT_FILELOADED}, 0},
        {"thumbnail next", kThumbnail, &video, 1008, {}, {PV_EVENT_NEXT}, 0},
        {"crop apply", kSelecting, &crop, 1031, applied, {PV_EVENT_FILELOADED}, 0},
        {"crop cancel", kSelecting, &crop, 1032, cancelled, {PV_EVENT_FILELOADED}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.loaded == kThumbnail)
            api.AddFileThumbnail(h, avi.c_str());
        else
            ASSERT_EQ(api.LoadFile(h, row.loaded == kVideo ? avi.c_str() : jpg.c_str(), 0), 1);
        if (row.loaded == kSelecting) ClickButton(photo, 1009);
        // The answer is queued before the click, because the click does not return until the modal
        // dialog has closed.
        if (row.nButton == 1039) answerer.Press(IDCANCEL);
        ClearLog();
        events.clear();
        ClickButton(*row.pPanel, row.nButton);
        EXPECT_EQ(Log(), row.calls);
        std::vector<int> raised;
        for (const Event& e : events) raised.push_back(e.nEvent);
        EXPECT_EQ(raised, row.events);
        // The parameter of a load event is an address, so there is no fixed value to compare.
        if (raised.size() == 1 && raised[0] != PV_EVENT_FILELOADED) {
            EXPECT_EQ(events[0].pParam, row.pParam);
        }
    }
    ASSERT_EQ(answerer.shown.size(), 1u);
    // The suggested name is that of the video with the extension of a picture.
    EXPECT_EQ(answerer.shown[0].fileName, L"clip.jpg");
    EXPECT_EQ(SendDlgItemMessageW(video, 1020, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the check shows the mute state";
}

TEST_F(PanelFixture, ButtonPicturesFollowThePlayStateAndTheFitMode) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    // At set-up both fit buttons offer the actual size (fit mode 1), and the video panel is stopped.
    EXPECT_EQ(Pictures(),
              (std::vector<std::wstring>{Picture(1002, L"ActualSize_Btn.png"), Picture(1002, L"ActualSize_Btn.png"),
                                         Picture(1006, L"Play_Btn.png")}));
    std::wstring jpg = MediaFile(L"Holiday.JPG"), avi = MediaFile(L"clip.avi");
    // The wheel zooms only with the cursor over the window.
    if (!MoveCursor(CentreOf(h))) GTEST_SKIP() << "the display does not move the cursor";
    // The wheel message goes the way the engine would send it, to the window named as its drain,
    // with the control key marked as held.
    auto wheel = [&] { Engine().SendToDrain(WM_PV_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0); };
    auto stopEnabled = [&] { return IsWindowEnabled(GetDlgItem(video, 1007)) != FALSE; };
    struct Step {
        const char* name;
        std::function<void()> action;
        std::vector<std::wstring> pictures;
        bool bStopEnabled;
    };
    // A button shows what the next click will do: a fitted picture offers the actual size, a
    // playing video offers the pause. A step lists only pictures set during that step, so the
    // click followed by a wheel zoom lists two, and a refused Play lists none. Pausing a stopped
    // video sets the play picture again but must not enable the stop button.
    const Step steps[] = {
        {"photo loaded, fitted",
         [&] { api.LoadFile(h, jpg.c_str(), 0); },
         {Picture(1002, L"ActualSize_Btn.png")},
         false},
        {"fit clicked: actual size", [&] { ClickButton(photo, 1002); }, {Picture(1002, L"BestFit_Btn.png")}, false},
        {"fit clicked again", [&] { ClickButton(photo, 1002); }, {Picture(1002, L"ActualSize_Btn.png")}, false},
        {"fit clicked, then a wheel zoom fits",
         [&] { ClickButton(photo, 1002), wheel(); },
         {Picture(1002, L"BestFit_Btn.png"), Picture(1002, L"ActualSize_Btn.png")},
         false},
        {"video loaded and playing",
         [&] { api.LoadFile(h, avi.c_str(), 0); },
         {Picture(1002, L"ActualSize_Btn.png"), Picture(1006, L"Pause_Btn.png")},
         true},
        {"paused by its button", [&] { ClickButton(video, 1006); }, {Picture(1006, L"Play_Btn.png")}, true},
        {"playing again", [&] { ClickButton(video, 1006); }, {Picture(1006, L"Pause_Btn.png")}, true},
        {"stopped by its button", [&] { ClickButton(video, 1007); }, {Picture(1006, L"Play_Btn.png")}, false},
        {"paused by the host while stopped", [&] { api.Pause(h); }, {Picture(1006, L"Play_Btn.png")}, false},
        {"played by the host", [&] { api.Play(h); }, {Picture(1006, L"Pause_Btn.png")}, true},
        {"engine reports the end",
         [&] { Engine().SendToDrain(WM_PV_PLAYSTOPPED, 0, 0); },
         {Picture(1006, L"Play_Btn.png")},
         false},
        {"play refused by the engine", [&] { Engine().SetResult("Play", 0), api.Play(h); }, {}, false},
        {"video fit clicked", [&] { ClickButton(video, 1002); }, {Picture(1002, L"BestFit_Btn.png")}, false},
        {"wheel zoom on the video", wheel, {Picture(1002, L"ActualSize_Btn.png")}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        skin->ClearLog();
        step.action();
        EXPECT_EQ(Pictures(), step.pictures);
        EXPECT_EQ(stopEnabled(), step.bStopEnabled);
    }
}

TEST_F(PanelFixture, SeekSliderSeeksOnlyForSeekingCodesAndNeverBeyondTheLength) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.avi").c_str(), 0), 1);  // 60 s: the range is 0..600
    HWND hSlider = GetDlgItem(video, 1019);
    ASSERT_TRUE(IsWindowVisible(hSlider));
    // The slider counts tenths of a second, so 60 seconds give 600.
    EXPECT_EQ(SendMessageW(hSlider, TBM_GETRANGEMAX, 0, 0), 600);
    struct Case {
        const char* name;
        int nCode;
        int nPos;
        int nRangeMax;  // a wider range than the length, as a slider left from elsewhere would have
        const wchar_t* pszSeek;
    };
    const Case cases[] = {
        {"TB_PAGEUP", TB_PAGEUP, 100, 600, L"SetCurrentFrame(100, 1)"},
        {"TB_PAGEDOWN", TB_PAGEDOWN, 200, 600, L"SetCurrentFrame(200, 1)"},
        {"TB_THUMBPOSITION", TB_THUMBPOSITION, 300, 600, L"SetCurrentFrame(300, 1)"},
        {"TB_THUMBTRACK", TB_THUMBTRACK, 0, 600, L"SetCurrentFrame(0, 1)"},
        {"TB_ENDTRACK", TB_ENDTRACK, 600, 600, L"SetCurrentFrame(600, 1)"},
        {"TB_LINEUP", TB_LINEUP, 100, 600, nullptr},
        {"TB_LINEDOWN", TB_LINEDOWN, 100, 600, nullptr},
        {"TB_TOP", TB_TOP, 0, 600, nullptr},
        {"TB_BOTTOM", TB_BOTTOM, 600, 600, nullptr},
        {"position above the length", TB_ENDTRACK, 900, 1000, L"SetCurrentFrame(600, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The range goes first, since a trackbar holds its position within its range: with a
        // maximum of 600 a position of 900 would be stored as 600, and the limit in the panel's
        // own code would go untested.
        SendMessageW(hSlider, TBM_SETRANGEMAX, TRUE, c.nRangeMax);
        SendMessageW(hSlider, TBM_SETPOS, TRUE, c.nPos);
        ClearLog();
        // The high word, where a trackbar puts the position for the thumb codes, is 0 here. The
        // expected seek to 300 therefore requires the panel to ask the slider itself.
        SendMessageW(video, WM_HSCROLL, MAKEWPARAM(c.nCode, 0), reinterpret_cast<LPARAM>(hSlider));
        std::vector<std::wstring> expected;
        if (c.pszSeek) expected.push_back(c.pszSeek);
        EXPECT_EQ(Log(), expected);
    }

    // A report that arrives while the seek is handed over leaves the thumb and the text alone.
    SendMessageW(hSlider, TBM_SETRANGEMAX, TRUE, 600);
    // 50 tenths give the 5 seconds of the text, a known state that the seek below must leave
    // unchanged.
    Engine().SendToDrain(WM_PV_POSITION, 50, 0);
    ASSERT_EQ(ItemText(video, 1023), L"00:00:05 / 00:01:00");
    SendMessageW(hSlider, TBM_SETPOS, TRUE, 400);
    // The double now reports position 120 from within the seek call. If that report were obeyed,
    // the thumb would jump from 400 back to 120 under the user's hand.
    Engine().SetSeekReport(120);
    SendMessageW(video, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 0), reinterpret_cast<LPARAM>(hSlider));
    EXPECT_EQ(SendMessageW(hSlider, TBM_GETPOS, 0, 0), 400);
    EXPECT_EQ(ItemText(video, 1023), L"00:00:05 / 00:01:00");
    // With the report inside the seek switched off, an ordinary one moves both again: 120 tenths
    // are 12 seconds.
    Engine().SetSeekReport(-1);
    Engine().SendToDrain(WM_PV_POSITION, 120, 0);
    EXPECT_EQ(SendMessageW(hSlider, TBM_GETPOS, 0, 0), 120);
    EXPECT_EQ(ItemText(video, 1023), L"00:00:12 / 00:01:00");
}

TEST_F(PanelFixture, TimeTextCutsTenthsAndCountsHoursPastADay) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    std::wstring avi = MediaFile(L"clip.avi");
    struct Case {
        int nFrameCount;  // the length in seconds as the engine reports it
        WPARAM nPos;
        const wchar_t* pszText;
    };
    // Positions are tenths and lengths are seconds. 9 tenths are cut to 0 seconds, not rounded up;
    // 900610 tenths are 90061 seconds, that is 25 hours, 1 minute and 1 second, with the hours
    // running on past 24.
    const Case cases[] = {
        {60, 9, L"00:00:00 / 00:01:00"},         {60, 10, L"00:00:01 / 00:01:00"},
        {3725, 36000, L"01:00:00 / 01:02:05"},   {86400, 0, L"00:00:00 / 24:00:00"},
        {86399, 863990, L"23:59:59 / 23:59:59"}, {360000, 900610, L"25:01:01 / 100:00:00"},
        {0, 125, L"00:00:12 / 00:00:00"},  // no length: the text still follows the reports
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        // The length is read during the load, so it has to be scripted beforehand.
        Engine().SetResult("GetFrameCount", c.nFrameCount);
        ASSERT_EQ(api.LoadFile(h, avi.c_str(), 0), 1);
        Engine().SendToDrain(WM_PV_POSITION, c.nPos, 0);
        EXPECT_EQ(ItemText(video, 1023), c.pszText);
        EXPECT_EQ(TipText(video, 1023), c.pszText);
    }
}

TEST_F(PanelFixture, AVideoWithoutALengthHasNoSliderAndNoTimeUntilAReport) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    std::wstring avi = MediaFile(L"clip.avi");
    HWND hSlider = GetDlgItem(video, 1019);
    struct Case {
        const char* name;
        // Adding a thumbnail has no result to check, so its lambda returns 1 to pass the same
        // assertion as the loads.
        std::function<int()> load;
        int nFrameCount;
        bool bSlider;
    };
    // The thumbnail row scripts a length of 60 and still expects no slider: the length counts only
    // once the video is really loaded.
    const Case cases[] = {
        {"a length", [&] { return api.LoadFile(h, avi.c_str(), 0); }, 60, true},
        {"no length", [&] { return api.LoadFile(h, avi.c_str(), 0); }, 0, false},
        {"the engine fails to tell", [&] { return api.LoadFile(h, avi.c_str(), 0); }, -1, false},
        {"a thumbnail", [&] { return api.AddFileThumbnail(h, avi.c_str()), 1; }, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().SetResult("GetFrameCount", c.nFrameCount);
        Engine().SendToDrain(WM_PV_POSITION, 300, 0);  // text left from before
        ASSERT_EQ(c.load(), 1);
        EXPECT_EQ(IsWindowVisible(hSlider) != FALSE, c.bSlider);
        ClearLog();
        // The scroll message is sent even when the slider is hidden, because hiding alone would
        // not keep the panel from seeking.
        SendMessageW(video, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(hSlider));
        EXPECT_EQ(Only(Log(), {L"SetCurrentFrame"}).empty(), !c.bSlider);
        if (!c.bSlider) {
            api.Stop(h);  // a stop resets the position, and the text shows no stale length
            EXPECT_EQ(ItemText(video, 1023), L"00:00:00 / 00:00:00");
        }
    }
}

TEST_F(PanelFixture, CounterShowsTheHostsIndexOnThePanelOfTheMediaType) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    std::wstring jpg = MediaFile(L"Holiday.JPG"), avi = MediaFile(L"clip.avi");
    int nIndex = 0;
    const std::wstring files[] = {jpg, avi, jpg};
    // The host fills in the position during the load event, and the counter shows it one higher,
    // since the index starts at 0: index 1 of 12 reads "2/12".
    onEvent = [&](const Event& e) {
        if (e.nEvent == PV_EVENT_FILELOADED) {
            auto* pos = reinterpret_cast<PV_FILEPOSITION*>(e.pParam);
            pos->nIndex = nIndex;
            pos->nCount = 12;
        }
        if (e.nEvent == PV_EVENT_NEXT) {
            // The index moves on before the load, because LoadFile raises the load event before it
            // returns and that event reads the index.
            ++nIndex;
            api.LoadFile(h, files[nIndex].c_str(), 0);
        }
    };
    ASSERT_EQ(api.LoadFile(h, jpg.c_str(), 0), 1);
    EXPECT_EQ(ItemText(photo, 1013), L"1/12");
    ClickButton(photo, 1008);  // the host answers with the video
    EXPECT_EQ(ItemText(video, 1013), L"2/12");
    EXPECT_EQ(TipText(video, 1013), L"2/12");
    EXPECT_EQ(ItemText(photo, 1013), L"1/12") << "only the panel of the media type";
    ClickButton(video, 1008);  // and then with the photo
    EXPECT_EQ(ItemText(photo, 1013), L"3/12");
    // The video panel keeps its old text while the photo panel moves on to the third file.
    EXPECT_EQ(TipText(video, 1013), L"2/12");
}

TEST_F(PanelFixture, ZoomAndCropWorkOnlyOnAPictureOfKnownSize) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    std::wstring jpg = MediaFile(L"Holiday.JPG");
    struct Case {
        const char* name;
        int nResolution;  // as the engine reports it
        bool bEnabled;
    };
    // The last row returns to a known size to show that the buttons are enabled again, not just
    // disabled once.
    const Case cases[] = {
        {"known size", MAKELONG(640, 480), true},
        {"no size", 0, false},
        {"the engine fails to tell", -1, false},
        {"known again", MAKELONG(2000, 1500), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().SetResult("GetResolution", c.nResolution);
        ASSERT_EQ(api.LoadFile(h, jpg.c_str(), 0), 1);
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(photo, 1003)) != FALSE, c.bEnabled);
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(photo, 1009)) != FALSE, c.bEnabled);
        // The reported scale is 0 in exactly the cases where the buttons are disabled, so a host
        // can tell an unknown size by it.
        EXPECT_EQ(api.GetSizePercent(h) == 0, !c.bEnabled);
    }
}
