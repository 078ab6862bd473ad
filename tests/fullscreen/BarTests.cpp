// The full-screen bar against a real preview window: what it shows for each kind of media, the
// hide countdown driven by its timer messages, seeking from the click-to-position slider, tip
// texts by the control under the cursor, and the host destroying the preview window from inside a
// call the bar made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarFixture.h"
#include "ResourceIds.h"
#include "panels/CWindowSound.h"
#include "engine/EngineMessages.h"

namespace {

// Gives the form in which the skin's log names a control, for instance "<ctrl 5>" for id 5, so
// that expected log lines can be put together from resource ids.
std::wstring Spell(int nID) { return L"<ctrl " + std::to_wstring(nID) + L">"; }

}  // namespace

TEST_F(BarFixture, WithoutAPreviewWindowOnlyTheSkinAndTheTipsAreSetUp) {
    // Entries from the fixture's own setup would shift the indexes below. After this, entry 1 must
    // be the bar and entries 2 to 11 the ten controls.
    skin->ClearLog();
    OpenBar(false);
    std::vector<std::wstring> log = skin->Log();
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[1].rfind(L"CallHookWnd(0x1000, ", 0), 0u) << log[1];
    EXPECT_NE(log[1].find(L"\"IDD_FullScreenBar.ini\""), std::wstring::npos) << log[1];
    // The log is compared entry by entry, so this list fixes the order in which the controls are
    // handed to the skin as well as which ones are.
    const int order[] = {IDC_FS_PLAY, IDC_FS_STOP, IDC_FS_PREVIOUS, IDC_FS_NEXT, IDC_SNAPSHOT,
                         IDC_MUTE,    IDC_FS_EXIT, IDC_FS_FILENAME, IDC_FS_SEEK, IDC_FS_VOLUME};
    // Cuts out the second argument of the bar's entry: "CallHookWnd(0x1000, " is 20 characters
    // long, and the argument runs from there to the next comma. Each control's entry must carry
    // the same value.
    std::wstring instance = log[1].substr(20, log[1].find(L',', 20) - 20);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(log[2 + i], L"CallHookWnd(0x100, " + instance + L", 0, " + Spell(order[i]) + L", -1)");
    EXPECT_EQ(GetWindowTextLengthW(bar->m_hWnd), 0) << "the bar keeps its template's text";
    EXPECT_FALSE(Visible(IDC_FS_SPARE));
    EXPECT_FALSE(Enabled(IDC_FS_SPARE));
    // KillTimer fails when the window has no timer with that id, so its result serves as a query
    // for the hide timer.
    EXPECT_FALSE(KillTimer(bar->m_hWnd, 100)) << "no hide timer without a preview window";

    // Each handler has to cope with there being no preview window: nothing may reach the engine,
    // and the bar must survive the clicks, the exit button included.
    for (int nID : {IDC_FS_EXIT, IDC_FS_PREVIOUS, IDC_FS_NEXT, IDC_FS_PLAY, IDC_FS_STOP, IDC_SNAPSHOT, IDC_MUTE})
        Click(nID);
    SendMessageW(bar->m_hWnd, WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(Item(IDC_FS_SEEK)));
    EXPECT_EQ(EngineLog(), std::vector<std::wstring>{});
    EXPECT_TRUE(IsWindow(bar->m_hWnd));

    // No time text without a preview window, and SetLength does nothing.
    SendMessageW(Item(IDC_FS_SEEK), TBM_SETRANGE, TRUE, MAKELPARAM(0, 600));
    // The range was planted as 0..600, so a SetLength that took effect would show up as 300 in the
    // check below.
    bar->SetLength(0, 300);
    bar->UpdatePosition(250);
    EXPECT_EQ(SendMessageW(Item(IDC_FS_SEEK), TBM_GETRANGEMAX, 0, 0), 600);
    EXPECT_EQ(Text(IDC_FS_TIME), L"");
}

TEST_F(BarFixture, EachKindOfMediaShowsItsOwnControls) {
    struct Case {
        const char* name;
        const wchar_t* pszPath;
        BOOL bThumbnail;
        std::vector<int> hidden;
    } cases[] = {
        {"photo",
         L"C:\\media\\Holiday.JPG",
         FALSE,
         {IDC_FS_STOP, IDC_SNAPSHOT, IDC_FS_PLAY, IDC_MUTE, IDC_FS_SEEK, IDC_FS_VOLUME, IDC_FS_SPARE}},
        {"video", L"C:\\media\\clip.avi", FALSE, {IDC_FS_SPARE}},
        {"thumbnail", L"C:\\media\\clip.avi", TRUE, {IDC_FS_SEEK, IDC_FS_SPARE}},
    };
    // Hidden controls are collected in this order and compared as a whole vector, so every case's
    // list must name its controls in the same order, or the comparison fails even when the right
    // ones are hidden.
    const int controls[] = {IDC_FS_EXIT, IDC_FS_PREVIOUS, IDC_FS_NEXT, IDC_FS_STOP,   IDC_SNAPSHOT,
                            IDC_FS_PLAY, IDC_MUTE,        IDC_FS_SEEK, IDC_FS_VOLUME, IDC_FS_FILENAME,
                            IDC_FS_TIME, IDC_COUNTER,     IDC_FS_SPARE};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.pszPath, c.bThumbnail);
        OpenBar();
        std::vector<int> hidden;
        for (int nID : controls)
            if (!Visible(nID)) hidden.push_back(nID);
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(Text(IDC_FS_FILENAME), c.pszPath) << "the bar shows the whole path";
        // The label is blank here because a thumbnail has no seek slider and thus no running
        // position to show.
        if (c.bThumbnail) {
            EXPECT_EQ(Text(IDC_FS_TIME), L"");
        }
    }
}

TEST_F(BarFixture, AVideoOpensAtItsLengthPositionAndPlayState) {
    struct Case {
        const char* name;
        const wchar_t* pszCommand;  // what brought the play state about
        bool bPlayChecked;
        bool bStopEnabled;
    } cases[] = {
        {"playing", nullptr, true, true},
        {"paused", L"Pause", false, true},
        {"stopped", L"Stop", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is in seconds and the slider in tenths, so 7265 gives an upper end of 72650.
        // That is above 65535, so a range packed into 16-bit words would come back as 7114.
        engine->SetResult("GetFrameCount", 7265);
        Load(L"C:\\media\\clip.avi");
        engine->SendToDrain(WM_PV_POSITION, 1234, 0);
        if (c.pszCommand && std::wstring(c.pszCommand) == L"Pause") dlg->Pause();
        if (c.pszCommand && std::wstring(c.pszCommand) == L"Stop") dlg->Stop();
        // Read after the command, so the bar is held to the position the preview window reports in
        // that state, whatever Pause or Stop did to the 1234 sent before.
        int nPosition = dlg->GetPosition();
        OpenBar();
        EXPECT_EQ(SendMessageW(Item(IDC_FS_SEEK), TBM_GETRANGEMIN, 0, 0), 0);
        EXPECT_EQ(SendMessageW(Item(IDC_FS_SEEK), TBM_GETRANGEMAX, 0, 0), 72650);
        EXPECT_EQ(bar->GetSeekPos(), nPosition);
        EXPECT_EQ(Checked(IDC_FS_PLAY), c.bPlayChecked);
        EXPECT_EQ(Enabled(IDC_FS_STOP), c.bStopEnabled);
        // A nonzero result proves that the timer existed; the call also stops it, so it cannot
        // tick during the rest of the case.
        EXPECT_TRUE(KillTimer(bar->m_hWnd, 100)) << "the hide timer runs";
    }
}

TEST_F(BarFixture, TimeTextsUseThePanelsClock) {
    struct Case {
        // The expected texts drop the tenths: 37259 is 3725.9 seconds and reads 01:02:05. Hours
        // run on past a day: 900000 - 36000 + 610 is 864610 tenths, or 86461 seconds, which reads
        // 24:01:01. A negative position reads as zero.
        int nLength;  // tenths of a second
        int nPos;
        const wchar_t* pszText;
    } cases[] = {
        {72000, 36000, L"01:00:00 / 02:00:00"}, {72000, 5, L"00:00:00 / 02:00:00"},
        {900000, 0, L"00:00:00 / 25:00:00"},    {900000, 900000 - 10 * 3600 + 610, L"24:01:01 / 25:00:00"},
        {37250, 37259, L"01:02:05 / 01:02:05"}, {0, 7, L"00:00:00 / 00:00:00"},
        {72000, -25, L"00:00:00 / 02:00:00"},  // a report before the start
    };
    Load(L"C:\\media\\clip.avi");
    OpenBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.pszText)));
        // The text holds both position and length, so the length goes in first and the position
        // update then has to write both.
        bar->SetLength(0, c.nLength);
        bar->UpdatePosition(c.nPos);
        EXPECT_EQ(Text(IDC_FS_TIME), c.pszText);
    }
}

TEST_F(BarFixture, LengthAndPlayStateFromThePreviewWindow) {
    Load(L"C:\\media\\clip.avi");
    OpenBar();
    // Starts from a hidden slider, so that the two SetLength calls show which one brings it back:
    // a length of zero must not, 900 must.
    bar->HideSeekSlider();
    EXPECT_FALSE(Visible(IDC_FS_SEEK));
    bar->SetLength(0, 0);
    EXPECT_FALSE(Visible(IDC_FS_SEEK)) << "no length shows no slider";
    bar->SetLength(0, 900);
    EXPECT_TRUE(Visible(IDC_FS_SEEK));
    EXPECT_EQ(SendMessageW(Item(IDC_FS_SEEK), TBM_GETRANGEMAX, 0, 0), 900);
    EXPECT_EQ(bar->GetSeekPos(), 0);
    bar->UpdatePosition(450);
    EXPECT_EQ(bar->GetSeekPos(), 450);

    // The steps run in order on one bar and build on each other. Pausing keeps position 450,
    // stopping sets it to 0, and the second pause is only a test because the step before it
    // stopped the video.
    struct Step {
        const char* name;
        int nState;
        bool bPlayChecked;
        bool bStopEnabled;
        int nSeekPos;
    } steps[] = {
        {"paused", PV_PLAY_PAUSED, false, true, 450},
        {"stopped", PV_PLAY_STOPPED, false, false, 0},
        {"paused while stopped keeps stop disabled", PV_PLAY_PAUSED, false, false, 0},
        {"playing", PV_PLAY_PLAYING, true, true, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.nState == PV_PLAY_PAUSED) dlg->Pause();
        if (s.nState == PV_PLAY_STOPPED) dlg->Stop();
        if (s.nState == PV_PLAY_PLAYING) dlg->Play();
        // The bar is given the state the preview window reports, not the one the step asked for,
        // since the two can differ when a pause is requested while stopped.
        bar->UpdatePlayState(dlg->GetPlayState());
        EXPECT_EQ(Checked(IDC_FS_PLAY), s.bPlayChecked);
        EXPECT_EQ(Enabled(IDC_FS_STOP), s.bStopEnabled);
        EXPECT_EQ(bar->GetSeekPos(), s.nSeekPos);
    }
}

TEST_F(BarFixture, AHiddenSeekSliderForgetsTheLengthItHadAndSeeksNothing) {
    Load(L"C:\\media\\clip.avi");  // 60 seconds
    OpenBar();
    // 125 tenths are 12.5 seconds, shown as 12. The same position is sent again after the slider
    // is hidden, so that only the length part of the text can differ.
    bar->UpdatePosition(125);
    EXPECT_EQ(Text(IDC_FS_TIME), L"00:00:12 / 00:01:00");
    // A thumbnail, or a video without a length, loaded while the bar is open.
    bar->HideSeekSlider();
    EXPECT_EQ(Text(IDC_FS_TIME), L"");
    bar->UpdatePosition(125);
    EXPECT_EQ(Text(IDC_FS_TIME), L"00:00:12 / 00:00:00") << "the old length does not come back";
    engine->ClearLog();
    // Imitates the end of a drag reported by the hidden slider. The bar must check for a seekable
    // length itself, as the message arrives whether or not the slider is visible.
    SendMessageW(bar->m_hWnd, WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(Item(IDC_FS_SEEK)));
    EXPECT_EQ(EngineCalls(L"SetCurrentFrame("), std::vector<std::wstring>{});
}

namespace {

// The child's rectangle in the parent's client coordinates. A RECT is laid out as two POINTs,
// which is why a count of 2 converts both corners; the null source window stands for the screen.
RECT RectIn(HWND hParent, HWND hChild) {
    RECT rc = {};
    GetWindowRect(hChild, &rc);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Right and bottom edges are exclusive, so controls that merely touch do not overlap, and an empty
// rectangle overlaps nothing.
bool Overlap(const RECT& a, const RECT& b) {
    RECT rc;
    return IntersectRect(&rc, &a, &b) != FALSE;
}

}  // namespace

TEST_F(BarFixture, APhotoLosesTheSeekRowAndClosesUpItsButtonsAndAVideoGetsTheLayoutBack) {
    // The order matters below: the previous button comes first, and video[0] is used as its
    // rectangle.
    const int layout[] = {IDC_FS_PREVIOUS, IDC_FS_NEXT, IDC_FS_EXIT, IDC_FS_TIME, IDC_FS_FILENAME, IDC_COUNTER};
    auto rects = [&] {
        std::vector<RECT> all;
        for (int nID : layout) all.push_back(RectIn(bar->m_hWnd, Item(nID)));
        return all;
    };
    auto same = [](const std::vector<RECT>& a, const std::vector<RECT>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!EqualRect(&a[i], &b[i])) return false;
        return a.size() == b.size();
    };
    Load(L"C:\\media\\clip.avi");
    OpenBar();
    // Taken before any photo is loaded: this is the reference both for the gap between buttons and
    // for the layout that has to return at the end.
    const std::vector<RECT> video = rects();
    RECT rcVideoBar;
    GetWindowRect(bar->m_hWnd, &rcVideoBar);
    const RECT rcPlay = RectIn(bar->m_hWnd, Item(IDC_FS_PLAY));
    const RECT rcSeek = RectIn(bar->m_hWnd, Item(IDC_FS_SEEK));

    // A photo loaded while the bar is open, then one that opens the bar.
    Load(L"C:\\media\\Holiday.JPG");
    bar->ShowLoadedFile(dlg->State());
    const std::vector<RECT> switched = rects();
    RECT rcPhotoBar, rcClient;
    GetWindowRect(bar->m_hWnd, &rcPhotoBar);
    GetClientRect(bar->m_hWnd, &rcClient);
    EXPECT_EQ(rcPhotoBar.bottom, rcVideoBar.bottom) << "the bar keeps its bottom edge";
    // The bar gets shorter by exactly the distance between the seek row and the button row. With
    // the bottom edge fixed, that means its top edge moves down.
    EXPECT_EQ(rcPhotoBar.bottom - rcPhotoBar.top, rcVideoBar.bottom - rcVideoBar.top - (rcPlay.top - rcSeek.top));
    const RECT rcPrev = RectIn(bar->m_hWnd, Item(IDC_FS_PREVIOUS));
    const RECT rcNext = RectIn(bar->m_hWnd, Item(IDC_FS_NEXT));
    const RECT rcExit = RectIn(bar->m_hWnd, Item(IDC_FS_EXIT));
    EXPECT_EQ(rcPrev.top, rcSeek.top) << "the buttons take the seek row's place";
    EXPECT_EQ(rcNext.top, rcPrev.top);
    EXPECT_EQ(rcExit.top, rcPrev.top);
    // With a video, play stands directly after previous. Play is hidden for a photo, so next must
    // move up to it and keep the gap that play had.
    EXPECT_EQ(rcNext.left - rcPrev.right, rcPlay.left - video[0].right) << "next follows previous at the usual gap";
    for (int nID : layout) {
        SCOPED_TRACE(nID);
        const RECT rc = RectIn(bar->m_hWnd, Item(nID));
        if (IsRectEmpty(&rc)) continue;  // the empty time text
        RECT rcInside;
        IntersectRect(&rcInside, &rc, &rcClient);
        EXPECT_TRUE(EqualRect(&rcInside, &rc)) << "inside the bar";
        for (int nOther : layout) {
            if (nOther != nID) {
                EXPECT_FALSE(Overlap(rc, RectIn(bar->m_hWnd, Item(nOther)))) << nOther;
            }
        }
    }
    // Switching an open bar to a photo and opening a bar on one are two ways into the same layout,
    // and both must end with equal rectangles.
    OpenBar();
    EXPECT_TRUE(same(rects(), switched)) << "a bar opened for the photo looks the same";

    Load(L"C:\\media\\clip.avi");
    // Compared with the rectangles from before the photo, so an offset that was applied twice or
    // only partly undone would be seen.
    bar->ShowLoadedFile(dlg->State());
    EXPECT_TRUE(same(rects(), video)) << "the video's layout comes back";
    RECT rcBack;
    GetWindowRect(bar->m_hWnd, &rcBack);
    EXPECT_EQ(rcBack.bottom - rcBack.top, rcVideoBar.bottom - rcVideoBar.top);
}

TEST_F(BarFixture, HidesAtTheFourthTickWithoutMovementAndNeverWhileTheMouseIsOver) {
    Load(L"C:\\media\\clip.avi");
    OpenBar();
    // The ticks come from the test: the real timer would add its own.
    ASSERT_TRUE(KillTimer(bar->m_hWnd, 100));
    // A sent WM_TIMER runs the bar's handler before the call returns, so the test counts exact
    // ticks without waiting for the clock.
    auto tick = [&](UINT_PTR nID = 100) { SendMessageW(bar->m_hWnd, WM_TIMER, nID, 0); };

    for (int i = 1; i <= 3; ++i) {
        tick();
        EXPECT_TRUE(IsWindowVisible(bar->m_hWnd)) << "tick " << i;
    }
    // Sent between the third and the fourth tick on purpose: if a foreign timer id counted, the
    // bar would already be hidden at the next check.
    tick(7);  // another timer counts nothing
    EXPECT_TRUE(IsWindowVisible(bar->m_hWnd));
    tick();
    EXPECT_FALSE(IsWindowVisible(bar->m_hWnd)) << "hidden at the fourth tick";

    // The preview window's reveal: the countdown starts again.
    bar->SetMouseOver(FALSE);
    bar->SetIdleTime(0);
    ShowWindow(bar->m_hWnd, SW_SHOWNA);
    // Two ticks bring the idle time to 2 before the mouse moves. If the move did not restart it,
    // the bar would later hide after two more ticks instead of four.
    tick();
    tick();
    // The mouse moves over the bar itself: it stays however long the mouse then rests.
    SendMessageW(bar->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_TRUE(IsWindowVisible(bar->m_hWnd));
    // Until the preview window clears the flag again; the idle time restarted from zero.
    bar->SetMouseOver(FALSE);
    for (int i = 1; i <= 3; ++i) tick();
    EXPECT_TRUE(IsWindowVisible(bar->m_hWnd));
    tick();
    EXPECT_FALSE(IsWindowVisible(bar->m_hWnd));
}

TEST_F(BarFixture, TheSeekSliderSeeksOnEveryDragMoveAndKeysOnlyAtTheirEnd) {
    Load(L"C:\\media\\clip.avi");  // 60 seconds: the slider spans 0..600
    OpenBar();
    HWND hSeek = Item(IDC_FS_SEEK);
    RECT rcChannel, rcThumb;
    SendMessageW(hSeek, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&rcChannel));
    SendMessageW(hSeek, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
    int nHalfThumb = (rcThumb.right - rcThumb.left) / 2;
    // The thumb's centre travels the channel's length less one thumb length, starting half a thumb
    // from the channel's left end. So position 0 lies at that start, 600 a full nUsable further
    // and 300 halfway.
    int nUsable = rcChannel.right - rcChannel.left - (rcThumb.right - rcThumb.left);
    auto at = [&](int nPos) {
        return MAKELPARAM(rcChannel.left + nHalfThumb + nPos * nUsable / 600, (rcThumb.top + rcThumb.bottom) / 2);
    };
    SendMessageW(hSeek, WM_LBUTTONDOWN, MK_LBUTTON, at(0));
    SendMessageW(hSeek, WM_MOUSEMOVE, MK_LBUTTON, at(300));
    SendMessageW(hSeek, WM_MOUSEMOVE, MK_LBUTTON, at(600));
    SendMessageW(hSeek, WM_LBUTTONUP, 0, at(600));
    // The press, each of the two moves and the release seek once, with the slider position passed
    // on unchanged in tenths of a second.
    EXPECT_EQ(EngineCalls(L"SetCurrentFrame("),
              (std::vector<std::wstring>{L"SetCurrentFrame(0, 1)", L"SetCurrentFrame(300, 1)",
                                         L"SetCurrentFrame(600, 1)", L"SetCurrentFrame(600, 1)",
                                         // the trackbar's own end of track when the capture goes
                                         L"SetCurrentFrame(600, 1)"}));

    engine->ClearLog();
    bar->UpdatePosition(100);
    // From 100, each key press moves the slider by one, to 98. The seek waits for the key's
    // release, so a held key causes one seek and not one for each repeat.
    SendMessageW(hSeek, WM_KEYDOWN, VK_LEFT, 0);
    SendMessageW(hSeek, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(EngineCalls(L"SetCurrentFrame("), std::vector<std::wstring>{}) << "arrow keys alone do not seek";
    SendMessageW(hSeek, WM_KEYUP, VK_LEFT, 0);
    EXPECT_EQ(EngineCalls(L"SetCurrentFrame("), std::vector<std::wstring>{L"SetCurrentFrame(98, 1)"});
}

namespace {

// Long enough that the label has to shorten it, which lets a test tell the tip's full path from
// the label's text.
const wchar_t kLongPath[] =
    L"C:\\media\\a rather long folder name for the holiday pictures\\another long folder of the second week"
    L"\\and a third one for the films\\clip with a long name.avi";

// The tip request the bar's tooltip sends while the cursor is at the screen point pt.
struct TipRequest {
    std::wstring text;
    // True when the bar pointed the request at a text of its own, even an empty one; false when it
    // left the request's buffer in place.
    bool bTextGiven;
};

// The position of the last message taken from the queue is what the bar reads.
void SetMessagePos(HWND hWnd, POINT ptScreen) {
    const UINT kMarker = WM_APP + 77;
    // The cursor has to move before the marker is posted, because a message carries the cursor
    // position from the time it was posted.
    SetCursorPos(ptScreen.x, ptScreen.y);
    PostMessageW(hWnd, kMarker, 0, 0);
    MSG msg;
    // Filtering on the marker leaves other queued messages where they are, so none of them is
    // dispatched or lost here.
    while (PeekMessageW(&msg, hWnd, kMarker, kMarker, PM_REMOVE)) {
    }
}

POINT CentreOf(HWND hWnd) {
    RECT rc;
    GetWindowRect(hWnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// A tooltip is a top-level window owned by the bar, not its child, so the search walks the
// desktop's children and compares owner and class. Class names ignore case. Returns null when the
// bar has no tooltip.
HWND TipsOf(HWND hBar) {
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t szClass[64] = L"";
        GetClassNameW(h, szClass, 64);
        if (GetWindow(h, GW_OWNER) == hBar && lstrcmpiW(szClass, TOOLTIPS_CLASSW) == 0) return h;
    }
    return nullptr;
}

TipRequest AskWide(HWND hBar, HWND hTips, HWND hTool) {
    NMTTDISPINFOW info = {};
    info.hdr = {hTips, reinterpret_cast<UINT_PTR>(hTool), TTN_NEEDTEXTW};
    info.uFlags = TTF_IDISHWND;
    // Pointing the text at the structure's own buffer gives a known starting value; comparing the
    // pointer afterwards shows whether the bar replaced it. The text is copied as soon as the call
    // returns.
    info.lpszText = info.szText;
    SendMessageW(hBar, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return {info.lpszText ? info.lpszText : L"<null>", info.lpszText != info.szText};
}

}  // namespace

TEST_F(BarFixture, TipTextsComeFromTheControlUnderTheCursor) {
    Load(kLongPath);
    OpenBar();
    HWND hTips = TipsOf(bar->m_hWnd);
    ASSERT_NE(hTips, nullptr);
    // Were the whole path to fit the label, the tip case for it would pass even if the bar handed
    // out the label's shortened text.
    ASSERT_NE(Text(IDC_FS_FILENAME), dlg->GetFilePath().GetString()) << "the label must show the path shortened";
    EXPECT_EQ(Text(IDC_FS_FILENAME).substr(Text(IDC_FS_FILENAME).size() - 3), L"...");

    struct Case {
        int nID;
        const wchar_t* pszText;
    } cases[] = {
        {IDC_SNAPSHOT, L"Save 30 frames as JPEG"},
        {IDC_FS_EXIT, L"Exit full screen"},
        {IDC_FS_PREVIOUS, L"Previous"},
        {IDC_FS_NEXT, L"Next"},
        {IDC_FS_PLAY, L"Play/Pause"},
        {IDC_MUTE, L"Mute"},
        {IDC_FS_STOP, L"Stop"},
        {IDC_FS_FILENAME, kLongPath},
        {IDC_FS_SEEK, L""},
        {IDC_FS_VOLUME, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nID);
        SetMessagePos(bar->m_hWnd, CentreOf(Item(c.nID)));
        // The request names some tool; the cursor decides.
        TipRequest tip = AskWide(bar->m_hWnd, hTips, Item(IDC_FS_EXIT));
        // The sliders are answered with an empty text, which still counts as given. This sets them
        // apart from the time text further down, where the request is left alone.
        EXPECT_TRUE(tip.bTextGiven);
        EXPECT_EQ(tip.text, c.pszText);
    }
    EXPECT_EQ(SendMessageW(hTips, TTM_GETMAXTIPWIDTH, 0, 0), 300);
    EXPECT_EQ(SendMessageW(hTips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 32767);

    // The mute tip names what a click would do next, so it turns to Unmute together with the
    // button's check mark.
    bar->ShowMute(TRUE);
    SetMessagePos(bar->m_hWnd, CentreOf(Item(IDC_MUTE)));
    EXPECT_EQ(AskWide(bar->m_hWnd, hTips, Item(IDC_MUTE)).text, L"Unmute");
    EXPECT_TRUE(Checked(IDC_MUTE));

    // Over no listed control (the time text): no text at all.
    SetMessagePos(bar->m_hWnd, CentreOf(Item(IDC_FS_TIME)));
    EXPECT_FALSE(AskWide(bar->m_hWnd, hTips, Item(IDC_FS_EXIT)).bTextGiven);

    // An 8-bit request gets nothing, even over a button.
    SetMessagePos(bar->m_hWnd, CentreOf(Item(IDC_FS_EXIT)));
    NMTTDISPINFOA ansi = {};
    ansi.hdr = {hTips, reinterpret_cast<UINT_PTR>(Item(IDC_FS_EXIT)), TTN_NEEDTEXTA};
    ansi.uFlags = TTF_IDISHWND;
    ansi.lpszText = ansi.szText;
    SendMessageW(bar->m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ansi));
    // Pointer and buffer are both checked, since an answer could come either by replacing the
    // pointer or by writing into the buffer.
    EXPECT_EQ(ansi.lpszText, ansi.szText);
    EXPECT_EQ(ansi.szText[0], '\0');
}

TEST_F(BarFixture, ThePathLabelTakesThePointerSoThatItsTipCanShow) {
    Load(kLongPath);
    OpenBar();
    HWND hTips = TipsOf(bar->m_hWnd);
    ASSERT_NE(hTips, nullptr);
    // The tooltip sees a control's mouse messages only: a plain label would pass them to the bar.
    HWND hLabel = Item(IDC_FS_FILENAME);
    POINT pt = CentreOf(hLabel);
    // A static control without the notify style answers HTTRANSPARENT here, and mouse messages
    // then go to the window beneath. The point is in screen coordinates, as this message requires.
    EXPECT_EQ(SendMessageW(hLabel, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTCLIENT);
    TOOLINFOW ti = {};
    // The size without the structure's last, reserved field, since older common controls refuse
    // the full one. The tool is found by the pair of owner window and id, the id being the label's
    // handle.
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = bar->m_hWnd;
    ti.uId = reinterpret_cast<UINT_PTR>(hLabel);
    EXPECT_TRUE(SendMessageW(hTips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) << "the label is a tool";
}

TEST_F(BarFixture, HostDestroyingThePreviewWindowInsideTheBarsCallLeavesTheBarUntouched) {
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
        // The case before ended with its preview window destroyed, so each later one needs a new
        // one.
        if (!dlg) ReopenPreview();
        Load(L"C:\\media\\clip.avi", c.bThumbnail);
        OpenBar();
        HWND hBar = bar->m_hWnd;
        // A bar that went on after the call would show the (freed) preview window's path here.
        bar->SetFileName(L"shown before the click");
        // Set only after loading and opening, so that just the events raised by the click can
        // destroy the window. Clearing dlg guards against a second event and is what the check
        // after the click looks at.
        onEvent = [&](int nEvent, INT_PTR) {
            if (nEvent != c.nEvent || !dlg) return;
            dlg->DestroyWindow();
            CWnd::DeleteWhenIdle(dlg);
            dlg = nullptr;
        };
        Click(c.nButton);
        // The callback refers to this round's case by reference, so it must not stay installed
        // into the next round.
        onEvent = nullptr;
        EXPECT_EQ(dlg, nullptr) << "the host destroyed the preview window";
        EXPECT_TRUE(IsWindow(hBar));
        EXPECT_EQ(Text(IDC_FS_FILENAME), L"shown before the click");
    }
}

// The volume slider always spans its fixed scale, whatever range the mixer's control has.
TEST_F(BarFixture, MuteAndVolumeAsThePanelsMixerHasThem) {
    struct Case {
        const char* name;
        void (*describe)(MixerScript&);
        bool bShown;
        bool bMuteChecked;
        // Expected slider position on the fixed scale 0..65535, rounded to the nearest step. For
        // 700 in 100..5000 that is 600 / 4900 x 65535 = 8024.7, so 8025.
        int nPos;
    } cases[] = {
        {"speakers", [](MixerScript&) {}, true, false, 32768},
        {"muted at start", [](MixerScript& s) { s.dwMute = 1; }, true, true, 32768},
        {"a range of its own",
         [](MixerScript& s) {
             s.dwVolumeMin = 100;
             s.dwVolumeMax = 5000;
             s.dwVolume = 700;
         },
         true, false, 8025},
        {"0..0xFFFFFFFF",
         [](MixerScript& s) {
             s.dwVolumeMax = 0xFFFFFFFF;
             s.dwVolume = 0x80000000;
         },
         true, false, 32768},
        {"INT_MIN..INT_MAX",
         [](MixerScript& s) {
             // As unsigned numbers these bounds run backwards; as signed ones they span
             // everything. The volume 0 lies 2147483648 above the minimum, half of the width,
             // hence 32768.
             s.dwVolumeMin = 0x80000000;
             s.dwVolumeMax = 0x7FFFFFFF;
             s.dwVolume = 0;
         },
         true, false, 32768},
        {"65535..0",
         [](MixerScript& s) {
             // Reversed bounds are expected to act as 0..65535, so 700 stays 700; measuring down
             // from 65535 would give 64835.
             s.dwVolumeMin = 65535;
             s.dwVolumeMax = 0;
             s.dwVolume = 700;
         },
         true, false, 700},
        {"0..0", [](MixerScript& s) { s.dwVolumeMax = 0; }, true, false, 0},
        {"0..1",
         [](MixerScript& s) {
             s.dwVolumeMax = 1;
             s.dwVolume = 1;
         },
         true, false, 65535},
        {"1000..1010",
         [](MixerScript& s) {
             s.dwVolumeMin = 1000;
             s.dwVolumeMax = 1010;
             // Exactly the middle of the range: 5 / 10 x 65535 is 32767.5, which rounds up to
             // 32768.
             s.dwVolume = 1005;
         },
         true, false, 32768},
        {"no mute control", [](MixerScript& s) { s.bMuteControl = false; }, false, false, 0},
        {"no device", [](MixerScript& s) { s.nDevs = 0; }, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar goes before the preview window it works with. The mixer is then described before
        // the new window is opened, so that the window meets the new settings from its start.
        bar.reset();
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
        DescribeMixer(c.describe);
        ReopenPreview();
        Load(L"C:\\media\\clip.avi");
        OpenBar();
        EXPECT_EQ(Visible(IDC_MUTE), c.bShown);
        EXPECT_EQ(Visible(IDC_FS_VOLUME), c.bShown);
        EXPECT_EQ(Checked(IDC_MUTE), c.bMuteChecked);
        // Without a mute control or a device both controls are hidden, and a hidden slider's range
        // and position are not checked.
        if (!c.bShown) continue;
        EXPECT_EQ(SendMessageW(Item(IDC_FS_VOLUME), TBM_GETRANGEMIN, 0, 0), 0);
        EXPECT_EQ(SendMessageW(Item(IDC_FS_VOLUME), TBM_GETRANGEMAX, 0, 0), 65535);
        EXPECT_EQ(SendMessageW(Item(IDC_FS_VOLUME), TBM_GETPOS, 0, 0), c.nPos);
    }
}

TEST_F(BarFixture, TheVolumeSliderSetsTheMixerAlongTheControlsRange) {
    struct Case {
        DWORD dwMin, dwMax;
        // Slider position on the scale 0..65535, mapped back onto the control's range with
        // rounding: 32768 in 100..5000 gives 100 + 2450.04, so 2550, and 40000 in 0..1 gives 0.61,
        // so 1. At full width the product of position and range needs more than 32 bits.
        int nPos;
        std::vector<std::wstring> calls;
        DWORD dwStored;
    } cases[] = {
        {0, 65535, 32768, {L"Set(40, 32768)"}, 32768},
        {0, 65535, 65535, {L"Set(40, 65535)"}, 65535},
        {100, 5000, 0, {L"Set(40, 100)"}, 100},
        {100, 5000, 32768, {L"Set(40, 2550)"}, 2550},
        {100, 5000, 65535, {L"Set(40, 5000)"}, 5000},
        {0, 0xFFFFFFFF, 65535, {L"Set(40, 4294967295)"}, 0xFFFFFFFF},
        {0x80000000, 0x7FFFFFFF, 0, {L"Set(40, 2147483648)"}, 0x80000000},
        {0x80000000, 0x7FFFFFFF, 65535, {L"Set(40, 2147483647)"}, 0x7FFFFFFF},
        {65535, 0, 65535, {L"Set(40, 65535)"}, 65535},
        {0, 0, 65535, {L"Set(40, 0)"}, 0},
        {0, 1, 40000, {L"Set(40, 1)"}, 1},
        {1000, 1010, 32768, {L"Set(40, 1005)"}, 1005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dwMin) + ".." + std::to_string(c.dwMax) + " at " + std::to_string(c.nPos));
        bar.reset();
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
        DescribeMixer([&](MixerScript& s) {
            s.dwVolumeMin = c.dwMin;
            s.dwVolumeMax = c.dwMax;
        });
        ReopenPreview();
        Load(L"C:\\media\\clip.avi");
        OpenBar();
        HWND hVolume = Item(IDC_FS_VOLUME);
        // Setting the position by message does not notify the parent, so the scroll message is
        // sent by hand below, with the position also in its high word. Positions from 32768 up
        // would turn negative if that word were read as signed.
        SendMessageW(hVolume, TBM_SETPOS, TRUE, c.nPos);
        // Throws away the calls made while opening, so that the next reading holds only what the
        // scroll message caused.
        NewMixerCalls();
        SendMessageW(bar->m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, c.nPos), reinterpret_cast<LPARAM>(hVolume));
        EXPECT_EQ(NewMixerCalls(), c.calls);
        // Besides the call that was made, the value is read back through the panel's own sound
        // object, to show that the mixer holds it.
        EXPECT_EQ(dlg->GetSound().GetVolume(), c.dwStored);
    }
}
