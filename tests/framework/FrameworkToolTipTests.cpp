// Tips for a dialog's child controls whose texts the dialog gives on request: a real hover over a
// control reaches the dialog's message table as a request from that control, and the tip shows
// the dialog's text.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "CDialog.h"
#include "HostWindow.h"
#include "MessagePump.h"
#include "MessageTable.h"
#include "TestDialogs.h"

namespace {

struct Request {
    UINT code;
    UINT_PTR nId;
    bool bFromTips;  // sent by the dialog's own tooltip control
    bool operator==(const Request& o) const { return code == o.code && nId == o.nId && bFromTips == o.bFromTips; }
};

std::ostream& operator<<(std::ostream& os, const Request& r) {
    return os << (r.code == TTN_NEEDTEXTW   ? "TTN_NEEDTEXTW("
                  : r.code == TTN_NEEDTEXTA ? "TTN_NEEDTEXTA("
                                            : "other(")
              << r.nId << (r.bFromTips ? ", tips)" : ", elsewhere)");
}

struct TipsSearch {
    HWND hRoot;
    HWND hFound;
};

BOOL CALLBACK CheckForTips(HWND hWnd, LPARAM lParam) {
    auto* s = reinterpret_cast<TipsSearch*>(lParam);
    wchar_t szClass[64] = L"";
    GetClassNameW(hWnd, szClass, 64);
    if (lstrcmpiW(szClass, TOOLTIPS_CLASSW) != 0 || GetWindow(hWnd, GW_OWNER) != s->hRoot) return TRUE;
    s->hFound = hWnd;
    return FALSE;
}

// The dialog's tooltip control: a tooltip window that the dialog's top-level window owns.
HWND FindTips(HWND hDlg) {
    TipsSearch search = {GetAncestor(hDlg, GA_ROOT), nullptr};
    EnumThreadWindows(GetCurrentThreadId(), CheckForTips, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

class TipsDialog : public CDialog {
public:
    TipsDialog() : CDialog(IDD_TEST_CHILD) {}
    std::vector<Request> requests;
    bool bAnsiNotifications = false;

protected:
    BOOL OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) override;

private:
    static const fw::MessageRow<TipsDialog> kMessages[];
    LRESULT OnNeedText(NMHDR* hdr) {
        // Window tools: idFrom is the control's window, the same in both kinds of request.
        UINT_PTR nId = ::GetDlgCtrlID(reinterpret_cast<HWND>(hdr->idFrom));
        requests.push_back({hdr->code, nId, hdr->hwndFrom == FindTips(m_hWnd)});
        if (hdr->code == TTN_NEEDTEXTW) {
            m_strTip = L"Tip of " + std::to_wstring(nId);
            reinterpret_cast<NMTTDISPINFOW*>(hdr)->lpszText = const_cast<wchar_t*>(m_strTip.c_str());
        }
        return 0;
    }
    LRESULT OnNotifyFormat(WPARAM, LPARAM) {
        LRESULT format = bAnsiNotifications ? NFR_ANSI : NFR_UNICODE;
        ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, format);
        return format;
    }
    std::wstring m_strTip;
};

const fw::MessageRow<TipsDialog> TipsDialog::kMessages[] = {
    fw::OnNotifyAnyId(TTN_NEEDTEXTW, &TipsDialog::OnNeedText),
    fw::OnNotifyAnyId(TTN_NEEDTEXTA, &TipsDialog::OnNeedText),
    fw::OnMessage(WM_NOTIFYFORMAT, &TipsDialog::OnNotifyFormat),
};

BOOL TipsDialog::OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) {
    return fw::Dispatch(this, kMessages, m, w, l, r) || CDialog::OnWndMsg(m, w, l, r);
}

// Puts the cursor over the control and lets the tooltip see the mouse there, as a user's hover.
void HoverOver(HWND hControl) {
    RECT rc;
    GetWindowRect(hControl, &rc);
    SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    POINT pt = {(rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2};
    PostMessageW(hControl, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
}

std::wstring TextOfCurrentTip(HWND hTips) {
    wchar_t szText[80] = L"";
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(hTips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti))) return L"<no tool>";
    ti.lpszText = szText;
    SendMessageW(hTips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&ti));
    return szText;
}

class FrameworkToolTips : public testing::Test {
protected:
    void SetUp() override {
        if (!host.Get()) GTEST_SKIP() << "no window could be created (no display?), error " << GetLastError();
        // A tip shows only while the tool is the window under the pointer: away from where other
        // tests on the same display put their windows, and above them.
        SetWindowPos(host.Get(), HWND_TOPMOST, 850, 620, 420, 300, SWP_SHOWWINDOW);
        ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD, CWnd::FromHandle(host.Get())));
    }
    HostWindow host;
    TipsDialog dlg;
};

}  // namespace

TEST_F(FrameworkToolTips, EveryChildIsAToolAndAHoverAsksTheDialogForItsText) {
    ASSERT_TRUE(dlg.EnableToolTips(TRUE));
    HWND hTips = FindTips(dlg.m_hWnd);
    ASSERT_NE(hTips, nullptr);
    int nChildren = 0;
    for (HWND h = GetWindow(dlg.m_hWnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) ++nChildren;
    EXPECT_EQ(SendMessageW(hTips, TTM_GETTOOLCOUNT, 0, 0), nChildren);
    EXPECT_TRUE(GetWindowLongW(hTips, GWL_STYLE) & TTS_ALWAYSTIP);
    SendMessageW(hTips, TTM_SETDELAYTIME, TTDT_INITIAL, 10);

    HoverOver(GetDlgItem(dlg.m_hWnd, IDC_TEST_BUTTON));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(hTips) != FALSE; }));
    ASSERT_FALSE(dlg.requests.empty());
    EXPECT_EQ(dlg.requests.front(), (Request{TTN_NEEDTEXTW, IDC_TEST_BUTTON, true}));
    EXPECT_EQ(TextOfCurrentTip(hTips), L"Tip of " + std::to_wstring(IDC_TEST_BUTTON));
}

TEST_F(FrameworkToolTips, ADialogThatAsksForAnsiNotificationsGetsTheAnsiRequest) {
    dlg.bAnsiNotifications = true;
    ASSERT_TRUE(dlg.EnableToolTips(TRUE));
    HWND hTips = FindTips(dlg.m_hWnd);
    ASSERT_NE(hTips, nullptr);
    SendMessageW(hTips, TTM_SETDELAYTIME, TTDT_INITIAL, 10);
    HoverOver(GetDlgItem(dlg.m_hWnd, IDC_TEST_SLIDER));
    ASSERT_TRUE(PumpUntil([&] { return !dlg.requests.empty(); }));
    EXPECT_EQ(dlg.requests.front(), (Request{TTN_NEEDTEXTA, IDC_TEST_SLIDER, true}));
}

TEST_F(FrameworkToolTips, TheTipsGoWithTheDialogsWindowAndComeBackForTheNext) {
    ASSERT_TRUE(dlg.EnableToolTips(TRUE));
    ASSERT_NE(FindTips(dlg.m_hWnd), nullptr);
    ASSERT_TRUE(dlg.EnableToolTips(TRUE));  // again: still one tooltip, one tool per child
    HWND hTips = FindTips(dlg.m_hWnd);
    int nChildren = 0;
    for (HWND h = GetWindow(dlg.m_hWnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) ++nChildren;
    EXPECT_EQ(SendMessageW(hTips, TTM_GETTOOLCOUNT, 0, 0), nChildren);

    dlg.EnableToolTips(FALSE);
    EXPECT_FALSE(IsWindow(hTips));
    ASSERT_TRUE(dlg.EnableToolTips(TRUE));
    hTips = FindTips(dlg.m_hWnd);
    // A child dialog's tips belong to the host's top-level window, which stays: they end with the
    // dialog's window all the same.
    dlg.DestroyWindow();
    EXPECT_FALSE(IsWindow(hTips));
    ASSERT_TRUE(dlg.Create(IDD_TEST_CHILD, CWnd::FromHandle(host.Get())));
    EXPECT_EQ(FindTips(dlg.m_hWnd), nullptr);
    ASSERT_TRUE(dlg.EnableToolTips(TRUE));
    EXPECT_NE(FindTips(dlg.m_hWnd), nullptr);
}
