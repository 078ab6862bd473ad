// The view engine binding against the recording engine double staged beside this executable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CompanionLibraries.h"
#include "ScopedLibrary.h"
#include "TestWindow.h"
#include "engine/QVPVViewEngWp.h"
#include "testdoubles/engine/EngineDouble.h"

namespace {

const wchar_t kEngineDll[] = L"QVPVViewEngU.dll";
const COLORREF kBackground = 0x00222222;

using Lines = std::vector<std::wstring>;

bool EngineLoaded() { return GetModuleHandleW(kEngineDll) != nullptr; }

// What our library's unload does: the held engine goes on a thread of its own.
bool EngineFreedAtRelease() {
    CompanionLibraries::ReleaseAll();
    for (int i = 0; i < 500 && EngineLoaded(); ++i) Sleep(10);
    return !EngineLoaded();
}

// Keeps the double (and so its log and scripted results) loaded while bindings come and go.
class EngineBindingTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_WINDOW(m_parent);
        m_pin = ScopedLibrary::LoadBesideModule(kEngineDll);
        ASSERT_NE(m_pin.Get(), nullptr) << "engine double not staged beside the test executable";
        m_pEngine = std::make_unique<EngineDoubleClient>();
        ASSERT_TRUE(m_pEngine->IsLoaded());
    }

    TestWindow m_parent;
    ScopedLibrary m_pin;
    std::unique_ptr<EngineDoubleClient> m_pEngine;
};

}  // namespace

TEST(EngineBindingWithoutPin, LoadWithNullParentLoadsNothing) {
    QVPVViewEngWp binding;
    EXPECT_FALSE(binding.Load(nullptr, kBackground));
    EXPECT_FALSE(EngineLoaded());
    EXPECT_EQ(binding.Play(), -1);
}

// An engine window's procedure may be on the stack when its binding goes: the engine stays
// loaded until our library is unloaded.
TEST(EngineBindingWithoutPin, DestroyingTheBindingLeavesTheEngineLoadedUntilTheRelease) {
    TestWindow parent;
    REQUIRE_WINDOW(parent);
    auto pBinding = std::make_unique<QVPVViewEngWp>();
    ASSERT_TRUE(pBinding->Load(parent.Get(), kBackground));
    EXPECT_TRUE(EngineLoaded());
    pBinding.reset();
    EXPECT_TRUE(EngineLoaded());
    EXPECT_TRUE(EngineFreedAtRelease());
}

TEST(EngineBindingWithoutPin, CreateDestroyCyclesLeaveNoWindowsOrModules) {
    TestWindow parent;
    REQUIRE_WINDOW(parent);
    DWORD dwUserBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    for (int i = 0; i < 1000; ++i) {
        QVPVViewEngWp binding;
        ASSERT_TRUE(binding.Load(parent.Get(), kBackground)) << "cycle " << i;
    }
    EXPECT_TRUE(EngineFreedAtRelease()) << "held once, not once a cycle";
    EXPECT_EQ(GetWindow(parent.Get(), GW_CHILD), nullptr);
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), dwUserBefore + 2);
}

TEST_F(EngineBindingTest, LoadCreatesOneEngineWindowInsideTheParent) {
    QVPVViewEngWp binding;
    EXPECT_TRUE(binding.Load(m_parent.Get(), kBackground));
    EXPECT_TRUE(binding.Load(m_parent.Get(), 0x00FFFFFF));
    EXPECT_EQ(m_pEngine->Log(), Lines({L"CreateWnd(0x00222222)"}));
    EXPECT_EQ(m_pEngine->LastParent(), m_parent.Get());
    EXPECT_EQ(m_pEngine->LiveWindowCount(), 1);
    EXPECT_EQ(GetParent(m_pEngine->Window(1)), m_parent.Get());
}

TEST_F(EngineBindingTest, DestructorDestroysTheEngineWindow) {
    {
        QVPVViewEngWp binding;
        ASSERT_TRUE(binding.Load(m_parent.Get(), kBackground));
        m_pEngine->ClearLog();
    }
    EXPECT_EQ(m_pEngine->Log(), Lines({L"DestroyWnd(1)"}));
    EXPECT_EQ(m_pEngine->LiveWindowCount(), 0);
}

TEST_F(EngineBindingTest, FailedCreateWndFreesTheEngineAndCallsNothingAfterwards) {
    m_pEngine->SetResult("CreateWnd", -1);
    auto pBinding = std::make_unique<QVPVViewEngWp>();
    EXPECT_FALSE(pBinding->Load(m_parent.Get(), kBackground));
    EXPECT_EQ(pBinding->Play(), -1);
    EXPECT_EQ(pBinding->PutMessageDrain(m_parent.Get()), 0);
    EXPECT_EQ(pBinding->GetLLCurrentFrame(), -1);
    EXPECT_EQ(m_pEngine->Log(), Lines({L"CreateWnd(0x00222222)"}));

    // Once the test lets go, nothing holds the engine: the binding freed it at the failure.
    m_pEngine.reset();
    m_pin.Reset();
    EXPECT_FALSE(EngineLoaded());
    pBinding.reset();  // must call nothing: the engine's code is gone
}

// Every forwarding operation: the arguments in the engine's order (the id second for the two
// loads, last for all others) and the engine's result handed back unchanged.
TEST_F(EngineBindingTest, EveryOperationForwardsItsArgumentsAndResult) {
    const int kId = 7;  // distinct from every argument below, so a swapped id shows
    m_pEngine->SetResult("CreateWnd", kId);
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(m_parent.Get(), kBackground));

    CString strPhoto(L"C:\\media\\photo one.jpg");
    CString strVideo(L"C:\\media\\clip.avi");
    wchar_t szCropBuffer[MAX_PATH] = {};
    HWND hDrain = m_parent.Get();
    struct Case {
        const char* pszEntryPoint;
        std::function<LONGLONG()> call;
        const wchar_t* pszExpected;
    };
    const Case cases[] = {
        {"PutMessageDrain", [&] { return binding.PutMessageDrain(hDrain); }, L"PutMessageDrain(<drain>, 7)"},
        {"LoadFile", [&] { return binding.LoadFile(strPhoto); }, L"LoadFile(\"C:\\media\\photo one.jpg\", 7, 1)"},
        {"LoadFileThumbnail", [&] { return binding.LoadFileThumbnail(strVideo); },
         L"LoadFileThumbnail(\"C:\\media\\clip.avi\", 7, 1)"},
        {"UnloadFile", [&] { return binding.UnloadFile(); }, L"UnloadFile(7)"},
        {"Play", [&] { return binding.Play(); }, L"Play(7)"},
        {"Stop", [&] { return binding.Stop(); }, L"Stop(7)"},
        {"Pause", [&] { return binding.Pause(); }, L"Pause(7)"},
        {"ShowWnd", [&] { return binding.ShowWnd(1); }, L"ShowWnd(1, 7)"},
        {"SetWndPos", [&] { return binding.SetWndPos(10, 20, 300, 200); }, L"SetWndPos(10, 20, 300, 200, 7)"},
        {"SetFullScreen", [&] { return binding.SetFullScreen(0); }, L"SetFullScreen(0, 7)"},
        {"GetResolution", [&] { return binding.GetResolution(); }, L"GetResolution(7)"},
        {"SetCurrentFrame", [&] { return binding.SetCurrentFrame(355); }, L"SetCurrentFrame(355, 7)"},
        {"GetFrameCount", [&] { return binding.GetFrameCount(); }, L"GetFrameCount(7)"},
        {"Zoom", [&] { return binding.Zoom(150); }, L"Zoom(150, 7)"},
        {"FitToWnd", [&] { return binding.FitToWnd(0); }, L"FitToWnd(0, 7)"},
        {"IsPlaying", [&] { return binding.IsPlaying(); }, L"IsPlaying(7)"},
        {"GetImageSizePercent", [&] { return binding.GetImageSizePercent(); }, L"GetImageSizePercent(7)"},
        {"Crop",
         [&] {
             return binding.Crop(RECT{1, 2, 3, 4}, 5);
         },
         L"Crop(1, 2, 3, 4, 5, 7)"},
        {"SaveCropFile", [&] { return binding.SaveCropFile(L"D:\\out\\crop.jpg"); },
         L"SaveCropFile(\"D:\\out\\crop.jpg\", 7)"},
        {"ApplyCrop", [&] { return binding.ApplyCrop(szCropBuffer); }, L"ApplyCrop(<buffer>, 7)"},
        {"CancelCrop", [&] { return binding.CancelCrop(); }, L"CancelCrop(7)"},
        {"SetLLCurrentFrame", [&] { return binding.SetLLCurrentFrame(12345678); }, L"SetLLCurrentFrame(12345678, 7)"},
        {"GetLLCurrentFrame", [&] { return binding.GetLLCurrentFrame(); }, L"GetLLCurrentFrame(7)"},
    };
    LONGLONG llResult = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszEntryPoint);
        m_pEngine->ClearLog();
        m_pEngine->SetResult(c.pszEntryPoint, ++llResult);
        EXPECT_EQ(c.call(), llResult);
        EXPECT_EQ(m_pEngine->Log(), Lines({c.pszExpected}));
    }
    EXPECT_EQ(m_pEngine->Drain(), hDrain);
}

TEST_F(EngineBindingTest, SixtyFourBitPositionsPassIntact) {
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(m_parent.Get(), kBackground));
    struct Case {
        LONGLONG llTime;
        const wchar_t* pszExpected;
    };
    const Case cases[] = {
        {0x0123456789ABCDEFLL, L"SetLLCurrentFrame(81985529216486895, 1)"},
        {0x00000001FFFFFFFFLL, L"SetLLCurrentFrame(8589934591, 1)"},  // low word all ones
        {0x0000000080000000LL, L"SetLLCurrentFrame(2147483648, 1)"},  // no sign spill
        {-2LL, L"SetLLCurrentFrame(-2, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszExpected);
        m_pEngine->ClearLog();
        binding.SetLLCurrentFrame(c.llTime);
        EXPECT_EQ(m_pEngine->Log(), Lines({c.pszExpected}));
        m_pEngine->SetResult("GetLLCurrentFrame", c.llTime);
        EXPECT_EQ(binding.GetLLCurrentFrame(), c.llTime);
    }
}

TEST_F(EngineBindingTest, ApplyCropReceivesTheEnginesPathInTheBuffer) {
    QVPVViewEngWp binding;
    ASSERT_TRUE(binding.Load(m_parent.Get(), kBackground));
    m_pEngine->SetCropPath(L"C:\\Temp\\crop0001.jpg");
    wchar_t szBuffer[MAX_PATH] = {};
    binding.ApplyCrop(szBuffer);
    EXPECT_STREQ(szBuffer, L"C:\\Temp\\crop0001.jpg");
}
