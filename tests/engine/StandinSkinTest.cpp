// The working stand-in skin library, called as the skin binding calls it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProcAddress.h"
#include "ScopedLibrary.h"
#include "skin/HookWndProtocol.h"
#include "TempFolder.h"
#include "TestWindow.h"

namespace {

std::wstring Text(HWND hWnd) {
    wchar_t sz[64] = L"";
    GetWindowTextW(hWnd, sz, 64);
    return sz;
}

class StandinSkinTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_WINDOW(m_dialog);
        m_hButton = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, m_dialog.Get(),
                                    reinterpret_cast<HMENU>(1006), GetModuleHandleW(nullptr), nullptr);
        m_skin.Reset(ScopedLibrary::LoadBesideModule(L"HookWndU.DLL"));
        ASSERT_NE(m_skin.Get(), nullptr) << "stand-in skin library not staged beside the test";
        ASSERT_TRUE(fw::ResolveProc(m_skin.Get(), "CallHookWnd", m_pfnCall));
        m_strSkinFile = m_folder.Path() + L"\\Capture_Preview.bff";
        m_nHook = m_pfnCall(1, 0, 0, 0, 0);
        ASSERT_NE(m_nHook, 0);
        m_pfnCall(0x1000, m_nHook, UINT_PTR(m_dialog.Get()), UINT_PTR("IDD_DIALOG_VIDEOCONTROLS.ini"),
                  UINT_PTR(m_strSkinFile.c_str()));
    }
    void TearDown() override {
        if (m_pfnCall && m_nHook) {
            m_pfnCall(4, m_nHook, 0, 0, 0);
            m_pfnCall(2, m_nHook, 0, 0, 0);
        }
    }
    int Value(const char* pszKey, int nDefault) {
        HKVALUEREQUEST request = {"Definition", pszKey, 0, nDefault, "Def.ini"};
        return m_pfnCall(26, m_nHook, 0, 0, UINT_PTR(&request));
    }
    void WriteDefIni(const char* pszText) {
        std::wstring path = m_folder.Path() + L"\\Def.ini";
        std::ofstream(path.c_str()) << pszText;
        m_folder.Track(path);
    }

    TestWindow m_dialog;
    HWND m_hButton = nullptr;
    TempFolder m_folder;
    ScopedLibrary m_skin;
    PFN_CallHookWnd m_pfnCall = nullptr;
    std::wstring m_strSkinFile;
    int m_nHook = 0;
};

}  // namespace

TEST_F(StandinSkinTest, ButtonShowsTheNamedPicture) {
    const UINT uButtonMessage = RegisterWindowMessageW(L"WM_HKBUTTON_FUNCTION");
    struct Case {
        const char* pszPicture;
        const wchar_t* pszText;
    };
    const Case cases[] = {
        {"Play_Btn.png", L"Play"},      {"Pause_Btn.png", L"Pause"},       {"BestFit_Btn.png", L"Fit"},
        {"ActualSize_Btn.png", L"1:1"}, {"Snapshot_Btn.png", L"Snapshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPicture);
        SendMessageW(m_hButton, uButtonMessage, 5, LPARAM(c.pszPicture));
        EXPECT_EQ(Text(m_hButton), c.pszText);
    }
    SendMessageW(m_hButton, uButtonMessage, 5, 0);  // no name: nothing changes
    EXPECT_EQ(Text(m_hButton), L"Snapshot");
}

TEST_F(StandinSkinTest, ValuesComeFromTheIniBesideTheSkinFile) {
    EXPECT_EQ(Value("BKColour", 0x222222), 0x222222);  // no Def.ini yet
    WriteDefIni("[Definition]\nBKColour=0x112233\nMargin=12\nBroken=blue\n");
    struct Case {
        const char* pszKey;
        int nExpected;
    };
    const Case cases[] = {{"BKColour", 0x112233}, {"Margin", 12}, {"Broken", 7}, {"Missing", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszKey);
        EXPECT_EQ(Value(c.pszKey, 7), c.nExpected);
    }
    EXPECT_EQ(m_pfnCall(26, m_nHook, 0, 0, 0), 0);  // no request
}
