// The view engine binding with no engine beside this executable.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScopedLibrary.h"
#include "StagingFolder.h"
#include "TestWindow.h"
#include "engine/QVPVViewEngWp.h"

namespace {

const wchar_t kEngineDll[] = L"QVPVViewEngU.dll";

std::wstring ExeFolder() {
    wchar_t szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    std::wstring path(szPath, n);
    return path.substr(0, path.rfind(L'\\'));
}

// The recording double as the build left it, one folder up from this executable's own folder.
std::wstring BuiltEngineDouble() {
    std::wstring folder = ExeFolder();
    return folder.substr(0, folder.rfind(L'\\')) + L"\\testdoubles\\" + kEngineDll;
}

// Every forwarding operation on a binding without an engine window gives its neutral result.
void ExpectNeutralResults(QVPVViewEngWp& binding, HWND hWnd) {
    CString strPath(L"C:\\media\\photo.jpg");
    wchar_t szBuffer[MAX_PATH] = {};
    struct Case {
        const char* pszName;
        std::function<LONGLONG()> call;
        LONGLONG llNeutral;
    };
    const Case cases[] = {
        {"PutMessageDrain", [&] { return binding.PutMessageDrain(hWnd); }, 0},
        {"IsPlaying", [&] { return binding.IsPlaying(); }, 0},
        {"GetLLCurrentFrame", [&] { return binding.GetLLCurrentFrame(); }, -1},
        {"LoadFile", [&] { return binding.LoadFile(strPath); }, -1},
        {"LoadFileThumbnail", [&] { return binding.LoadFileThumbnail(strPath); }, -1},
        {"UnloadFile", [&] { return binding.UnloadFile(); }, -1},
        {"Play", [&] { return binding.Play(); }, -1},
        {"Stop", [&] { return binding.Stop(); }, -1},
        {"Pause", [&] { return binding.Pause(); }, -1},
        {"ShowWnd", [&] { return binding.ShowWnd(1); }, -1},
        {"SetWndPos", [&] { return binding.SetWndPos(0, 0, 100, 100); }, -1},
        {"SetFullScreen", [&] { return binding.SetFullScreen(1); }, -1},
        {"GetResolution", [&] { return binding.GetResolution(); }, -1},
        {"SetCurrentFrame", [&] { return binding.SetCurrentFrame(10); }, -1},
        {"GetFrameCount", [&] { return binding.GetFrameCount(); }, -1},
        {"Zoom", [&] { return binding.Zoom(100); }, -1},
        {"FitToWnd", [&] { return binding.FitToWnd(1); }, -1},
        {"GetImageSizePercent", [&] { return binding.GetImageSizePercent(); }, -1},
        {"Crop", [&] { return binding.Crop(RECT{}, 0); }, -1},
        {"SaveCropFile", [&] { return binding.SaveCropFile(L"C:\\crop.jpg"); }, -1},
        {"ApplyCrop", [&] { return binding.ApplyCrop(szBuffer); }, -1},
        {"CancelCrop", [&] { return binding.CancelCrop(); }, -1},
        {"SetLLCurrentFrame", [&] { return binding.SetLLCurrentFrame(1); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.call(), c.llNeutral);
    }
    EXPECT_EQ(binding.GetLLCurrentFrame(), ~0LL);
    EXPECT_STREQ(szBuffer, L"");
}

}  // namespace

TEST(EngineAbsent, EveryOperationGivesItsNeutralResult) {
    TestWindow parent;
    REQUIRE_WINDOW(parent);
    {
        SCOPED_TRACE("never loaded");
        QVPVViewEngWp binding;
        ExpectNeutralResults(binding, parent.Get());
    }
    {
        SCOPED_TRACE("load failed");
        QVPVViewEngWp binding;
        EXPECT_FALSE(binding.Load(parent.Get(), 0x00222222));
        ExpectNeutralResults(binding, parent.Get());
    }
    EXPECT_EQ(GetWindow(parent.Get(), GW_CHILD), nullptr);
}

// An engine planted in the current folder and on the search path, where a load by bare name
// would find it, is never picked up.
TEST(EngineAbsent, PlantedEngineInCurrentFolderIsNotLoaded) {
    TestWindow parent;
    REQUIRE_WINDOW(parent);
    StagingFolder planted;
    ASSERT_TRUE(planted.CopyIn(BuiltEngineDouble(), kEngineDll)) << "no double at " << BuiltEngineDouble().c_str();
    ASSERT_TRUE(SetCurrentDirectoryW(planted.Path().c_str()));
    ASSERT_TRUE(SetEnvironmentVariableW(L"PATH", planted.Path().c_str()));

    {
        QVPVViewEngWp binding;
        EXPECT_FALSE(binding.Load(parent.Get(), 0x00222222));
        EXPECT_EQ(GetModuleHandleW(kEngineDll), nullptr);
        EXPECT_EQ(GetWindow(parent.Get(), GW_CHILD), nullptr);
    }

    {
        // The plant is effective: the standard search order does find it.
        ScopedLibrary bareName(LoadLibraryW(kEngineDll));
        EXPECT_NE(bareName.Get(), nullptr);
    }
    SetCurrentDirectoryW(ExeFolder().c_str());
}
