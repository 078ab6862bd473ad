// HookWndWC against the recording skin double staged beside this executable: the calls in order,
// one instance at a time, and the button picture request reaching an attached dialog's button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CompanionLibraries.h"
#include "ScopedLibrary.h"
#include "SkinTestWindow.h"
#include "skin/HookWndWC.h"
#include "skin/SkinMessages.h"
#include "skin/SkinPaths.h"
#include "tests/settings/TestFiles.h"
#include "testdoubles/skin/SkinDouble.h"

namespace {

using Lines = std::vector<std::wstring>;

const wchar_t kSkinDll[] = L"HookWndU.DLL";
const int kButton = 1012;

bool SkinLoaded() { return GetModuleHandleW(kSkinDll) != nullptr; }

std::wstring Attach(int nHook, const wchar_t* pszIni, const std::wstring& skinFile) {
    return L"CallHookWnd(0x1000, " + std::to_wstring(nHook) + L", <dialog>, \"" + pszIni + L"\", \"" + skinFile +
           L"\")";
}
std::wstring Code(const wchar_t* pszHex, int nHook) {
    return std::wstring(L"CallHookWnd(") + pszHex + L", " + std::to_wstring(nHook) + L", 0, 0, 0)";
}
const wchar_t kCreate[] = L"CallHookWnd(0x1, 0, 0, 0, 0)";

// Keeps the double loaded (and so its log) while bindings load and free it.
class SkinBindingTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SKIN_WINDOW(m_dialog);
        m_pin = ScopedLibrary::LoadBesideModule(kSkinDll);
        ASSERT_NE(m_pin.Get(), nullptr) << "skin double not staged beside the test executable";
        m_pSkin = std::make_unique<SkinDoubleClient>();
        ASSERT_TRUE(m_pSkin->IsLoaded());
    }

    SkinTestWindow m_dialog{kButton};
    ScopedLibrary m_pin;
    std::unique_ptr<SkinDoubleClient> m_pSkin;
};

}  // namespace

// A button's subclass procedure may be on the stack when its dialog's binding goes: the library
// stays loaded until our library is unloaded, and goes then.
TEST(SkinBindingWithoutPin, ReleaseAndDestructionLeaveTheLibraryLoadedUntilTheRelease) {
    SkinTestWindow dialog;
    REQUIRE_SKIN_WINDOW(dialog);
    {
        HookWndWC hook;
        EXPECT_EQ(hook.Init(dialog.Get(), "IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"), 1);
        EXPECT_TRUE(SkinLoaded());
        hook.Release();
        EXPECT_TRUE(SkinLoaded());
        EXPECT_EQ(hook.Init(dialog.Get(), "IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"), 1);
    }
    EXPECT_TRUE(SkinLoaded());
    CompanionLibraries::ReleaseAll();
    for (int i = 0; i < 500 && SkinLoaded(); ++i) Sleep(10);
    EXPECT_FALSE(SkinLoaded());
}

TEST_F(SkinBindingTest, InitCreatesAndAttachesAndReleaseEndsTheInstance) {
    HookWndWC hook;
    EXPECT_EQ(hook.Init(m_dialog.Get(), "IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"), 1);
    EXPECT_EQ(m_pSkin->Dialog(1), m_dialog.Get());
    EXPECT_EQ(hook.Release(), 0);
    EXPECT_EQ(hook.Release(), 0);
    EXPECT_EQ(m_pSkin->Log(), Lines({kCreate, Attach(1, L"IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"),
                                     Code(L"0x4", 1), Code(L"0x2", 1)}));
    EXPECT_EQ(m_pSkin->LiveInstanceCount(), 0);
}

// The full-screen bar's binding lives on while its window comes and goes.
TEST_F(SkinBindingTest, EachInitEndsThePreviousInstanceFirst) {
    HookWndWC hook;
    Lines expected;
    for (int nInstance = 1; nInstance <= 3; ++nInstance) {
        SkinTestWindow bar;
        hook.Init(bar.Get(), "IDD_FullScreenBar.ini", L"D:\\Bar.bff");
        EXPECT_EQ(m_pSkin->LiveInstanceCount(), 1);
        EXPECT_EQ(m_pSkin->Dialog(nInstance), bar.Get());
        if (nInstance > 1) {
            expected.push_back(Code(L"0x4", nInstance - 1));
            expected.push_back(Code(L"0x2", nInstance - 1));
        }
        expected.push_back(kCreate);
        expected.push_back(Attach(nInstance, L"IDD_FullScreenBar.ini", L"D:\\Bar.bff"));
    }
    EXPECT_EQ(m_pSkin->Log(), expected);
}

TEST_F(SkinBindingTest, DestructionReleasesAndAnUnusedBindingCallsNothing) {
    { HookWndWC unused; }
    EXPECT_EQ(m_pSkin->Log(), Lines());
    {
        HookWndWC hook;
        hook.Init(m_dialog.Get(), "IDD_DIALOG_CROP.ini", L"D:\\Crop.bff");
        m_pSkin->ClearLog();
    }
    EXPECT_EQ(m_pSkin->Log(), Lines({Code(L"0x4", 1), Code(L"0x2", 1)}));
}

TEST_F(SkinBindingTest, ValueAndControlRequestsNeedAnInstance) {
    HookWndWC hook;
    EXPECT_EQ(hook.GetValue("Definition", "BKColour", 0x222222, "Def.ini"), 0);
    EXPECT_EQ(hook.SetControlParam(m_dialog.Button(kButton), -1), 0);
    EXPECT_EQ(hook.Call(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(m_pSkin->Log(), Lines());

    hook.Init(m_dialog.Get(), "IDD_FullScreenBar.ini", L"D:\\Bar.bff");
    m_pSkin->ClearLog();
    m_pSkin->SetValue("Definition", "Scripted", 0x123456);
    EXPECT_EQ(hook.GetValue("Definition", "BKColour", 0x222222, "Def.ini"), 0x222222);
    EXPECT_EQ(hook.GetValue("Definition", "Scripted", 7, "Def.ini"), 0x123456);
    hook.SetControlParam(m_dialog.Button(kButton), -1);
    EXPECT_EQ(m_pSkin->Log(),
              Lines({
                  L"CallHookWnd(0x1A, 1, 0, 0, {\"Definition\", \"BKColour\", 0, 2236962, \"Def.ini\"})",
                  L"CallHookWnd(0x1A, 1, 0, 0, {\"Definition\", \"Scripted\", 0, 7, \"Def.ini\"})",
                  L"CallHookWnd(0x100, 1, 0, <ctrl 1012>, -1)",
              }));
}

TEST_F(SkinBindingTest, AFailedCreationLeavesNoInstanceAndNoLibrary) {
    m_pSkin->SetCreateFails(TRUE);
    {
        HookWndWC hook;
        EXPECT_EQ(hook.Init(m_dialog.Get(), "IDD_DIALOG_PREVIEW.ini", L"D:\\Skins\\Blue.bff"), 0);
        EXPECT_EQ(hook.GetValue("Definition", "BKColour", 0x222222, "Def.ini"), 0);
        EXPECT_EQ(hook.SetControlParam(m_dialog.Button(kButton), -1), 0);
        EXPECT_EQ(hook.Release(), 0);
    }
    EXPECT_EQ(m_pSkin->Log(), Lines({kCreate}));
}

TEST_F(SkinBindingTest, AttachSkinHandsTheSlotsChoiceToInit) {
    ASSERT_EQ(SetSkinPaths(L"D:\\Skins\\Blue.bff"), 1);
    HookWndWC zoom;
    AttachSkin(zoom, m_dialog.Get(), "IDD_DIALOG_ZOOM.ini", SkinSlot::Zoom);
    ASSERT_EQ(SetSkinPaths(L""), 1);
    HookWndWC volume;
    AttachSkin(volume, m_dialog.Get(), "IDD_DIALOG_VOLUMN.ini", SkinSlot::Volume);
    // Nothing named Capture_Preview.bff lies beside this executable.
    EXPECT_EQ(m_pSkin->Log(),
              Lines({kCreate, Attach(1, L"IDD_DIALOG_ZOOM.ini", L"D:\\Skins\\Blue.bff"), kCreate,
                     Attach(2, L"IDD_DIALOG_VOLUMN.ini", testfiles::ExeFolder() + L"\\Capture_PreviewDe.bff")}));
}

TEST_F(SkinBindingTest, ButtonPicturesReachTheButtonsOfAnAttachedDialogOnly) {
    RegisterSkinMessages();
    HookWndWC hook;
    SetButtonPicture(m_dialog.Button(kButton), "Pause_Btn.png");
    hook.Init(m_dialog.Get(), "IDD_DIALOG_VIDEOCONTROLS.ini", L"D:\\Skins\\Blue.bff");
    SetButtonPicture(m_dialog.Button(kButton), "Play_Btn.png");
    SetButtonPicture(m_dialog.Button(kButton), "BestFit_Btn.png");
    hook.Release();
    SetButtonPicture(m_dialog.Button(kButton), "ActualSize_Btn.png");
    EXPECT_EQ(m_pSkin->ButtonLog(), Lines({L"Button(1012, \"Play_Btn.png\")", L"Button(1012, \"BestFit_Btn.png\")"}));
}
