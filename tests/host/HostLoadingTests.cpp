// Loading QVPreview.dll as a host does, and binding its exports by name and by ordinal.
#include <gtest/gtest.h>
#include <shlwapi.h>

#include "HostFixture.h"
#include "HostStaging.h"
#include "ModuleOfCode.h"

TEST(HostLoading, LoadFailsCleanlyWithoutTheResourceLibraryOrItsLoader) {
    struct Case {
        const char* name;
        unsigned parts;
    };
    const Case cases[] = {
        {"without QVPreview.crl", kStageAll & ~kStageResources},
        {"without QVLoadRs.dll", kStageAll & ~kStageLoader},
    };
    // The test runs in bin/, where a QVLoadRs.dll lies that the system's search would find.
    StagingFolder empty;
    wchar_t szPrevious[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, szPrevious);
    ASSERT_TRUE(SetCurrentDirectoryW(empty.Path().c_str()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder folder;
        ASSERT_TRUE(StageParts(folder, c.parts));
        ScopedLibrary library(
            LoadLibraryExW(StagedLibraryPath(folder).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        EXPECT_EQ(library.Get(), nullptr);
        EXPECT_NE(GetLastError(), DWORD(ERROR_SUCCESS));
        EXPECT_EQ(GetModuleHandleW(L"QVPreview.dll"), nullptr) << "a failed load left the module mapped";
    }
    // The same process can still load a complete copy afterwards.
    StagingFolder complete;
    ASSERT_TRUE(StageParts(complete));
    ScopedLibrary library(LoadLibraryExW(StagedLibraryPath(complete).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    EXPECT_NE(library.Get(), nullptr);
    SetCurrentDirectoryW(szPrevious);
}

TEST_F(HostFixture, AllSixteenExportsResolveByPlainNameAndByAlphabeticalOrdinal) {
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(kExportNames[i]);
        FARPROC pfnByName = GetProcAddress(library.Get(), kExportNames[i]);
        FARPROC pfnByOrdinal = GetProcAddress(library.Get(), MAKEINTRESOURCEA(i + 1));
        EXPECT_NE(pfnByName, nullptr);
        EXPECT_EQ(pfnByOrdinal, pfnByName);
    }
    EXPECT_EQ(GetProcAddress(library.Get(), MAKEINTRESOURCEA(17)), nullptr);
    EXPECT_EQ(GetProcAddress(library.Get(), "_CreateWnd"), nullptr);
}

namespace {
// The module that implements a window's class, by its procedure's address.
std::wstring ClassModule(HWND hWnd) {
    HMODULE hModule = ModuleOfAddress(reinterpret_cast<const void*>(GetClassLongPtrW(hWnd, GCLP_WNDPROC)));
    wchar_t szModule[MAX_PATH] = L"";
    if (hModule) GetModuleFileNameW(hModule, szModule, MAX_PATH);
    return szModule;
}
}  // namespace

TEST_F(HostFixture, LibraryWindowsUseCommonControlsSixWithoutAHostManifest) {
    // This host has no manifest: its own buttons are the system's version 5 ones.
    HWND hOwn = CreateWindowExW(0, L"Button", L"own", WS_CHILD, 0, 0, 10, 10, host->Get(), nullptr, nullptr, nullptr);
    ASSERT_NE(hOwn, nullptr);
    std::wstring own = ClassModule(hOwn);
    EXPECT_EQ(_wcsicmp(PathFindFileNameW(own.c_str()), L"comctl32.dll") == 0, false) << own;

    HWND hWnd = CreatePreview();
    std::wstring close = ClassModule(GetDlgItem(hWnd, 1000));
    wchar_t szSystem[MAX_PATH] = L"";
    GetSystemDirectoryW(szSystem, MAX_PATH);
    EXPECT_EQ(_wcsicmp(PathFindFileNameW(close.c_str()), L"comctl32.dll"), 0) << close;
    EXPECT_NE(_wcsicmp(close.c_str(), (std::wstring(szSystem) + L"\\comctl32.dll").c_str()), 0) << close;
}
