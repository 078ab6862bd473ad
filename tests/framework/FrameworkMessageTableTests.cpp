// The message table's rows as a window receives them, and a window that someone else subclasses
// after us. The windows here have their own logging procedure, so the log shows which procedure
// saw each message and in what order.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "CWnd.h"
#include "MessageTable.h"

namespace {

// Sends messages to a window and compares who logged them, in what order, and what result came
// back. A bound TableWindow tries its table first, then CWnd, and what neither handles reaches
// OriginalProc. Handlers prefix their lines with "table" and the window's procedure with
// "original", so the log shows the path taken. All of them write to this one list, so a test
// clears it before the messages it wants to check. The fixture binds a fresh window for each test.
std::vector<std::string> g_log;

std::string Hex(UINT n) {
    // Enough for "0x", the eight digits a UINT can need and the terminator. Short values are
    // padded to four digits, so WM_NOTIFY gives "0x004E".
    char sz[16];
    wsprintfA(sz, "0x%04X", n);
    return sz;
}

// Properties of ours still on a window, named "QVFw." and something.
BOOL CALLBACK CountOurProperty(HWND, LPWSTR pszName, HANDLE, ULONG_PTR pCount) {
    // A property's name may arrive as an atom, a small number in place of a pointer. That test
    // must come first, because wcsncmp would read the number as an address. The 5 is the length of
    // the prefix.
    if (!IS_INTRESOURCE(pszName) && wcsncmp(pszName, L"QVFw.", 5) == 0) ++*reinterpret_cast<int*>(pCount);
    return TRUE;
}

// The window's own procedure: logs and answers 7 for messages of the application range and
// WM_SYSCOMMAND, so that default processing shows in the log and in the result.
LRESULT CALLBACK OriginalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets, so the count shows whether our
        // properties were removed before the message was passed on to this procedure.
        int nProps = 0;
        ::EnumPropsExW(hWnd, &CountOurProperty, reinterpret_cast<LPARAM>(&nProps));
        g_log.push_back("original WM_NCDESTROY, our properties left " + std::to_string(nProps));
    }
    if (message == WM_DESTROY) g_log.push_back("original WM_DESTROY");
    // The 7 differs from the results the table's handlers give (0, 5, 6 and 42), so the result
    // alone tells whether the message ended here.
    if (message >= WM_APP || message == WM_SYSCOMMAND || message == WM_COMMAND || message == WM_NOTIFY) {
        g_log.push_back("original " + Hex(message));
        return 7;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateLoggedWindow() {
    // The class is registered once, on the first call, and the atom kept for later calls. If
    // registration fails the atom stays 0, this function returns null and SetUp stops the test.
    static ATOM atom = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &OriginalProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QVFrameworkLogged";
        return ::RegisterClassW(&wc);
    }();
    return atom ? ::CreateWindowW(L"QVFrameworkLogged", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr)
                : nullptr;
}

// The messages lie in the application range, so one that no row handles is logged by OriginalProc
// instead of vanishing in DefWindowProcW.
const UINT kSignedPoint = WM_APP + 1;
const UINT kUnsignedPoint = WM_APP + 2;
const UINT kKey = WM_APP + 3;
const UINT kWheel = WM_APP + 4;
const UINT kAfterDefault = WM_APP + 5;
const UINT kUnhandled = WM_APP + 6;
const UINT kPlain = WM_APP + 7;
const UINT kEdit = 10;
const UINT kAccelerated = 11;
const UINT kListFirst = 20, kListLast = 29;

class TableWindow : public CWnd {
protected:
    BOOL OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) override;

private:
    static const fw::MessageRow<TableWindow> kMessages[];
    void OnSignedPoint(POINT pt) { Log("signed point " + std::to_string(pt.x) + "," + std::to_string(pt.y)); }
    void OnUnsignedPoint(POINT pt) { Log("unsigned point " + std::to_string(pt.x) + "," + std::to_string(pt.y)); }
    void OnKey(UINT nKey) { Log("key " + std::to_string(nKey)); }
    void OnWheel(UINT nKeys, short nDelta) { Log("wheel " + std::to_string(nKeys) + "," + std::to_string(nDelta)); }
    LRESULT OnAfterDefault(WPARAM, LPARAM) {
        Log("after default");
        return 42;
    }
    void OnPlain() { Log("plain"); }
    void OnEditChange() { Log("edit change"); }
    void OnEditClick() { Log("edit click"); }
    void OnAccelerated(UINT nCode) { Log("command code " + std::to_string(nCode)); }
    void OnSysClose() { Log("close"); }
    LRESULT OnToolTipText(NMHDR* pHeader) {
        Log("tooltip request from " + Hex(static_cast<UINT>(pHeader->idFrom)));
        return 5;
    }
    LRESULT OnListClick(WPARAM wParam, LPARAM) {
        Log("list click " + std::to_string(wParam));
        return 6;
    }
    static void Log(const std::string& line) { g_log.push_back("table " + line); }
};

// Control kEdit has two rows: one for EN_CHANGE and one without a code, which answers clicks only,
// so EN_KILLFOCUS goes on to the original procedure. The DefaultFirst row runs the original
// procedure before its handler, and the handler's 42 replaces the 7 from there. Handlers that
// return nothing give the sender 0.
const fw::MessageRow<TableWindow> TableWindow::kMessages[] = {
    fw::OnPoint(kSignedPoint, fw::Coords::Signed, &TableWindow::OnSignedPoint),
    fw::OnPoint(kUnsignedPoint, fw::Coords::Unsigned, &TableWindow::OnUnsignedPoint),
    fw::OnKey(kKey, &TableWindow::OnKey),
    fw::OnWheel(kWheel, &TableWindow::OnWheel),
    fw::OnMessage(kAfterDefault, &TableWindow::OnAfterDefault).DefaultFirst(),
    fw::OnMessage(kPlain, &TableWindow::OnPlain),
    fw::OnCommand(kEdit, EN_CHANGE, &TableWindow::OnEditChange),
    fw::OnCommand(kEdit, &TableWindow::OnEditClick),
    fw::OnCommandAnyCode(kAccelerated, &TableWindow::OnAccelerated),
    fw::OnSysCommand(SC_CLOSE, &TableWindow::OnSysClose),
    fw::OnNotifyAnyId(TTN_GETDISPINFOW, &TableWindow::OnToolTipText),
    fw::OnNotify(NM_CLICK, kListFirst, kListLast, &TableWindow::OnListClick),
};

BOOL TableWindow::OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) {
    return fw::Dispatch(this, kMessages, m, w, l, r) || CWnd::OnWndMsg(m, w, l, r);
}

// The header lives on this stack frame, which is enough because SendMessageW returns only after
// the message has been handled. Posting it would leave the receiver with a dangling pointer.
LRESULT SendNotify(HWND hWnd, UINT_PTR idFrom, UINT code) {
    NMHDR header = {hWnd, idFrom, code};
    return ::SendMessageW(hWnd, WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(&header));
}

// A logged window bound to a TableWindow.
class FrameworkMessageTable : public ::testing::Test {
protected:
    void SetUp() override {
        hWnd = CreateLoggedWindow();
        ASSERT_NE(hWnd, nullptr);
        ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    }
    void TearDown() override {
        // A test may have destroyed the window itself. Otherwise it is destroyed here, while wnd
        // still exists, since the fixture's members go only after TearDown.
        if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    }
    HWND hWnd = nullptr;
    TableWindow wnd;
};

}  // namespace

TEST_F(FrameworkMessageTable, RowsHandTheirHandlersTheMessagesValues) {
    const std::string original = "original ";
    // Both point cases send the low word 0xFFFB: the signed row reads it as -5 and the unsigned
    // one as 65531. The wheel cases split wParam the same way, with keys in the low word (Ctrl 8
    // plus Shift 4 gives 12) and a signed delta in the high word, so -120 must not arrive as
    // 65416.
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT nResult;
        std::vector<std::string> log;
    } cases[] = {
        {"mouse point left of and above the window",
         kSignedPoint,
         0,
         MAKELPARAM(-5, -70),
         0,
         {"table signed point -5,-70"}},
        {"packed point", kUnsignedPoint, 0, MAKELPARAM(65531, 40000), 0, {"table unsigned point 65531,40000"}},
        {"key", kKey, VK_ESCAPE, 0, 0, {"table key 27"}},
        {"wheel back with Ctrl", kWheel, MAKEWPARAM(MK_CONTROL, -120), 0, 0, {"table wheel 8,-120"}},
        {"wheel forward with Ctrl and Shift",
         kWheel,
         MAKEWPARAM(MK_CONTROL | MK_SHIFT, 240),
         0,
         0,
         {"table wheel 12,240"}},
        {"default first", kAfterDefault, 0, 0, 42, {original + Hex(kAfterDefault), "table after default"}},
        {"no parameters", kPlain, 1, 2, 0, {"table plain"}},
        {"not in the table", kUnhandled, 0, 0, 7, {original + Hex(kUnhandled)}},
        {"edit change", WM_COMMAND, MAKEWPARAM(kEdit, EN_CHANGE), 0, 0, {"table edit change"}},
        {"click on the same control", WM_COMMAND, MAKEWPARAM(kEdit, BN_CLICKED), 0, 0, {"table edit click"}},
        {"another code of that control", WM_COMMAND, MAKEWPARAM(kEdit, EN_KILLFOCUS), 0, 7, {original + "0x0111"}},
        {"accelerator", WM_COMMAND, MAKEWPARAM(kAccelerated, 1), 0, 0, {"table command code 1"}},
        {"click for any code", WM_COMMAND, MAKEWPARAM(kAccelerated, BN_CLICKED), 0, 0, {"table command code 0"}},
        {"close from the caption", WM_SYSCOMMAND, SC_CLOSE, 0, 0, {"table close"}},
        {"close with the system's own low bits", WM_SYSCOMMAND, SC_CLOSE | 2, 0, 0, {"table close"}},
        {"other system command", WM_SYSCOMMAND, SC_MINIMIZE, 0, 7, {original + "0x0112"}},
    };
    // Windows uses the low four bits of a system command itself, so SC_CLOSE | 2, or 0xF062, must
    // still find the row for 0xF060.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        EXPECT_EQ(::SendMessageW(hWnd, c.message, c.wParam, c.lParam), c.nResult);
        EXPECT_EQ(g_log, c.log);
    }

    // A tooltip asking for its text puts the tool's window handle, above 0xFFFF, into idFrom.
    g_log.clear();
    UINT_PTR idTool = reinterpret_cast<UINT_PTR>(hWnd);
    // Makes sure the handle really does not fit in 16 bits; a smaller value would not test what
    // this case is for.
    ASSERT_GT(idTool, 0xFFFFu);
    EXPECT_EQ(SendNotify(hWnd, idTool, TTN_GETDISPINFOW), 5);
    EXPECT_EQ(SendNotify(hWnd, kListLast, NM_CLICK), 6);
    // The range includes its last id: 29 is answered by the row with 6, while 30 falls through to
    // the original procedure and its 7.
    EXPECT_EQ(SendNotify(hWnd, kListLast + 1, NM_CLICK), 7);
    // The handler cuts idFrom to a UINT before logging it, so the expected text makes the same cut
    // and matches in 64-bit builds too.
    std::vector<std::string> expected = {"table tooltip request from " + Hex(static_cast<UINT>(idTool)),
                                         "table list click " + std::to_string(kListLast), original + "0x004E"};
    EXPECT_EQ(g_log, expected);
}

namespace {
WNDPROC g_pfnBeforeTheirs = nullptr;

// Someone else's subclass, installed after ours, that logs and passes everything on.
LRESULT CALLBACK TheirProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPlain) g_log.push_back("theirs " + Hex(message));
    if (message == WM_DESTROY) g_log.push_back("theirs WM_DESTROY");
    if (message == WM_NCDESTROY) g_log.push_back("theirs WM_NCDESTROY");
    // The saved value has to go through CallWindowProcW, as Windows may hand out a special handle
    // in place of a plain function address.
    return ::CallWindowProcW(g_pfnBeforeTheirs, hWnd, message, wParam, lParam);
}

bool HasProp(HWND hWnd, LPCWSTR pszName) { return ::GetPropW(hWnd, pszName) != nullptr; }
}  // namespace

TEST_F(FrameworkMessageTable, UnbindingUnderSomeoneElsesSubclassKeepsTheirChainUntilTheWindowEnds) {
    // SetWindowLongPtrW returns the procedure it replaces, which TheirProc needs before the next
    // message arrives.
    g_pfnBeforeTheirs =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TheirProc)));

    g_log.clear();
    ::SendMessageW(hWnd, kPlain, 0, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"theirs " + Hex(kPlain), "table plain"}));

    // Ours cannot take its procedure out from under theirs: it stays in the chain and forwards.
    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    EXPECT_EQ(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&TheirProc));
    // Only the link to the object goes now. The other property stays as long as our procedure is
    // in the chain, and the count of 0 at WM_NCDESTROY below shows that it is removed in the end.
    EXPECT_FALSE(HasProp(hWnd, L"QVFw.Object"));
    EXPECT_TRUE(HasProp(hWnd, L"QVFw.Super"));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    g_log.clear();
    ::SendMessageW(hWnd, kPlain, 0, 0);
    // The same message took the table's row before unbinding; now it passes through to the
    // original procedure.
    EXPECT_EQ(g_log, (std::vector<std::string>{"theirs " + Hex(kPlain), "original " + Hex(kPlain)}));

    g_log.clear();
    ASSERT_TRUE(::DestroyWindow(hWnd));
    // Each message still goes through their procedure first and reaches the original one exactly
    // once, although the object in between is no longer bound.
    std::vector<std::string> expected = {
        "theirs WM_DESTROY",
        "original WM_DESTROY",
        "theirs WM_NCDESTROY",
        "original WM_NCDESTROY, our properties left 0",
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}
