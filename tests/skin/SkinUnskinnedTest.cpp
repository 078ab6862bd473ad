// Without a skin library beside this executable: every operation gives 0, a library of that
// name in the current folder or on the search path is never loaded, and button requests and the
// registered messages still work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinTestWindow.h"
#include "StagingFolder.h"
#include "skin/HookWndWC.h"
#include "skin/SkinMessages.h"
#include "skin/SkinPaths.h"

namespace {

const wchar_t kSkinDll[] = L"HookWndU.DLL";
const int kButton = 1012;

bool SkinLoaded() { return GetModuleHandleW(kSkinDll) != nullptr; }

// Runs the test with the current folder and the front of the search path in a folder of its
// own that holds a planted HookWndU.DLL (the recording double).
class PlantedSkinFolder {
public:
    PlantedSkinFolder() {
        m_bPlanted = m_folder.CopyFromBin(std::wstring(L"..\\testdoubles\\") + kSkinDll);
        GetCurrentDirectoryW(MAX_PATH, m_szPreviousFolder);
        SetCurrentDirectoryW(m_folder.Path().c_str());
        wchar_t szPath[4096] = L"";
        GetEnvironmentVariableW(L"PATH", szPath, 4096);
        m_previousPath = szPath;
        SetEnvironmentVariableW(L"PATH", (m_folder.Path() + L";" + m_previousPath).c_str());
    }
    ~PlantedSkinFolder() {
        SetEnvironmentVariableW(L"PATH", m_previousPath.c_str());
        SetCurrentDirectoryW(m_szPreviousFolder);
    }
    PlantedSkinFolder(const PlantedSkinFolder&) = delete;
    PlantedSkinFolder& operator=(const PlantedSkinFolder&) = delete;

    bool Planted() const { return m_bPlanted; }

private:
    StagingFolder m_folder;
    std::wstring m_previousPath;
    wchar_t m_szPreviousFolder[MAX_PATH] = L"";
    bool m_bPlanted = false;
};

// Records what a button receives.
struct ReceivedMessage {
    UINT message;
    WPARAM wParam;
    std::string text;
};

WNDPROC g_pfnButtonProc = nullptr;

LRESULT CALLBACK RecordingButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* pReceived = reinterpret_cast<std::vector<ReceivedMessage>*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (pReceived && message >= 0xC000 && message <= 0xFFFF)
        pReceived->push_back({message, wParam, lParam ? reinterpret_cast<const char*>(lParam) : ""});
    return CallWindowProcW(g_pfnButtonProc, hWnd, message, wParam, lParam);
}

}  // namespace

TEST(SkinUnskinned, EveryOperationGivesZeroAndLoadsNothing) {
    SkinTestWindow dialog{kButton};
    REQUIRE_SKIN_WINDOW(dialog);
    HookWndWC hook;
    EXPECT_EQ(hook.Init(dialog.Get(), "IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"), 0);
    AttachSkin(hook, dialog.Get(), "IDD_DIALOG_PREVIEW.ini", SkinSlot::Preview);
    EXPECT_EQ(hook.GetValue("Definition", "BKColour", 0x222222, "Def.ini"), 0);
    EXPECT_EQ(hook.SetControlParam(dialog.Button(kButton), -1), 0);
    EXPECT_EQ(hook.Call(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(hook.Release(), 0);
    EXPECT_FALSE(SkinLoaded());
}

TEST(SkinUnskinned, ALibraryPlantedInTheCurrentFolderOrOnThePathIsNotLoaded) {
    SkinTestWindow dialog;
    REQUIRE_SKIN_WINDOW(dialog);
    PlantedSkinFolder planted;
    ASSERT_TRUE(planted.Planted()) << "the skin double was not built into bin\\testdoubles";
    HookWndWC hook;
    EXPECT_EQ(hook.Init(dialog.Get(), "IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"), 0);
    EXPECT_FALSE(SkinLoaded());
}

TEST(SkinMessages, AreRegisteredByNameAtStartUp) {
    struct Case {
        const UINT& message;
        const wchar_t* pszName;
    } const kCases[] = {
        {WM_HKWND_FUNC, L"WM_HKWND_FUNC"},
        {WM_HKBUTTON_FUNCTION, L"WM_HKBUTTON_FUNCTION"},
        {WM_HKSTATIC_FUNCTION, L"WM_HKSTATIC_FUNCTION"},
        {WM_HKSLIDER_FUNCTION, L"WM_HKSLIDER_FUNCTION"},
        {WM_HKLISTCTRL_FUNCTION, L"WM_HKLISTCTRL_FUNCTION"},
        {WM_HKHEADERCTRL_FUNCTION, L"WM_HKHEADERCTRL_FUNCTION"},
        {WM_HKPROGRESSCTRL_FUNCTION, L"WM_HKPROGRESSCTRL_FUNCTION"},
        {WM_HKCOMBOBOX_FUNCTION, L"WM_HKCOMBOBOX_FUNCTION"},
        {WM_HKEXTRATOOLBAR_FUNCTION, L"WM_HKEXTRATOOLBAR_FUNCTION"},
        {WM_HKALLCTRL_FUNCTION, L"WM_HKALLCTRL_FUNCTION"},
        {WM_HKDRAGOBJCALLBACK, L"WM_HKDRAGOBJCALLBACK"},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.message, 0u);
    RegisterSkinMessages();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszName, c.pszName + wcslen(c.pszName)));
        EXPECT_NE(c.message, 0u);
        EXPECT_EQ(c.message, RegisterWindowMessageW(c.pszName));
    }
}

TEST(SkinMessages, ButtonPictureIsSentSynchronouslyWithWParam5AndTheName) {
    SkinTestWindow dialog{kButton};
    REQUIRE_SKIN_WINDOW(dialog);
    RegisterSkinMessages();
    HWND hButton = dialog.Button(kButton);
    std::vector<ReceivedMessage> received;
    SetWindowLongPtrW(hButton, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
    g_pfnButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingButtonProc)));
    SetButtonPicture(hButton, "Play_Btn.png");
    SetButtonPicture(hButton, "ActualSize_Btn.png");
    SetWindowLongPtrW(hButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnButtonProc));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, WM_HKBUTTON_FUNCTION);
    EXPECT_EQ(received[0].wParam, 5u);
    EXPECT_EQ(received[0].text, "Play_Btn.png");
    EXPECT_EQ(received[1].text, "ActualSize_Btn.png");
}
