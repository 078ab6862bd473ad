// The recording doubles themselves, as the other areas' tests rely on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProcAddress.h"
#include "ScopedLibrary.h"
#include "skin/HookWndProtocol.h"
#include "TestWindow.h"
#include "engine/EngineProtocol.h"
#include "engine/QVPVViewEngWp.h"
#include "testdoubles/engine/EngineDouble.h"
#include "testdoubles/skin/SkinDouble.h"

namespace {

using Lines = std::vector<std::wstring>;

// The menu argument of a child window carries its control id, hence the cast of nId. The window is
// created visible and belongs to hParent, which destroys it along with itself.
HWND AddChild(HWND hParent, const wchar_t* pszClass, int nId) {
    return CreateWindowExW(0, pszClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, hParent,
                           reinterpret_cast<HMENU>(INT_PTR(nId)), GetModuleHandleW(nullptr), nullptr);
}

// Registering the same string gives the same number throughout the session, so sender and receiver
// agree on the message without sharing a constant.
UINT ButtonMessage() { return RegisterWindowMessageW(L"WM_HKBUTTON_FUNCTION"); }

// A dialog stand-in with buttons 1010 and 1011, a static 1012, and a button 1020 inside a child
// panel (not one of the dialog's own).
class SkinDoubleTest : public testing::Test {
protected:
    // Each step needs the one before it: the controls need the dialog, the entry point needs the
    // loaded library. A failed assertion here keeps the test body from running, so the tests use
    // these members without checking them.
    void SetUp() override {
        REQUIRE_WINDOW(m_dialog);
        m_hButton1 = AddChild(m_dialog.Get(), L"BUTTON", 1010);
        // Window class names ignore case, so this is the same kind of control as the first button.
        m_hButton2 = AddChild(m_dialog.Get(), L"Button", 1011);
        m_hStatic = AddChild(m_dialog.Get(), L"STATIC", 1012);
        HWND hPanel = AddChild(m_dialog.Get(), L"STATIC", 1013);
        m_hNestedButton = AddChild(hPanel, L"BUTTON", 1020);
        m_skin = ScopedLibrary::LoadBesideModule(L"HookWndU.DLL");
        ASSERT_NE(m_skin.Get(), nullptr) << "skin double not staged beside the test executable";
        m_pfnCall = fw::ProcAddress<PFN_CallHookWnd>(m_skin.Get(), "CallHookWnd");
        ASSERT_NE(m_pfnCall, nullptr);
        m_pClient = std::make_unique<SkinDoubleClient>();
    }

    // Arguments travel as plain integers, so the compiler can't check what a code expects; each
    // caller has to cast the right pointer type itself.
    int Call(UINT uCode, UINT_PTR uHook, UINT_PTR p1, UINT_PTR p2, UINT_PTR p3) {
        return m_pfnCall(uCode, uHook, p1, p2, p3);
    }
    // The two strings differ in width: the .ini name is narrow and the .bff path wide. Swapping
    // them would still compile, because both are cast to integers.
    int Attach(int nHook) {
        return Call(0x1000, nHook, UINT_PTR(m_dialog.Get()), UINT_PTR("IDD_DIALOG_ZOOM.ini"),
                    UINT_PTR(L"C:\\Skins\\Blue.bff"));
    }
    // SendMessageW returns only after the button has handled the message, so pszPicture need only
    // live for this call and the log can be read straight afterwards.
    void RequestPicture(HWND hButton, WPARAM wParam, const char* pszPicture) {
        SendMessageW(hButton, ButtonMessage(), wParam, LPARAM(pszPicture));
    }

    // Members are destroyed in reverse order: the client first, then the library, then the dialog
    // with its buttons. Keep this order when adding members.
    TestWindow m_dialog;
    HWND m_hButton1 = nullptr, m_hButton2 = nullptr, m_hStatic = nullptr, m_hNestedButton = nullptr;
    ScopedLibrary m_skin;
    PFN_CallHookWnd m_pfnCall = nullptr;
    std::unique_ptr<SkinDoubleClient> m_pClient;
};

}  // namespace

// The cases form one session on a single instance: code 1 creates it, the middle codes use it, and
// 4 and 2 end it, so their order matters.
TEST_F(SkinDoubleTest, LogsEveryCodeWithTheStringsItPointsTo) {
    HKVALUEREQUEST colour = {"Definition", "BKColour", 0, 0x222222, "Def.ini"};
    HKVALUEREQUEST scripted = {"Definition", "Other", 0, 5, "Def.ini"};
    // This value overrides the one carried in the request: the scripted case returns -7 though its
    // request holds 5, while BKColour, which has no override, returns its own 0x222222.
    m_pClient->SetValue("Definition", "Other", -7);
    struct Case {
        UINT uCode;
        UINT_PTR p1, p2, p3;
        int nExpectedResult;
        const wchar_t* pszExpected;
    };
    // Codes are logged in hexadecimal and request values in decimal: 26 appears as 0x1A, and
    // 0x222222 as 2236962.
    const Case cases[] = {
        {1, 0, 0, 0, 1, L"CallHookWnd(0x1, 0, 0, 0, 0)"},
        {0x1000, UINT_PTR(m_dialog.Get()), UINT_PTR("IDD_DIALOG_PREVIEW.ini"),
         UINT_PTR(L"C:\\Apps\\Capture_Preview.bff"), 1,
         L"CallHookWnd(0x1000, 1, <dialog>, \"IDD_DIALOG_PREVIEW.ini\", \"C:\\Apps\\Capture_Preview.bff\")"},
        {26, 0, 0, UINT_PTR(&colour), 0x222222,
         L"CallHookWnd(0x1A, 1, 0, 0, {\"Definition\", \"BKColour\", 0, 2236962, \"Def.ini\"})"},
        {26, 0, 0, UINT_PTR(&scripted), -7,
         L"CallHookWnd(0x1A, 1, 0, 0, {\"Definition\", \"Other\", 0, 5, \"Def.ini\"})"},
        {0x100, 0, UINT_PTR(m_hStatic), UINT_PTR(-1), 0, L"CallHookWnd(0x100, 1, 0, <ctrl 1012>, -1)"},
        {4, 0, 0, 0, 0, L"CallHookWnd(0x4, 1, 0, 0, 0)"},
        {2, 0, 0, 0, 0, L"CallHookWnd(0x2, 1, 0, 0, 0)"},
    };
    Lines expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszExpected);
        // Creation is called with hook 0, as no instance exists yet; the other cases pass 1, the
        // number that creation returned.
        EXPECT_EQ(Call(c.uCode, c.uCode == 1 ? 0 : 1, c.p1, c.p2, c.p3), c.nExpectedResult);
        expected.push_back(c.pszExpected);
    }
    EXPECT_EQ(m_pClient->Log(), expected);
    EXPECT_EQ(m_pClient->LiveInstanceCount(), 0);
}

TEST_F(SkinDoubleTest, RecordsPictureRequestsToTheDialogsOwnButtonsWhileAttached) {
    int nHook = Call(1, 0, 0, 0, 0);
    ASSERT_EQ(Attach(nHook), 1);
    EXPECT_EQ(m_pClient->Dialog(nHook), m_dialog.Get());
    RequestPicture(m_hButton1, 5, "Play_Btn.png");
    RequestPicture(m_hButton2, 5, "BestFit_Btn.png");
    RequestPicture(m_hButton1, 4, "Ignored.png");      // not the picture request
    RequestPicture(m_hNestedButton, 5, "Nested.png");  // a panel's button: its own dialog attaches it
    RequestPicture(m_hStatic, 5, "Static.png");
    // A null picture name still counts as a request and is logged as NULL.
    RequestPicture(m_hButton2, 5, nullptr);
    EXPECT_EQ(m_pClient->ButtonLog(),
              Lines({L"Button(1010, \"Play_Btn.png\")", L"Button(1011, \"BestFit_Btn.png\")", L"Button(1011, NULL)"}));

    // After these two calls the button's messages must no longer be recorded, and the instance
    // must no longer name a dialog.
    Call(4, nHook, 0, 0, 0);
    Call(2, nHook, 0, 0, 0);
    m_pClient->ClearLog();
    RequestPicture(m_hButton1, 5, "Pause_Btn.png");
    EXPECT_EQ(m_pClient->ButtonLog(), Lines());
    EXPECT_EQ(m_pClient->Dialog(nHook), nullptr);
}

TEST_F(SkinDoubleTest, InstancesCountUpAndCreationCanBeMadeToFail) {
    EXPECT_EQ(Call(1, 0, 0, 0, 0), 1);
    EXPECT_EQ(Call(1, 0, 0, 0, 0), 2);
    EXPECT_EQ(m_pClient->LiveInstanceCount(), 2);
    m_pClient->SetCreateFails(TRUE);
    EXPECT_EQ(Call(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(Attach(0), 0);  // no such instance: nothing attached
    EXPECT_EQ(m_pClient->Dialog(0), nullptr);
    // Reset lifts the creation failure but keeps the instances and their numbering. The failed
    // creation used up no number, so the next one returns 3, with three alive.
    m_pClient->Reset();
    EXPECT_EQ(Call(1, 0, 0, 0, 0), 3);
    EXPECT_EQ(m_pClient->LiveInstanceCount(), 3);
}

TEST_F(SkinDoubleTest, NullArgumentsAreLoggedAndHarmless) {
    int nHook = Call(1, 0, 0, 0, 0);
    m_pClient->ClearLog();
    EXPECT_EQ(Call(0x1000, nHook, 0, 0, 0), 1);
    EXPECT_EQ(Call(26, nHook, 0, 0, 0), 0);
    // With null names no override can match, so the request's own value, 9, comes back.
    HKVALUEREQUEST empty = {nullptr, nullptr, 0, 9, nullptr};
    EXPECT_EQ(Call(26, nHook, 0, 0, UINT_PTR(&empty)), 9);
    EXPECT_EQ(Call(0x100, nHook, 0, 0, 0), 0);
    EXPECT_EQ(m_pClient->Log(),
              Lines({L"CallHookWnd(0x1000, 1, 0, NULL, NULL)", L"CallHookWnd(0x1A, 1, 0, 0, NULL)",
                     L"CallHookWnd(0x1A, 1, 0, 0, {NULL, NULL, 0, 9, NULL})", L"CallHookWnd(0x100, 1, 0, 0, 0)"}));
}

TEST_F(SkinDoubleTest, UnloadingWhileAttachedLeavesNoSubclassBehind) {
    int nHook = Call(1, 0, 0, 0, 0);
    Attach(nHook);
    // The client goes before the library, as in the fixture's own teardown.
    m_pClient.reset();
    m_skin.Reset();
    // The request below proves something only once the DLL is really unmapped, so a leftover
    // reference ends the test here.
    ASSERT_EQ(GetModuleHandleW(L"HookWndU.DLL"), nullptr);
    RequestPicture(m_hButton1, 5, "Play_Btn.png");  // would crash inside unmapped code
    EXPECT_TRUE(IsWindow(m_hButton1));
}

// The engine double, called directly where the binding never would.
class EngineDoubleTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_WINDOW(m_parent);
        m_engine = ScopedLibrary::LoadBesideModule(L"QVPVViewEngU.dll");
        ASSERT_NE(m_engine.Get(), nullptr) << "engine double not staged beside the test executable";
        m_pClient = std::make_unique<EngineDoubleClient>();
    }

    TestWindow m_parent;
    ScopedLibrary m_engine;
    std::unique_ptr<EngineDoubleClient> m_pClient;
};

TEST_F(EngineDoubleTest, DefaultResults) {
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(m_parent.Get(), 0));
    CString strPath(L"C:\\a.jpg");
    struct Case {
        const char* pszName;
        LONGLONG llResult;
        LONGLONG llExpected;
    };
    // The calls run in the order listed while the array is being filled, before any result is
    // compared. The resolution packs width in the low word and height in the high one: 480 * 65536
    // + 640 = 31457920.
    const Case cases[] = {
        {"LoadFile", binding.LoadFile(strPath), 0},
        {"LoadFileThumbnail", binding.LoadFileThumbnail(strPath), 0},
        {"Play", binding.Play(), 1},
        {"Pause", binding.Pause(), 1},
        {"Stop", binding.Stop(), 1},
        {"GetResolution", binding.GetResolution(), MAKELONG(640, 480)},
        {"GetImageSizePercent", binding.GetImageSizePercent(), 100},
        {"GetFrameCount", binding.GetFrameCount(), 60},
        {"IsPlaying", binding.IsPlaying(), 0},
        {"GetLLCurrentFrame", binding.GetLLCurrentFrame(), 0},
        {"Zoom", binding.Zoom(120), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.llResult, c.llExpected);
    }
    m_pClient->SetResult("Play", 0);
    m_pClient->Reset();
    EXPECT_EQ(binding.Play(), 1);
}

TEST_F(EngineDoubleTest, EngineWindowFollowsShowAndPositionAndDiesWithItsParent) {
    auto pParent = std::make_unique<TestWindow>();
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(pParent->Get(), 0x00102030));
    HWND hEngine = m_pClient->Window(1);
    ASSERT_NE(hEngine, nullptr);
    EXPECT_FALSE(IsWindowVisible(hEngine));
    binding.SetWndPos(10, 20, 300, 200);
    binding.ShowWnd(1);
    RECT rc;
    GetWindowRect(hEngine, &rc);
    // SetWndPos takes parent coordinates and GetWindowRect gives screen ones; a RECT is converted
    // as two points.
    MapWindowPoints(nullptr, pParent->Get(), reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(rc.bottom - rc.top, 200);
    // IsWindowVisible is also false when an ancestor is hidden, so a hidden parent is allowed for;
    // the style bit checked next shows the window's own state.
    EXPECT_TRUE(IsWindowVisible(hEngine) || !IsWindowVisible(pParent->Get()));
    EXPECT_TRUE(GetWindowLongW(hEngine, GWL_STYLE) & WS_VISIBLE);

    // Destroying the parent destroys the engine window while the binding still exists.
    pParent.reset();
    EXPECT_EQ(m_pClient->LiveWindowCount(), 0);
    EXPECT_EQ(m_pClient->Window(1), nullptr);
}

TEST_F(EngineDoubleTest, ApplyCropNeverWritesPastThePathBuffer) {
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(m_parent.Get(), 0));
    // The path of 300 characters exceeds MAX_PATH (260). The first 260 places must all hold 'c',
    // which leaves no terminating zero among them, and the ten '#' behind them must survive.
    std::wstring strLong(300, L'c');
    m_pClient->SetCropPath(strLong.c_str());
    wchar_t szBuffer[MAX_PATH + 10];
    std::fill(std::begin(szBuffer), std::end(szBuffer), L'#');
    binding.ApplyCrop(szBuffer);
    EXPECT_EQ(std::wstring(szBuffer, MAX_PATH), std::wstring(MAX_PATH, L'c'));
    for (int i = MAX_PATH; i < MAX_PATH + 10; ++i) EXPECT_EQ(szBuffer[i], L'#') << i;
}

TEST_F(EngineDoubleTest, NullArgumentsAreLoggedAndHarmless) {
    HMODULE h = m_engine.Get();
    // A path structure whose text is null is logged just like a null pointer.
    const EnginePath nullText{nullptr};
    EXPECT_EQ(fw::ProcAddress<engine::PFN_CreateWnd>(h, "CreateWnd")(nullptr, 0), -1);
    fw::ProcAddress<engine::PFN_LoadFile>(h, "LoadFile")(nullptr, 1, 1);
    fw::ProcAddress<engine::PFN_LoadFileThumbnail>(h, "LoadFileThumbnail")(&nullText, 1, 1);
    fw::ProcAddress<engine::PFN_SaveCropFile>(h, "SaveCropFile")(nullptr, 1);
    fw::ProcAddress<engine::PFN_ApplyCrop>(h, "ApplyCrop")(nullptr, 1);
    fw::ProcAddress<engine::PFN_PutMessageDrain>(h, "PutMessageDrain")(nullptr, 1);
    EXPECT_EQ(m_pClient->Log(),
              Lines({L"CreateWnd(0x00000000)", L"LoadFile(NULL, 1, 1)", L"LoadFileThumbnail(NULL, 1, 1)",
                     L"SaveCropFile(NULL, 1)", L"ApplyCrop(NULL, 1)", L"PutMessageDrain(NULL, 1)"}));
    EXPECT_EQ(m_pClient->LiveWindowCount(), 0);
    // With no drain window set, sending yields 0.
    EXPECT_EQ(m_pClient->SendToDrain(WM_NULL, 0, 0), 0);
}

TEST_F(EngineDoubleTest, SendToDrainReachesTheNamedWindow) {
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(m_parent.Get(), 0));
    TestWindow drain;
    // A static control answers WM_GETTEXTLENGTH with its text length: proof the message arrived.
    SetWindowTextW(drain.Get(), L"12345");
    binding.PutMessageDrain(drain.Get());
    EXPECT_EQ(m_pClient->Drain(), drain.Get());
    EXPECT_EQ(m_pClient->SendToDrain(WM_GETTEXTLENGTH, 0, 0), 5);
}
