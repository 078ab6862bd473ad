// Every export with handles that match no window and with a live one: neutral results, and the
// engine calls that each causes.
#include <gtest/gtest.h>

#include <functional>

#include "ExpectedCalls.h"
#include "HostFixture.h"
#include "MessagePump.h"

namespace {
const int kNoResult = 0x7fffffff;  // marks the exports that return nothing
}

TEST_F(HostFixture, HandlesThatMatchNoWindowGetNeutralResultsAndReachNoEngine) {
    HWND hGone = CreatePreview();
    ASSERT_NE(hGone, nullptr);
    api.DestroyWnd(hGone);
    HWND hLive = CreatePreview();
    ASSERT_NE(hLive, nullptr);
    ASSERT_NE(hLive, hGone);
    Listen(hLive);
    ClearLog();
    std::wstring photo = MediaFile(L"Holiday.JPG");
    std::wstring video = MediaFile(L"clip.MPEG");

    struct Handle {
        const char* name;
        HWND hWnd;
    };
    const Handle handles[] = {
        {"NULL", nullptr},
        {"random value", reinterpret_cast<HWND>(0x13572468)},
        {"destroyed preview", hGone},
        {"host window", host->Get()},
        {"engine window", Engine().Window(2)},
    };
    for (const Handle& h : handles) {
        SCOPED_TRACE(h.name);
        EXPECT_EQ(api.GetStatus(h.hWnd), PV_STATUS_STOPPED);
        EXPECT_EQ(api.Play(h.hWnd), 0);
        EXPECT_EQ(api.Pause(h.hWnd), 0);
        EXPECT_EQ(api.Stop(h.hWnd), 0);
        EXPECT_EQ(api.LoadFile(h.hWnd, photo.c_str(), 0), 0);
        EXPECT_EQ(api.LoadFile(h.hWnd, video.c_str(), 1), 0);
        EXPECT_EQ(api.SetCallback(h.hWnd, nullptr, nullptr), 0);
        EXPECT_EQ(api.GetSizePercent(h.hWnd), 0);
        api.AddFile(h.hWnd, photo.c_str());
        api.AddFileThumbnail(h.hWnd, video.c_str());
        api.UnloadFile(h.hWnd, 0);
        api.Clear(h.hWnd);
        api.FitToWnd(h.hWnd, 1);
        api.Zoom(h.hWnd, 50);
        api.DestroyWnd(h.hWnd);
        EXPECT_EQ(Log(), std::vector<std::wstring>{});
    }
    EXPECT_TRUE(events.empty());
    // The live window was neither touched nor lost its callback.
    EXPECT_TRUE(IsWindow(hLive));
    EXPECT_EQ(api.GetSizePercent(hLive), -1);
    EXPECT_EQ(Engine().LiveWindowCount(), 1);
    EXPECT_EQ(api.LoadFile(hLive, photo.c_str(), 0), 1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HostFixture, LiveHandleExportsCauseTheirEngineCalls) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    std::wstring longPath(300, L'a');
    struct Row {
        const char* name;
        std::function<int()> call;
        int nResult;
        std::vector<std::wstring> calls;
    };
    // In order, on one window that has loaded nothing.
    const Row rows[] = {
        {"GetSizePercent before any load", [&] { return api.GetSizePercent(h); }, -1, {}},
        {"GetStatus at first", [&] { return api.GetStatus(h); }, PV_STATUS_STOPPED, {}},
        {"Play", [&] { return api.Play(h); }, 1, {L"Play(1)"}},
        {"GetStatus playing", [&] { return api.GetStatus(h); }, PV_STATUS_PLAYING, {}},
        {"Pause", [&] { return api.Pause(h); }, 1, {L"Pause(1)"}},
        {"GetStatus paused", [&] { return api.GetStatus(h); }, PV_STATUS_PAUSED, {}},
        {"Stop", [&] { return api.Stop(h); }, 1, {L"Stop(1)"}},
        {"GetStatus stopped", [&] { return api.GetStatus(h); }, PV_STATUS_STOPPED, {}},
        {"UnloadFile", [&] { return api.UnloadFile(h, 7), kNoResult; }, kNoResult, {L"UnloadFile(1)"}},
        {"Clear", [&] { return api.Clear(h), kNoResult; }, kNoResult, {L"UnloadFile(1)"}},
        {"FitToWnd(1)",
         [&] { return api.FitToWnd(h, 1), kNoResult; },
         kNoResult,
         {L"FitToWnd(1, 1)", L"ShowWnd(1, 1)"}},
        {"FitToWnd(0)",
         [&] { return api.FitToWnd(h, 0), kNoResult; },
         kNoResult,
         {L"FitToWnd(0, 1)", L"ShowWnd(1, 1)"}},
        {"Zoom(50)", [&] { return api.Zoom(h, 50), kNoResult; }, kNoResult, {L"Zoom(50, 1)"}},
        {"Zoom(1000) is passed unbounded", [&] { return api.Zoom(h, 1000), kNoResult; }, kNoResult, {L"Zoom(1000, 1)"}},
        {"GetSizePercent after Zoom", [&] { return api.GetSizePercent(h); }, -1, {}},
        {"SetCallback", [&] { return api.SetCallback(h, nullptr, this); }, 1, {}},
        {"SetBffPathName(path)", [&] { return api.SetBffPathName(L"C:\\skins\\blue.bff"); }, 1, {}},
        {"SetBffPathName(300 characters)", [&] { return api.SetBffPathName(longPath.c_str()); }, 1, {}},
        {"SetBffPathName(NULL)", [&] { return api.SetBffPathName(nullptr); }, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearLog();
        EXPECT_EQ(row.call(), row.nResult);
        EXPECT_EQ(Log(), row.calls);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(HostFixture, DestroyWndStopsOnlyAPlayingWindowThenUnloadsAndDestroysTheEngineWindow) {
    struct Case {
        const char* name;
        std::function<void(HWND)> prepare;
        std::vector<std::wstring> stopCalls;
    };
    const Case cases[] = {
        {"stopped", [](HWND) {}, {}},
        {"playing", [&](HWND h) { api.Play(h); }, {L"Stop"}},
        {"paused", [&](HWND h) { api.Pause(h); }, {}},
    };
    int nId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = CreatePreview();
        ASSERT_NE(h, nullptr);
        std::wstring id = std::to_wstring(++nId);
        c.prepare(h);
        ClearLog();
        api.DestroyWnd(h);
        std::vector<std::wstring> expected;
        for (const std::wstring& name : c.stopCalls) expected.push_back(name + L"(" + id + L")");
        expected.push_back(L"UnloadFile(" + id + L")");
        expected.push_back(L"DestroyWnd(" + id + L")");
        EXPECT_EQ(Log(), expected);
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(Engine().LiveWindowCount(), 0);
        ClearLog();
        api.DestroyWnd(h);
        EXPECT_EQ(Log(), std::vector<std::wstring>{}) << "a second DestroyWnd reached something";
    }
}

TEST_F(HostFixture, ZoomLeavesTheRecordedScaleOfALoadedPicture) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Engine().SetResult("GetImageSizePercent", 80);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"Holiday.JPG").c_str(), 0), 1);
    EXPECT_EQ(api.GetSizePercent(h), 80);
    for (int nPercent : {50, 5, 400}) {
        SCOPED_TRACE(nPercent);
        api.Zoom(h, nPercent);
        EXPECT_EQ(api.GetSizePercent(h), 80);
    }
}

TEST_F(HostFixture, AddFileAndAddFileThumbnailCallTheEngineExactlyAsLoadFile) {
    struct Case {
        const char* name;
        const wchar_t* file;
        std::function<void(HWND, LPCWSTR)> add;
        int bThumbnail;
    };
    const Case cases[] = {
        {"AddFile photo", L"Holiday.JPG", [&](HWND h, LPCWSTR p) { api.AddFile(h, p); }, 0},
        {"AddFile video", L"clip.MPEG", [&](HWND h, LPCWSTR p) { api.AddFile(h, p); }, 0},
        {"AddFileThumbnail video", L"clip.avi", [&](HWND h, LPCWSTR p) { api.AddFileThumbnail(h, p); }, 1},
        {"AddFile unknown type", L"clip.mp4", [&](HWND h, LPCWSTR p) { api.AddFile(h, p); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring path = MediaFile(c.file);
        HWND h = CreatePreview();
        ASSERT_NE(h, nullptr);
        Listen(h);
        events.clear();
        ClearLog();
        c.add(h, path.c_str());
        std::vector<std::wstring> added = Log();
        size_t nAddedEvents = events.size();
        int nAddedStatus = api.GetStatus(h);
        ClearLog();
        api.LoadFile(h, path.c_str(), c.bThumbnail);
        EXPECT_EQ(added, Log());
        EXPECT_EQ(events.size(), 2 * nAddedEvents);
        EXPECT_EQ(api.GetStatus(h), nAddedStatus);
        api.DestroyWnd(h);
    }
}

TEST_F(HostFixture, CreateWndWithoutAParentWindowGivesNullAndRegistersNothing) {
    HWND hLive = CreatePreview();
    ASSERT_NE(hLive, nullptr);
    ClearLog();
    for (HWND hParent : {static_cast<HWND>(nullptr), reinterpret_cast<HWND>(0x13572468)}) {
        SCOPED_TRACE(testing::Message() << hParent);
        EXPECT_EQ(api.CreateWnd(hParent, RECT{0, 0, 640, 480}), nullptr);
    }
    EXPECT_EQ(Log(), std::vector<std::wstring>{}) << "no engine window was made";
    // An entry without a window would answer the NULL handle (-1: nothing loaded yet).
    EXPECT_EQ(api.GetSizePercent(nullptr), 0);
    api.DestroyWnd(nullptr);
    EXPECT_EQ(Log(), std::vector<std::wstring>{});
    // Unloading destroys the one window there is; its engine window is left to the host's message
    // loop (the unload runs under the loader lock, where the engine is not called).
    library.Reset();
    EXPECT_EQ(Log(), std::vector<std::wstring>{});
    DispatchPending();
    EXPECT_EQ(Engine().LiveWindowCount(), 0);
}

TEST_F(HostFixture, EngineWindowStartsEightPixelsNarrowerThanTheDrawingAreaAndTakesItsWidthOnResize) {
    HWND h = api.CreateWnd(host->Get(), RECT{0, 0, 640, 480});
    ASSERT_NE(h, nullptr);
    engine.reset(new EngineDoubleClient);
    ASSERT_TRUE(engine->IsLoaded());
    auto area = [&] {
        RECT rc = {};
        GetWindowRect(GetDlgItem(h, 1026), &rc);
        MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    auto placed = [](const RECT& rc, int nNarrower) {
        return L"SetWndPos(" + std::to_wstring(rc.left) + L", " + std::to_wstring(rc.top) + L", " +
               std::to_wstring(rc.right - rc.left - nNarrower) + L", " + std::to_wstring(rc.bottom - rc.top) + L", 1)";
    };
    RECT rcAtSetUp = area();
    ASSERT_GT(rcAtSetUp.right - rcAtSetUp.left, 8);
    EXPECT_EQ(Only(Log(), {L"SetWndPos"}), std::vector<std::wstring>{placed(rcAtSetUp, 8)});

    ClearLog();
    SetWindowPos(h, nullptr, 0, 0, 600, 440, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT rcResized = area();
    ASSERT_NE(rcResized.right - rcResized.left, rcAtSetUp.right - rcAtSetUp.left) << "the drawing area follows";
    EXPECT_EQ(Only(Log(), {L"SetWndPos"}), std::vector<std::wstring>{placed(rcResized, 0)});
}
