// CLBtnSliderCtrl on real trackbars: the point-to-position rule against the geometry the trackbar
// reports, the scroll notifications of press, drag and release, and the hand cursor. Losing the
// mouse capture is not a mouse message: the trackbar's own handling of it reports an end of track
// with a zero position word, after the slider's own end of scroll.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "MessagePump.h"
#include "panels/CLBtnSliderCtrl.h"

namespace {

struct Notification {
    UINT message;
    int nCode;
    int nPos;
    int nPosSeen;  // TBM_GETPOS while the parent handles the notification
    bool operator==(const Notification& o) const {
        return message == o.message && nCode == o.nCode && nPos == o.nPos && nPosSeen == o.nPosSeen;
    }
};

std::ostream& operator<<(std::ostream& os, const Notification& n) {
    return os << (n.message == WM_HSCROLL   ? "WM_HSCROLL("
                  : n.message == WM_VSCROLL ? "WM_VSCROLL("
                                            : "other(")
              << n.nCode << ", " << n.nPos << ", seen " << n.nPosSeen << ")";
}

using Notifications = std::vector<Notification>;

// The parent of the slider: records the scroll notifications it receives from its slider.
LRESULT CALLBACK ParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* log = reinterpret_cast<Notifications*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (log && (message == WM_HSCROLL || message == WM_VSCROLL) && lParam) {
        int nSeen = static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), TBM_GETPOS, 0, 0));
        log->push_back({message, LOWORD(wParam), static_cast<short>(HIWORD(wParam)), nSeen});
        return 0;
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateParent() {
    static ATOM atom = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = L"QVSliderTestParent";
        return RegisterClassW(&wc);
    }();
    if (!atom) return nullptr;
    return CreateWindowExW(0, L"QVSliderTestParent", L"slider parent", WS_POPUP | WS_VISIBLE, 50, 50, 600, 400, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

enum class Measure { Usable, Channel };

const DWORD kOrientations[] = {TBS_HORZ, TBS_VERT};

const char* NameOf(DWORD dwOrientation) { return dwOrientation == TBS_VERT ? "vertical" : "horizontal"; }

class SliderTest : public testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
        m_hParent = CreateParent();
        if (!m_hParent) GTEST_SKIP() << "no window could be created (no display?), error " << GetLastError();
        SetWindowLongPtrW(m_hParent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_log));
    }
    void TearDown() override {
        DestroySlider();
        if (m_hParent) DestroyWindow(m_hParent);
    }

    // A trackbar of the given orientation whose length is adjusted until the distance the thumb's
    // centre travels (or the channel's length) is exactly nPixels. Replaces the previous one.
    void MakeSlider(DWORD dwOrientation, int nMin, int nMax, int nPixels, Measure what = Measure::Usable) {
        DestroySlider();
        m_log.clear();
        m_bVertical = dwOrientation == TBS_VERT;
        HWND hSlider = CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE | TBS_NOTICKS | dwOrientation, 10,
                                       10, m_bVertical ? 30 : 200, m_bVertical ? 200 : 30, m_hParent,
                                       reinterpret_cast<HMENU>(INT_PTR(1040)), GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hSlider, nullptr);
        ASSERT_TRUE(m_slider.SubclassWindow(hSlider));
        m_slider.SetRange(nMin, nMax, TRUE);
        for (int i = 0; i < 4 && Measured(what) != nPixels; ++i) {
            RECT rc;
            GetWindowRect(hSlider, &rc);
            int nLength = (m_bVertical ? rc.bottom - rc.top : rc.right - rc.left) + nPixels - Measured(what);
            SetWindowPos(hSlider, nullptr, 0, 0, m_bVertical ? 30 : nLength, m_bVertical ? nLength : 30,
                         SWP_NOMOVE | SWP_NOZORDER);
        }
        RECT c = Channel(), t, w;
        m_slider.GetThumbRect(&t);
        GetClientRect(hSlider, &w);
        ASSERT_EQ(Measured(what), nPixels)
            << "channel " << c.left << "," << c.top << "," << c.right << "," << c.bottom << " thumb " << t.left << ","
            << t.top << "," << t.right << "," << t.bottom << " client " << w.right << "x" << w.bottom;
    }
    void DestroySlider() {
        HWND hSlider = m_slider.UnsubclassWindow();
        if (hSlider) DestroyWindow(hSlider);
    }

    // The channel along the slider's axis as left..right, whichever way the trackbar reports it.
    RECT Channel() const {
        RECT rc;
        m_slider.GetChannelRect(&rc);
        if (m_bVertical && rc.bottom - rc.top > rc.right - rc.left) return {rc.top, rc.left, rc.bottom, rc.right};
        return rc;
    }
    int ThumbLength() const {
        RECT rc;
        m_slider.GetThumbRect(&rc);
        return m_bVertical ? rc.bottom - rc.top : rc.right - rc.left;
    }
    int Measured(Measure what) const {
        RECT rc = Channel();
        return rc.right - rc.left - (what == Measure::Usable ? ThumbLength() : 0);
    }
    // The client point whose offset along the slider's axis from the minimum's point is nOffset.
    POINT AtOffset(int nOffset) const {
        int nAlong = Channel().left + ThumbLength() / 2 + nOffset;
        return m_bVertical ? POINT{15, nAlong} : POINT{nAlong, 15};
    }
    void Send(UINT message, int nOffset) {
        POINT pt = AtOffset(nOffset);
        SendMessageW(m_slider.m_hWnd, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    UINT ScrollMessage() const { return m_bVertical ? WM_VSCROLL : WM_HSCROLL; }

    HWND m_hParent = nullptr;
    bool m_bVertical = false;
    CLBtnSliderCtrl m_slider;
    Notifications m_log;
};

}  // namespace

TEST_F(SliderTest, PressMapsThePointAndNotifiesTheClampedPosition) {
    struct Case {
        const char* name;
        int nMin, nMax;
        int nOffset;    // pixels from the minimum's point; the thumb's centre travels 100 pixels
        int nComputed;  // what SetPosFromPoint returns
        int nNotified;  // the position the notification and the control carry
    } cases[] = {
        {"minimum's point", 0, 100, 0, 0, 0},
        {"maximum's point", 0, 100, 100, 100, 100},
        {"middle", 0, 100, 50, 50, 50},
        {"before the channel", 0, 100, -20, -20, 0},
        {"beyond the channel", 0, 100, 130, 130, 100},
        {"a half step up", 0, 50, 1, 1, 1},
        {"one and a half up", 0, 50, 3, 2, 2},
        {"a half step below", 0, 50, -1, -1, 0},
        {"one and a half below", 0, 50, -3, -2, 0},
        {"minimum added after rounding", 10, 60, -1, 9, 10},
        {"minimum added above", 10, 60, 3, 12, 12},
        {"inexact scale at a half", 0, 3, 50, 2, 2},  // 50 x 0.03f lies just under 1.5 before rounding
        {"scale above one", 0, 200, 33, 66, 66},
        {"zero range", 5, 5, 37, 5, 5},
        {"zero range before the channel", 5, 5, -40, 5, 5},
        {"range across zero", -50, 50, 25, -25, -25},
    };
    for (DWORD dwOrientation : kOrientations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(dwOrientation)) + ", " + c.name);
            MakeSlider(dwOrientation, c.nMin, c.nMax, 100);
            EXPECT_EQ(m_slider.SetPosFromPoint(AtOffset(c.nOffset)), c.nComputed);
            EXPECT_EQ(m_slider.GetPos(), c.nNotified);
            m_slider.SetPos(c.nMax);
            Send(WM_LBUTTONDOWN, c.nOffset);
            Send(WM_LBUTTONUP, c.nOffset);
            EXPECT_EQ(m_log, Notifications({{ScrollMessage(), SB_THUMBTRACK, c.nNotified, c.nNotified},
                                            {ScrollMessage(), SB_ENDSCROLL, c.nNotified, c.nNotified},
                                            {ScrollMessage(), TB_ENDTRACK, 0, c.nNotified}}));
        }
    }
}

TEST_F(SliderTest, DragReportsEveryMoveAndReleaseEndsIt) {
    struct Step {
        UINT message;
        int nOffset;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::array<int, 3>> expected;  // (code, position, TBM_GETPOS meanwhile)
        int nFinalPos;
    } cases[] = {
        {"press, two moves, release",
         {{WM_LBUTTONDOWN, 10}, {WM_MOUSEMOVE, 20}, {WM_MOUSEMOVE, -5}, {WM_LBUTTONUP, 30}},
         {{SB_THUMBTRACK, 10, 10},
          {SB_THUMBTRACK, 20, 20},
          {SB_THUMBTRACK, 0, 0},
          {SB_ENDSCROLL, 30, 30},
          {TB_ENDTRACK, 0, 30}},
         30},
        {"moves without a press do nothing", {{WM_MOUSEMOVE, 20}, {WM_MOUSEMOVE, 70}}, {}, 55},
        {"a release without a press still ends a scroll", {{WM_LBUTTONUP, 80}}, {{SB_ENDSCROLL, 80, 80}}, 80},
        {"moves after the release do nothing",
         {{WM_LBUTTONDOWN, 40}, {WM_LBUTTONUP, 45}, {WM_MOUSEMOVE, 90}},
         {{SB_THUMBTRACK, 40, 40}, {SB_ENDSCROLL, 45, 45}, {TB_ENDTRACK, 0, 45}},
         45},
        {"a drag beyond the end, the capture then taken away",
         {{WM_LBUTTONDOWN, 95}, {WM_MOUSEMOVE, 160}},
         {{SB_THUMBTRACK, 95, 95}, {SB_THUMBTRACK, 100, 100}, {TB_ENDTRACK, 0, 100}},
         100},
    };
    for (DWORD dwOrientation : kOrientations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(dwOrientation)) + ", " + c.name);
            MakeSlider(dwOrientation, 0, 100, 100);
            m_slider.SetPos(55);
            for (const Step& step : c.steps) Send(step.message, step.nOffset);
            // The trackbar's own press handling would page towards the point on a timer. Pumped
            // only now: while the slider holds the capture, a pointer moved by another test on
            // the same display would reach it.
            ReleaseCapture();
            PumpMessages(150);
            Notifications expected;
            for (auto [nCode, nPos, nSeen] : c.expected) expected.push_back({ScrollMessage(), nCode, nPos, nSeen});
            EXPECT_EQ(m_log, expected);
            EXPECT_EQ(m_slider.GetPos(), c.nFinalPos);
        }
    }
}

TEST_F(SliderTest, PressCapturesTheMouseUntilTheRelease) {
    MakeSlider(TBS_HORZ, 0, 100, 100);
    Send(WM_LBUTTONDOWN, 10);
    EXPECT_EQ(GetCapture(), m_slider.m_hWnd);
    // Losing the capture does not end the drag: the next move still tracks.
    ReleaseCapture();
    Send(WM_MOUSEMOVE, 20);
    Send(WM_LBUTTONUP, 20);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(m_log, Notifications({{WM_HSCROLL, SB_THUMBTRACK, 10, 10},
                                    {WM_HSCROLL, TB_ENDTRACK, 0, 10},
                                    {WM_HSCROLL, SB_THUMBTRACK, 20, 20},
                                    {WM_HSCROLL, SB_ENDSCROLL, 20, 20}}));
}

TEST_F(SliderTest, KeysKeepTheTrackbarsOwnNotifications) {
    for (DWORD dwOrientation : kOrientations) {
        SCOPED_TRACE(NameOf(dwOrientation));
        MakeSlider(dwOrientation, 0, 100, 100);
        m_slider.SetPos(50);
        SendMessageW(m_slider.m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);
        SendMessageW(m_slider.m_hWnd, WM_KEYUP, VK_RIGHT, 0);
        EXPECT_EQ(m_log, Notifications({{ScrollMessage(), TB_LINEDOWN, 0, 51}, {ScrollMessage(), TB_ENDTRACK, 0, 51}}));
    }
}

namespace {
// WM_SETCURSOR as the system sends it while the mouse is at the client point pt: the message
// position of the thread is that of the last message taken from the queue.
LRESULT SetCursorAt(HWND hSlider, POINT pt) {
    const UINT kMarker = WM_APP + 77;
    ClientToScreen(hSlider, &pt);
    SetCursorPos(pt.x, pt.y);
    PostMessageW(hSlider, kMarker, 0, 0);
    MSG msg;
    while (PeekMessageW(&msg, hSlider, kMarker, kMarker, PM_REMOVE)) {
    }
    SetCursor(nullptr);
    return SendMessageW(hSlider, WM_SETCURSOR, reinterpret_cast<WPARAM>(hSlider), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}
}  // namespace

TEST_F(SliderTest, HandCursorOnlyWhereStepsAreFinerThanFivePixels) {
    struct Case {
        const char* name;
        int nMax;
        bool bPress;
        bool bInside;
        bool bHand;
    } cases[] = {
        {"0..100 on 100 pixels, over the slider", 100, false, true, true},  // about 0.99 pixels a step
        {"0..10 on 100 pixels, over the slider", 10, false, true, false},   // about 9.1 pixels a step
        {"0..19 on 100 pixels, exactly five", 19, false, true, false},
        {"0..20 on 100 pixels, just under five", 20, false, true, true},
        {"0..100, outside without a drag", 100, false, false, false},
        {"0..100, outside while dragging", 100, true, false, true},
        {"0..10, outside while dragging", 10, true, false, false},
    };
    HCURSOR hHand = LoadCursorW(nullptr, IDC_HAND);
    for (DWORD dwOrientation : kOrientations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(dwOrientation)) + ", " + c.name);
            MakeSlider(dwOrientation, 0, c.nMax, 100, Measure::Channel);
            if (c.bPress) Send(WM_LBUTTONDOWN, 0);
            POINT pt = c.bInside ? AtOffset(20) : POINT{-30, -30};
            SetCursorAt(m_slider.m_hWnd, pt);
            EXPECT_EQ(GetCursor() == hHand, c.bHand);
            if (c.bPress) Send(WM_LBUTTONUP, 0);
        }
    }
}
