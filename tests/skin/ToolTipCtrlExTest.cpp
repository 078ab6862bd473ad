// CToolTipCtrlEx under common controls 6: the tool records it sends, one tool per control, and
// the text of that tool.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "CModuleState.h"
#include "ModuleOfCode.h"
#include "SkinTestWindow.h"
#include "skin/CToolTipCtrlEx.h"

namespace {

using Lines = std::vector<std::wstring>;

const int kFirst = 1000;
const int kSecond = 1001;

struct Recorder {
    HWND hParent;
    HWND hFirst;
    HWND hSecond;
    Lines lines;
    std::vector<HINSTANCE> instances;
};

std::wstring Spell(const Recorder& r, HWND hWnd) {
    if (hWnd == r.hParent) return L"<parent>";
    if (hWnd == r.hFirst) return L"<first>";
    if (hWnd == r.hSecond) return L"<second>";
    return hWnd ? L"<other>" : L"0";
}

// NAME(cbSize, uFlags, hwnd, uId, text) of every tool message, as the tooltip receives it.
LRESULT CALLBACK RecordTools(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwRef) {
    const wchar_t* pszName = message == TTM_ADDTOOLW         ? L"TTM_ADDTOOLW"
                             : message == TTM_UPDATETIPTEXTW ? L"TTM_UPDATETIPTEXTW"
                             : message == TTM_GETTOOLINFOW   ? L"TTM_GETTOOLINFOW"
                             : message == TTM_DELTOOLW       ? L"TTM_DELTOOLW"
                                                             : nullptr;
    if (pszName && lParam) {
        auto& r = *reinterpret_cast<Recorder*>(dwRef);
        const TOOLINFOW& ti = *reinterpret_cast<const TOOLINFOW*>(lParam);
        wchar_t szFlags[16];
        wsprintfW(szFlags, L"0x%02X", ti.uFlags);
        std::wstring text = ti.lpszText ? L"\"" + std::wstring(ti.lpszText) + L"\"" : L"NULL";
        r.lines.push_back(std::wstring(pszName) + L"(" + std::to_wstring(ti.cbSize) + L", " + szFlags + L", " +
                          Spell(r, ti.hwnd) + L", " + Spell(r, reinterpret_cast<HWND>(ti.uId)) + L", " + text + L")");
        r.instances.push_back(ti.hinst);
    }
    return DefSubclassProc(hWnd, message, wParam, lParam);
}

// Common controls 6 is the side-by-side assembly that a manifest selects, not the library in the
// system folder (Wine's reports version 5 from both).
bool ImplementedBySideBySideControls(HWND hWnd) {
    HMODULE hModule = ModuleOfAddress(reinterpret_cast<const void*>(GetClassLongPtrW(hWnd, GCLP_WNDPROC)));
    wchar_t szModule[MAX_PATH] = L"";
    wchar_t szSystem[MAX_PATH] = L"";
    if (!hModule || !GetModuleFileNameW(hModule, szModule, MAX_PATH) || !GetSystemDirectoryW(szSystem, MAX_PATH))
        return false;
    std::wstring system = std::wstring(szSystem) + L"\\comctl32.dll";
    return _wcsicmp(PathFindFileNameW(szModule), L"comctl32.dll") == 0 && _wcsicmp(szModule, system.c_str()) != 0;
}

class ToolTipCtrlExTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SKIN_WINDOW(m_dialog);
        m_recorder = {m_dialog.Get(), m_dialog.Button(kFirst), m_dialog.Button(kSecond), {}, {}};
        ASSERT_TRUE(m_toolTip.Create(CWnd::FromHandle(m_dialog.Get()), TTS_ALWAYSTIP | TTS_NOPREFIX));
        ASSERT_TRUE(ImplementedBySideBySideControls(m_toolTip.m_hWnd)) << "the test runs without common controls 6";
        ASSERT_TRUE(SetWindowSubclass(m_toolTip.m_hWnd, &RecordTools, 1, reinterpret_cast<DWORD_PTR>(&m_recorder)));
    }
    void TearDown() override {
        if (m_toolTip.m_hWnd) RemoveWindowSubclass(m_toolTip.m_hWnd, &RecordTools, 1);
    }

    CWnd* Control(int nId) { return CWnd::FromHandle(m_dialog.Button(nId)); }
    std::wstring TextOf(int nId) {
        wchar_t szText[80] = L"";
        TOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = m_dialog.Get();
        ti.uId = reinterpret_cast<UINT_PTR>(m_dialog.Button(nId));
        ti.lpszText = szText;
        if (!SendMessageW(m_toolTip.m_hWnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) return L"<no tool>";
        return szText;
    }

    SkinTestWindow m_dialog{kFirst, kSecond};
    CToolTipCtrlEx m_toolTip;
    Recorder m_recorder;
};

}  // namespace

TEST_F(ToolTipCtrlExTest, AControlIsRegisteredOnceAndKeepsTheLastText) {
    EXPECT_NE(m_toolTip.AddControlTool(Control(kFirst), L"First"), 0);
    EXPECT_NE(m_toolTip.AddControlTool(Control(kFirst), L"Second"), 0);
    EXPECT_NE(m_toolTip.AddControlTool(Control(kSecond), L"Other"), 0);
    EXPECT_EQ(m_recorder.lines, Lines({
                                    L"TTM_GETTOOLINFOW(48, 0x11, <parent>, <first>, NULL)",
                                    L"TTM_ADDTOOLW(48, 0x11, <parent>, <first>, \"First\")",
                                    L"TTM_GETTOOLINFOW(48, 0x11, <parent>, <first>, NULL)",
                                    L"TTM_UPDATETIPTEXTW(48, 0x11, <parent>, <first>, \"Second\")",
                                    L"TTM_GETTOOLINFOW(48, 0x11, <parent>, <second>, NULL)",
                                    L"TTM_ADDTOOLW(48, 0x11, <parent>, <second>, \"Other\")",
                                }));
    for (HINSTANCE hInstance : m_recorder.instances) EXPECT_EQ(hInstance, AfxGetInstanceHandle());
    EXPECT_EQ(m_toolTip.GetToolCount(), 2);
    EXPECT_EQ(TextOf(kFirst), L"Second");
    EXPECT_EQ(TextOf(kSecond), L"Other");
}

TEST_F(ToolTipCtrlExTest, UpdateChangesTheTextOfTheExistingToolOnly) {
    m_toolTip.AddControlTool(Control(kFirst), L"0:00 / 1:30");
    m_recorder.lines.clear();
    m_toolTip.UpdateControlTipText(Control(kFirst), L"0:10 / 1:30");
    m_toolTip.UpdateControlTipText(Control(kSecond), L"never registered");
    EXPECT_EQ(m_recorder.lines, Lines({
                                    L"TTM_UPDATETIPTEXTW(48, 0x11, <parent>, <first>, \"0:10 / 1:30\")",
                                    L"TTM_UPDATETIPTEXTW(48, 0x11, <parent>, <second>, \"never registered\")",
                                }));
    EXPECT_EQ(TextOf(kFirst), L"0:10 / 1:30");
    EXPECT_EQ(TextOf(kSecond), L"<no tool>");
    EXPECT_EQ(m_toolTip.GetToolCount(), 1);
}

TEST_F(ToolTipCtrlExTest, ANullControlReturnsZeroAndSendsNothing) {
    m_toolTip.AddControlTool(Control(kFirst), L"Close");
    m_recorder.lines.clear();
    EXPECT_EQ(m_toolTip.AddControlTool(nullptr, L"Nothing"), 0);
    EXPECT_EQ(m_toolTip.UpdateControlTipText(nullptr, L"Nothing"), 0);
    EXPECT_EQ(m_recorder.lines, Lines());
    EXPECT_EQ(m_toolTip.GetToolCount(), 1);
    EXPECT_EQ(TextOf(kFirst), L"Close");
}

TEST_F(ToolTipCtrlExTest, TheTooltipKeepsItsOwnCopyOfATemporaryText) {
    std::wstring text = L"Volume: 40%";
    m_toolTip.AddControlTool(Control(kFirst), text.c_str());
    text.assign(text.size(), L'#');
    EXPECT_EQ(TextOf(kFirst), L"Volume: 40%");
}
