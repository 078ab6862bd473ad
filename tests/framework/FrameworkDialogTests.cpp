// Dialogs of the framework: child and modal creation from templates, control binding, the message
// table, anchoring, and lifetime under re-entrant destruction.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CButton.h"
#include "CDialog.h"
#include "CSliderCtrl.h"
#include "HostWindow.h"
#include "MessagePump.h"
#include "MessageTable.h"
#include "TestDialogs.h"

namespace {

// Creates real dialogs from templates under a host window, sends them messages and checks the
// traces they leave. ChildDialog records its handlers' calls as text in events, so a test can
// compare both which handlers ran and in what order. ModalDialog counts its calls instead, and
// Tracked reports its own deletion through a flag. The registered message number below is 0 until
// the first test asks Windows for it, which must happen before that message is sent.
UINT g_wmTestRegistered = 0;

class ChildDialog : public CDialog {
public:
    ChildDialog() : CDialog(IDD_TEST_CHILD) {}
    std::vector<std::string> events;
    CButton m_btn;
    CSliderCtrl m_slider;
    bool bThrowOnCommand = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_BUTTON, m_btn);
        DDX_Control(pDX, IDC_TEST_SLIDER, m_slider);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        events.push_back("init");
        return TRUE;
    }
    BOOL OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) override;

private:
    static const fw::MessageRow<ChildDialog> kMessages[];
    void OnButton() {
        events.push_back("command");
        // The event is recorded before the throw, so a test can still see that the handler ran.
        if (bThrowOnCommand) throw std::runtime_error("handler failure");
    }
    LRESULT OnHScroll(WPARAM w, LPARAM l) {
        // The low word of wParam is the scroll code and lParam the control that sent it. A step to
        // the right from m_slider gives "hscroll:1:slider", as TB_LINEDOWN is 1.
        events.push_back("hscroll:" + std::to_string(LOWORD(w)) +
                         (reinterpret_cast<HWND>(l) == m_slider.m_hWnd ? ":slider" : ""));
        return 0;
    }
    LRESULT OnTimer(WPARAM w, LPARAM) {
        // Stops the timer on its first tick; otherwise it would fire every few milliseconds and
        // could add more "timer:7" entries while messages are pumped.
        KillTimer(w);
        events.push_back("timer:" + std::to_string(w));
        return 0;
    }
    LRESULT OnRegistered(WPARAM w, LPARAM) {
        events.push_back("registered:" + std::to_string(w));
        return 42;
    }
};

// The table is built during static initialization, when g_wmTestRegistered is still 0. The last
// row must therefore look at the variable when a message arrives, not keep the value it had here.
const fw::MessageRow<ChildDialog> ChildDialog::kMessages[] = {
    fw::OnCommand(IDC_TEST_BUTTON, &ChildDialog::OnButton),
    fw::OnMessage(WM_HSCROLL, &ChildDialog::OnHScroll),
    fw::OnMessage(WM_TIMER, &ChildDialog::OnTimer),
    fw::OnRegistered(g_wmTestRegistered, &ChildDialog::OnRegistered),
};

BOOL ChildDialog::OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) {
    // The base class sees a message only when no row handled it; a handled message ends here with
    // its result in r.
    return fw::Dispatch(this, kMessages, m, w, l, r) || CDialog::OnWndMsg(m, w, l, r);
}

// Gives a control's rectangle in the dialog's client coordinates, so that rectangles taken before
// and after a resize can be subtracted. The 2 makes MapWindowPoints convert the RECT as two
// points, its top left and bottom right corners.
RECT ChildRect(HWND hDlg, int nID) {
    RECT rc;
    GetWindowRect(GetDlgItem(hDlg, nID), &rc);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

}  // namespace

TEST(FrameworkDialog, ChildDialogBindsControlsAndDispatchesItsTable) {
    g_wmTestRegistered = RegisterWindowMessageW(L"QV framework test message");
    HostWindow host;
    ChildDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD, CWnd::FromHandle(host.Get())));

    EXPECT_EQ(GetParent(dlg.m_hWnd), host.Get());
    EXPECT_TRUE(GetWindowLongW(dlg.m_hWnd, GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(dlg.m_btn.m_hWnd, GetDlgItem(dlg.m_hWnd, IDC_TEST_BUTTON));
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_slider.m_hWnd), &dlg.m_slider);
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);

    SendMessageW(dlg.m_btn.m_hWnd, BM_CLICK, 0, 0);              // the button notifies its parent
    SendMessageW(dlg.m_slider.m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);  // the trackbar scrolls by a line
    dlg.SetTimer(7, 10);
    // At least four events are due by then: init, command, hscroll and timer. rfind with position
    // 0 tests only the start of the text, so this waits until the newest entry is a timer event.
    EXPECT_TRUE(PumpUntil([&] { return dlg.events.size() >= 4 && dlg.events.back().rfind("timer", 0) == 0; }));
    EXPECT_EQ(SendMessageW(dlg.m_hWnd, g_wmTestRegistered, 3, 0), 42);

    std::vector<std::string> expected = {"init", "command", "hscroll:" + std::to_string(TB_LINEDOWN) + ":slider",
                                         "timer:7", "registered:3"};
    // The trackbar also reports the end of the key's scroll.
    std::vector<std::string> seen;
    for (const auto& e : dlg.events)
        if (e != "hscroll:" + std::to_string(TB_ENDTRACK) + ":slider") seen.push_back(e);
    EXPECT_EQ(seen, expected);
}

TEST(FrameworkDialog, NoExceptionCrossesTheWindowProcedure) {
    HostWindow host;
    ChildDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD, CWnd::FromHandle(host.Get())));
    // The click is sent, not posted, so the handler throws inside SendMessageW. Reaching the next
    // line shows that the exception was stopped on the way out, and the checks show that the
    // handler ran and the window survived.
    dlg.bThrowOnCommand = true;
    SendMessageW(dlg.m_btn.m_hWnd, BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.events.back(), "command");
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
}

TEST(FrameworkDialog, DestroyingTheWindowUnbindsObjectAndControls) {
    HostWindow host;
    ChildDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD, CWnd::FromHandle(host.Get())));
    // Kept in a local because m_hWnd is expected to be null once the window is gone.
    HWND hDlg = dlg.m_hWnd;
    DestroyWindow(host.Get());  // parent first, as Windows does when the host closes
    host.Forget();
    EXPECT_FALSE(IsWindow(hDlg));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_btn.m_hWnd, nullptr);
}

namespace {
class ModalDialog : public CDialog {
public:
    ModalDialog() : CDialog(IDD_TEST_MODAL) {}
    int nInit = 0, nOk = 0;

protected:
    BOOL OnInitDialog() override {
        ++nInit;
        // Posted, so it waits in the queue until the modal loop runs. It stands for a click on OK
        // and lets the dialog close without a user; without it DoModal would keep waiting.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return CDialog::OnInitDialog();
    }
    void OnOK() override {
        ++nOk;
        CDialog::OnOK();
    }
};
}  // namespace

TEST(FrameworkDialog, ModalDialogRunsAndEndsWithItsResult) {
    HostWindow host;
    ModalDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.nInit, 1);
    EXPECT_EQ(dlg.nOk, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(FrameworkDialog, AnchoringTableMovesAndSizesControlsOnResize) {
    HostWindow host;
    ChildDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD, CWnd::FromHandle(host.Get())));
    // The order must match that of cases below, since before[i], ids[i] and cases[i] are used
    // together.
    const int ids[] = {IDC_TEST_FILL, IDC_TEST_CORNER, IDC_TEST_WIDE, IDC_TEST_FIXED, IDC_TEST_BUTTON};
    RECT before[5];
    for (int i = 0; i < 5; ++i) before[i] = ChildRect(dlg.m_hWnd, ids[i]);
    RECT rcWnd;
    GetWindowRect(dlg.m_hWnd, &rcWnd);
    const int dx = 100, dy = 50;
    // The position 0, 0 is ignored because of SWP_NOMOVE. The frame keeps its thickness, so adding
    // dx and dy to the window's size adds the same to its client area.
    SetWindowPos(dlg.m_hWnd, nullptr, 0, 0, rcWnd.right - rcWnd.left + dx, rcWnd.bottom - rcWnd.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER);

    // How far each edge should move from its old place. For IDC_TEST_WIDE that is 0, 50, 100, 50:
    // the left edge stays, top and bottom both drop by 50 so the height is kept, and the width
    // grows by 100.
    struct Case {
        int id;
        int dLeft, dTop, dRight, dBottom;
    } cases[] = {
        {IDC_TEST_FILL, 0, 0, dx, dy},      // all four edges: grows with the window
        {IDC_TEST_CORNER, dx, dy, dx, dy},  // right and bottom: moves with the corner
        {IDC_TEST_WIDE, 0, dy, dx, dy},     // left, right, bottom: stretches along the bottom
        {IDC_TEST_FIXED, 0, 0, 0, 0},       // left and top: stays
        {IDC_TEST_BUTTON, 0, 0, 0, 0},      // not in the table: stays
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].id);
        RECT after = ChildRect(dlg.m_hWnd, cases[i].id);
        EXPECT_EQ(after.left - before[i].left, cases[i].dLeft);
        EXPECT_EQ(after.top - before[i].top, cases[i].dTop);
        EXPECT_EQ(after.right - before[i].right, cases[i].dRight);
        EXPECT_EQ(after.bottom - before[i].bottom, cases[i].dBottom);
    }
}

TEST(FrameworkDialog, DialogWithoutAnchoringTableLeavesItsControls) {
    HostWindow host;
    CDialog dlg(IDD_TEST_PLAIN);
    ASSERT_TRUE(dlg.Create(IDD_TEST_PLAIN, CWnd::FromHandle(host.Get())));
    RECT fill = ChildRect(dlg.m_hWnd, IDC_TEST_FILL), corner = ChildRect(dlg.m_hWnd, IDC_TEST_CORNER);
    SetWindowPos(dlg.m_hWnd, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
    RECT fillAfter = ChildRect(dlg.m_hWnd, IDC_TEST_FILL), cornerAfter = ChildRect(dlg.m_hWnd, IDC_TEST_CORNER);
    EXPECT_TRUE(EqualRect(&fill, &fillAfter));
    EXPECT_TRUE(EqualRect(&corner, &cornerAfter));
}

namespace {
class Tracked : public CDialog {
public:
    explicit Tracked(bool* pDeleted) : CDialog(IDD_TEST_PLAIN), m_pDeleted(pDeleted) {}
    // Writes through the caller's pointer, so the flag must outlive the object.
    ~Tracked() override { *m_pDeleted = true; }
    bool* m_pDeleted;
};
}  // namespace

TEST(FrameworkDialog, DeleteWhenIdleWaitsForTheLastKeepAlive) {
    HostWindow host;
    bool bDeleted = false;
    auto* p = new Tracked(&bDeleted);
    ASSERT_TRUE(p->Create(IDD_TEST_PLAIN, CWnd::FromHandle(host.Get())));
    {
        CWnd::KeepAlive outer(p);
        {
            CWnd::KeepAlive inner(p);
            p->DestroyWindow();
            // Two holds are open when deletion is requested. The end of the inner one must not
            // delete the object, as the outer one still counts; the end of the outer one must.
            CWnd::DeleteWhenIdle(p);
        }
        EXPECT_FALSE(bDeleted);
    }
    EXPECT_TRUE(bDeleted);

    bool bDeletedAtOnce = false;
    auto* q = new Tracked(&bDeletedAtOnce);
    // No hold is open and no window was ever created, so the object is deleted inside this call
    // and q must not be used afterwards.
    CWnd::DeleteWhenIdle(q);
    EXPECT_TRUE(bDeletedAtOnce);
}
