// Lifetimes as a host meets them: unloading with windows open, windows that Windows destroyed
// with their parent, a host that destroys a window from inside its callback, and hostile input.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ExpectedCalls.h"
#include "HostFixture.h"
#include "HostStaging.h"
#include "MessagePump.h"
#include "PanelWindows.h"
#include "ProbeRun.h"
#include "engine/EngineMessages.h"

namespace {
const int kCloseButton = 1000;

// Records the windows of this thread in the order they are destroyed, while it lives.
class DestroyedWindows {
public:
    // A hook procedure gets no user data, so the static s_pThis leads OnCbt back to this object.
    // That allows one recorder at a time: a second would take over the pointer and clear it when
    // it goes. The hook covers the constructing thread alone.
    DestroyedWindows() : m_hHook(SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId())) { s_pThis = this; }
    ~DestroyedWindows() {
        UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    DestroyedWindows(const DestroyedWindows&) = delete;
    DestroyedWindows& operator=(const DestroyedWindows&) = delete;

    // The given windows in the order they went.
    std::vector<HWND> Among(std::initializer_list<HWND> windows) const {
        std::vector<HWND> found;
        for (HWND h : m_order)
            if (std::find(windows.begin(), windows.end(), h) != windows.end()) found.push_back(h);
        return found;
    }

private:
    static LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam) {
        // Windows raises this code before the window goes, while the handle is still valid. The
        // stored handles serve later only for comparison.
        if (nCode == HCBT_DESTROYWND && s_pThis) s_pThis->m_order.push_back(reinterpret_cast<HWND>(wParam));
        // The result matters for a CBT hook: a nonzero value would forbid the destruction, so the
        // recorder passes on whatever the next hook says.
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
    static DestroyedWindows* s_pThis;
    HHOOK m_hHook;
    std::vector<HWND> m_order;
};
DestroyedWindows* DestroyedWindows::s_pThis = nullptr;

// The engine calls for one engine window, in their order.
std::vector<std::wstring> CallsFor(const std::vector<std::wstring>& log, int nId) {
    std::wstring suffix = L"(" + std::to_wstring(nId) + L")";
    std::vector<std::wstring> calls;
    for (const std::wstring& line : log)
        if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            calls.push_back(line);
    return calls;
}

// Leaves a recognisable pattern in the stack below the caller, where the next call's locals live.
__attribute__((noinline)) void SoilStack() {
    volatile unsigned char garbage[8192];
    for (size_t i = 0; i < sizeof garbage; ++i) garbage[i] = 0xA5;
}
}  // namespace

// The unload runs under the loader lock, where the engine may not be called (closing a video waits
// for its threads): the engine's windows are hidden, taken out of ours and left to the host's
// message loop to destroy.
TEST_F(HostFixture, UnloadingTheLibraryDestroysOpenWindowsInCreationOrder) {
    HWND windows[3] = {CreatePreview(), CreatePreview(), CreatePreview()};
    for (HWND h : windows) ASSERT_NE(h, nullptr);
    // One of the three plays during the unload, so that the case includes an engine window that
    // would normally be stopped first.
    ASSERT_EQ(api.Play(windows[1]), 1);
    ASSERT_EQ(Engine().LiveWindowCount(), 3);
    // The handles are fetched while the library is still loaded, because the checks after the
    // unload need them to tell hidden windows from destroyed ones.
    HWND engineWindows[3] = {Engine().Window(1), Engine().Window(2), Engine().Window(3)};
    ClearLog();

    {
        // The recorder lives just for the unload. The engine's windows go later, in
        // DispatchPending, when the hook is already removed.
        DestroyedWindows destroyed;
        library.Reset();
        EXPECT_EQ(destroyed.Among({windows[0], windows[1], windows[2]}),
                  std::vector<HWND>(std::begin(windows), std::end(windows)));
    }
    // An empty log shows that the unload itself made no engine call, not even a Stop for the
    // window that was playing.
    EXPECT_EQ(Log(), std::vector<std::wstring>{});
    for (HWND h : windows) EXPECT_FALSE(IsWindow(h));
    for (HWND h : engineWindows) {
        EXPECT_TRUE(IsWindow(h));
        EXPECT_FALSE(IsWindowVisible(h));
    }
    EXPECT_TRUE(IsWindow(host->Get()));
    EXPECT_EQ(GetModuleHandleW(L"QVPreview.dll"), nullptr);

    // Up to here the engine's windows exist but are hidden. Dispatching the waiting messages is
    // what destroys them, so the checks above must come before this call and those below after it.
    DispatchPending();
    EXPECT_EQ(Engine().LiveWindowCount(), 0);
    for (HWND h : engineWindows) EXPECT_FALSE(IsWindow(h));
}

// Windows destroys the preview windows with the host's window; their engine windows are released
// with them, although the registry keeps the entries.
TEST_F(HostFixture, WindowsDestroyedWithTheirParentStayReachableOnlyThroughNull) {
    HostWindow other;
    HWND a1 = api.CreateWnd(other.Get(), RECT{0, 0, 320, 240});
    HWND a2 = api.CreateWnd(other.Get(), RECT{0, 0, 320, 240});
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a2, nullptr);
    HWND b = CreatePreview();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(api.LoadFile(a1, MediaFile(L"Holiday.JPG").c_str(), 0), 1);
    ASSERT_EQ(api.LoadFile(b, MediaFile(L"Holiday.JPG").c_str(), 0), 1);
    // The two doomed windows differ on purpose: a1 has a photo and a2 was only told to play. Their
    // release sequences below differ accordingly, with a Stop for a2 alone.
    ASSERT_EQ(api.Play(a2), 1);
    ClearLog();

    DestroyWindow(other.Get());
    other.Forget();
    PumpMessages(50);
    EXPECT_FALSE(IsWindow(a1));
    EXPECT_FALSE(IsWindow(a2));
    EXPECT_EQ(CallsFor(Log(), 1), (std::vector<std::wstring>{L"UnloadFile(1)", L"DestroyWnd(1)"}));
    EXPECT_EQ(CallsFor(Log(), 2), (std::vector<std::wstring>{L"Stop(2)", L"UnloadFile(2)", L"DestroyWnd(2)"}));
    EXPECT_EQ(Engine().LiveWindowCount(), 1);

    // The orphaned entries answer a NULL handle, the first one first.
    EXPECT_EQ(api.GetSizePercent(a1), 0);
    EXPECT_EQ(api.GetSizePercent(nullptr), 100) << "the first orphan, with its photo";
    EXPECT_EQ(api.GetStatus(nullptr), PV_STATUS_STOPPED);
    ClearLog();
    // Each call with NULL takes out the orphan that currently answers, so the next query reaches
    // the one after it. The order of queries and calls here is therefore part of the test.
    api.DestroyWnd(nullptr);
    EXPECT_EQ(api.GetSizePercent(nullptr), -1) << "the second orphan, that never loaded";
    EXPECT_EQ(api.GetStatus(nullptr), PV_STATUS_STOPPED) << "its video was stopped when it went";
    api.DestroyWnd(nullptr);
    EXPECT_EQ(api.GetSizePercent(nullptr), 0);
    // No orphan is left by now. The extra call must do nothing, and in particular must not fall
    // through to the live window b, which is checked below.
    api.DestroyWnd(nullptr);
    EXPECT_EQ(Log(), std::vector<std::wstring>{}) << "the engine windows were released already";
    PumpMessages(50);

    // The window of the other host is untouched.
    EXPECT_TRUE(IsWindow(b));
    EXPECT_EQ(api.GetSizePercent(b), 100);
    EXPECT_EQ(Engine().LiveWindowCount(), 1);
    api.DestroyWnd(b);
    EXPECT_EQ(Engine().LiveWindowCount(), 0);
}

namespace {
BOOL CALLBACK CountTooltip(HWND hWnd, LPARAM lParam) {
    wchar_t szClass[32] = L"";
    GetClassNameW(hWnd, szClass, 32);
    // Class names compare without regard to case in Windows. lParam carries the address of the
    // caller's counter, and the TRUE below keeps the enumeration going to the last window.
    if (lstrcmpiW(szClass, TOOLTIPS_CLASSW) == 0) ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// The tooltips are popups: top-level windows, owned by the host's top-level window.
int TopLevelTooltips() {
    int n = 0;
    // This enumeration lists the thread's non-child windows, which is why it finds popups that a
    // walk through the preview window's children would miss.
    EnumThreadWindows(GetCurrentThreadId(), &CountTooltip, reinterpret_cast<LPARAM>(&n));
    return n;
}
}  // namespace

// The registry keeps the entries of windows that Windows destroyed with their parent, but not
// their tooltips: a host that destroys and recreates its container would pile them up.
TEST_F(HostFixture, WindowsDestroyedWithTheirParentTakeTheirTooltipsWithThem) {
    const int kOrphans = 300;
    int nBefore = TopLevelTooltips();
    for (int i = 0; i < kOrphans; ++i) {
        // The container is a child, so the host's top-level window, which owns the tooltips,
        // outlives it. Windows destroys owned popups with their owner only, so destroying the
        // container would not remove them by itself.
        HWND hContainer = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 640, 480, host->Get(),
                                          nullptr, nullptr, nullptr);
        ASSERT_NE(hContainer, nullptr);
        HWND h = api.CreateWnd(hContainer, RECT{0, 0, 640, 480});
        ASSERT_NE(h, nullptr);
        // One look at the count while a window is open proves that the counter sees these
        // tooltips. Without it the final comparison with nBefore would also pass if it never found
        // one.
        if (i == 0) {
            EXPECT_EQ(TopLevelTooltips(), nBefore + 4) << "the preview window's and its three panels'";
        }
        DestroyWindow(hContainer);
        ASSERT_FALSE(IsWindow(h));
    }
    PumpMessages(50);
    EXPECT_EQ(TopLevelTooltips(), nBefore);
    EXPECT_EQ(api.GetStatus(nullptr), PV_STATUS_STOPPED) << "the registry still answers for the orphans";
    // One call removes one orphan, so it takes as many calls as there were containers before a
    // NULL handle finds nothing and the size reads 0.
    for (int i = 0; i < kOrphans; ++i) api.DestroyWnd(nullptr);
    EXPECT_EQ(api.GetSizePercent(nullptr), 0) << "every orphan's entry went with DestroyWnd(NULL)";
}

// The engine's full-screen window is not a child of the preview window: Windows would leave it on
// screen, top-most, with nothing to take Escape.
TEST_F(HostFixture, HostWindowDestroyedInFullScreenTakesTheEngineOutOfItAndReleasesIt) {
    HostWindow other;
    HWND h = api.CreateWnd(other.Get(), RECT{0, 0, 320, 240});
    ASSERT_NE(h, nullptr);
    ASSERT_NE(CreatePreview(), nullptr) << "a window of the test's own host keeps the engine double loaded";
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"clip.MPEG").c_str(), 0), 1);
    // The switch to full screen arrives as a message from the engine's side, and the status check
    // below makes sure that it took effect before the host's window is destroyed.
    Engine().SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0);
    ASSERT_EQ(api.GetStatus(h), PV_STATUS_FULLSCREEN);
    ClearLog();

    DestroyWindow(other.Get());
    other.Forget();
    PumpMessages(50);
    // Full screen must end before the video is stopped and the window released. The whole log is
    // compared, not CallsFor(1), since that would skip the SetFullScreen line and would not show a
    // stray call for the second window.
    EXPECT_EQ(Log(),
              (std::vector<std::wstring>{L"SetFullScreen(0, 1)", L"Stop(1)", L"UnloadFile(1)", L"DestroyWnd(1)"}));
    EXPECT_EQ(Engine().LiveWindowCount(), 1);
    EXPECT_EQ(api.GetStatus(nullptr), PV_STATUS_STOPPED);
    ClearLog();
    api.DestroyWnd(nullptr);
    EXPECT_EQ(Log(), std::vector<std::wstring>{});
}

TEST_F(HostFixture, HostMayDestroyTheWindowFromInsideItsCallbackForEveryEvent) {
    struct Case {
        const char* name;
        int nEvent;
        const wchar_t* file;
        int bThumbnail;
        bool bDuringLoad;  // the event comes from the load itself, not from the trigger after it
        std::function<void(HWND)> trigger;
    };
    // The first three rows destroy the window while LoadFile is still running. In the others the
    // load finishes first, and the trigger then raises the event from a message, a key or a click.
    const Case cases[] = {
        {"loaded photo", PV_EVENT_FILELOADED, L"Holiday.JPG", 0, true, [](HWND) {}},
        {"loaded video", PV_EVENT_FILELOADED, L"clip.MPEG", 0, true, [](HWND) {}},
        {"loaded thumbnail", PV_EVENT_FILELOADED, L"clip.avi", 1, true, [](HWND) {}},
        {"thumbnail reloaded by play/pause", PV_EVENT_FILELOADED, L"clip.avi", 1, false,
         [&](HWND) { Engine().SendToDrain(WM_PV_PLAYPAUSE, 0, 0); }},
        {"Escape", PV_EVENT_CLOSE, L"clip.MPEG", 0, false,
         [&](HWND) { Engine().SendToDrain(WM_PV_KEYDOWN, VK_ESCAPE, 0); }},
        {"double click", PV_EVENT_CLOSE, L"Holiday.JPG", 0, false,
         [](HWND h) { SendMessageW(h, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 40)); }},
        {"close button", PV_EVENT_CLOSE, L"clip.MPEG", 0, false,
         [](HWND h) { SendMessageW(GetDlgItem(h, kCloseButton), BM_CLICK, 0, 0); }},
    };
    // The engine's IDs count on from case to case although no window stays alive between them, so
    // the first case expects "DestroyWnd(1)" and the seventh "DestroyWnd(7)".
    int nId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = CreatePreview();
        ASSERT_NE(h, nullptr);
        std::wstring id = std::to_wstring(++nId);
        Listen(h);
        // The reloaded thumbnail raises the same event twice, first from its load and then from
        // the trigger. Staying unarmed until LoadFile has returned lets the first one pass without
        // destroying the window.
        bool bArmed = c.bDuringLoad;
        int nDestroyed = 0;
        onEvent = [&](const Event& e) {
            // The increment stands last, so it counts matching events only once armed. The first
            // finds 0 and destroys the window; a second would return here but leave the count at
            // 2, which fails the check below.
            if (!bArmed || e.nEvent != c.nEvent || nDestroyed++) return;
            api.DestroyWnd(h);
        };
        ClearLog();
        // The load still reports success when the callback has destroyed the window in the middle
        // of it, so h may already be dead when this returns.
        int nLoaded = api.LoadFile(h, MediaFile(c.file).c_str(), c.bThumbnail);
        EXPECT_EQ(nLoaded, 1);
        bArmed = true;
        c.trigger(h);
        PumpMessages(50);
        // The handler refers to locals of this loop pass and must be gone before they are.
        onEvent = nullptr;

        EXPECT_EQ(nDestroyed, 1);
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(Engine().LiveWindowCount(), 0);
        EXPECT_EQ(Only(Log(), {L"DestroyWnd"}), std::vector<std::wstring>{L"DestroyWnd(" + id + L")"});
        EXPECT_EQ(api.GetSizePercent(h), 0) << "the registry entry survived";
        ClearLog();
        // Destroying the dead handle again must be a no-op that does not reach the engine a second
        // time.
        api.DestroyWnd(h);
        EXPECT_EQ(Log(), std::vector<std::wstring>{});
    }
}

TEST_F(HostFixture, LoadFileFromInsideTheLoadedEventReentersCleanly) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    ASSERT_LT(DrawingArea(h).cy, 480);  // the double's picture opens fitted
    std::wstring photo = MediaFile(L"Holiday.JPG");
    std::wstring video = MediaFile(L"clip.MPEG");
    int nInner = -1;
    onEvent = [&](const Event& e) {
        // nInner is both guard and result: -1 means not entered yet. It becomes 0 before the
        // nested load, so that the nested load's own event returns here instead of loading for
        // ever, and then takes that load's result.
        if (e.nEvent != PV_EVENT_FILELOADED || nInner != -1) return;
        nInner = 0;
        nInner = api.LoadFile(h, video.c_str(), 0);
    };
    ClearLog();
    EXPECT_EQ(api.LoadFile(h, photo.c_str(), 0), 1);
    EXPECT_EQ(nInner, 1);
    // The expected log is the photo's complete sequence followed by the video's. The event thus
    // has to come after the photo's last engine call, and the outer load may not touch the engine
    // once the nested one is done.
    std::vector<std::wstring> expected = Calls(kPhotoLoad, photo, 1);
    for (const std::wstring& call : Calls(kVideoLoad, video, 1)) expected.push_back(call);
    EXPECT_EQ(Log(), expected);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].nEvent, PV_EVENT_FILELOADED);
    EXPECT_EQ(api.GetStatus(h), PV_STATUS_PLAYING);
    EXPECT_EQ(api.GetSizePercent(h), 100);
}

TEST_F(HostFixture, FilePositionRecordReachesTheHostZeroed) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    for (const wchar_t* file : {L"Holiday.JPG", L"clip.MPEG", L"b.bmp", L"c.wmv"}) {
        SCOPED_TRACE(testing::Message() << file);
        std::wstring path = MediaFile(file);
        events.clear();
        // Without this a field that nobody set could be zero by chance, from stack that was never
        // used. It has to run right before each load, as other calls overwrite the pattern.
        SoilStack();
        ASSERT_EQ(api.LoadFile(h, path.c_str(), 0), 1);
        ASSERT_EQ(events.size(), 1u);
        const PV_FILEPOSITION& p = events[0].position;
        EXPECT_EQ(p.nReserved, 0);
        EXPECT_EQ(p.nCount, 0);
        EXPECT_EQ(p.nIndex, 0);
        EXPECT_EQ(p.nFlag, 0);
    }
}

TEST(HostSecurity, EnginePlantedInTheCurrentFolderIsNotLoaded) {
    // The program's own folder is on the search path too, so an engine there could be loaded and
    // the checks below would no longer speak about the current folder.
    ASSERT_EQ(GetFileAttributesW((StagingFolder::BinFolder() + L"\\QVPVViewEngU.dll").c_str()), INVALID_FILE_ATTRIBUTES)
        << "an engine beside the test program spoils this test";
    StagingFolder libraryFolder;
    ASSERT_TRUE(StageParts(libraryFolder, kStageAll & ~kStageEngine));
    StagingFolder current;
    ASSERT_TRUE(CopyEngineDouble(current.PathOf(L"QVPVViewEngU.dll")));
    wchar_t szPrevious[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, szPrevious);
    ASSERT_TRUE(SetCurrentDirectoryW(current.Path().c_str()));

    ScopedLibrary library(
        LoadLibraryExW(StagedLibraryPath(libraryFolder).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    PreviewApi api;
    ASSERT_TRUE(api.Resolve(library.Get()));
    HostWindow host;
    HWND h = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    EXPECT_NE(h, nullptr);
    // Creating the window is the first chance to pick up the planted engine. The same check is
    // repeated after Play and LoadFile, in case one of them tries again.
    EXPECT_EQ(GetModuleHandleW(L"QVPVViewEngU.dll"), nullptr);
    // Without an engine the set-up goes on: the panels are there.
    for (const wchar_t* pszText : {kPhotoPanelText, kVideoPanelText, kCropPanelText})
        EXPECT_NE(FindPanel(h, pszText), nullptr);
    EXPECT_EQ(api.Play(h), 0);
    EXPECT_EQ(api.LoadFile(h, L"Holiday.JPG", 0), 0);
    EXPECT_EQ(GetModuleHandleW(L"QVPVViewEngU.dll"), nullptr);
    api.DestroyWnd(h);
    library.Reset();
    // Restored before the staging folders go out of scope, because Windows does not remove a
    // folder that is a process's current one.
    SetCurrentDirectoryW(szPrevious);
}

TEST(HostSecurity, EngineBesideTheHostProgramServesWhenNoneIsBesideTheLibrary) {
    StagingFolder folder;
    ASSERT_TRUE(StageProbe(folder, false));
    // The library, its loader and its resources go into lib, while the engine and App.vni lie
    // beside the host program, so the library's own folder holds no engine.
    for (const wchar_t* name : {L"QVPreview.dll", L"QVLoadRs.dll", L"QVPreview.crl"})
        ASSERT_TRUE(folder.CopyFromBin(std::wstring(L"..\\") + name, std::wstring(L"lib\\") + name));
    ASSERT_TRUE(CopyEngineDouble(folder.PathOf(L"QVPVViewEngU.dll")));
    ASSERT_TRUE(folder.WriteText(L"App.vni", "[Main]\r\nAPPID=QVHostTests\r\n"));
    ProbeReport report = RunProbe(folder, folder.PathOf(L"none.cfg"), L"lib");
    EXPECT_EQ(report["create"], "1");
    EXPECT_EQ(report["engine"], "1");
    EXPECT_EQ(report["play"], "1");
    EXPECT_EQ(report["loadfile"], "1");
}

namespace {
// Puts a folder first on PATH for the scope's length; the host programs started meanwhile
// inherit it.
class PathPrefix {
public:
    explicit PathPrefix(const std::wstring& folder) {
        // 32767 characters is the most that an environment variable can hold, so the one call
        // needs no retry with a larger buffer.
        std::vector<wchar_t> buffer(32767);
        // The result is 0 when there is no PATH. The buffer starts zeroed, so m_previous is then
        // empty, and the destructor removes the variable instead of leaving an empty one.
        m_bHad = GetEnvironmentVariableW(L"PATH", buffer.data(), DWORD(buffer.size())) != 0;
        m_previous = buffer.data();
        SetEnvironmentVariableW(L"PATH", (folder + L";" + m_previous).c_str());
    }
    ~PathPrefix() { SetEnvironmentVariableW(L"PATH", m_bHad ? m_previous.c_str() : nullptr); }
    PathPrefix(const PathPrefix&) = delete;
    PathPrefix& operator=(const PathPrefix&) = delete;

private:
    bool m_bHad;
    std::wstring m_previous;
};
}  // namespace

// A host that loads the library by its full path with plain LoadLibraryW gets the resource loader
// beside the library, whatever copy someone planted where the search path would look first.
TEST(HostSecurity, ResourceLoaderPlantedOnTheSearchPathIsNotLoaded) {
    struct Case {
        const char* name;
        const wchar_t* plantedIn;  // a subfolder of the host program's folder, or L"" for that folder
        bool bCurrentFolder;       // the host runs in the planted folder
        bool bOnPath;              // the planted folder is first on PATH
    };
    // The last row needs neither flag, since Windows searches the folder of the running program in
    // any case.
    const Case cases[] = {
        {"in the current folder", L"current", true, false},
        {"in a folder on PATH", L"onpath", false, true},
        {"beside the host program", L"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder folder;
        ASSERT_TRUE(folder.CopyFromBin(L"host_lifetime.exe"));
        ASSERT_TRUE(folder.WriteText(L"App.vni", "[Main]\r\nAPPID=QVHostTests\r\n"));
        for (const wchar_t* name : {L"QVPreview.dll", L"QVLoadRs.dll", L"QVPreview.crl"})
            ASSERT_TRUE(folder.CopyFromBin(std::wstring(L"..\\") + name, std::wstring(L"lib\\") + name));
        // An empty plantedIn puts the copy straight into the host program's folder; otherwise it
        // goes one level down, as in "current\QVLoadRs.dll".
        std::wstring relative = *c.plantedIn ? std::wstring(c.plantedIn) + L"\\QVLoadRs.dll" : L"QVLoadRs.dll";
        ASSERT_TRUE(folder.CopyFromBin(L"..\\testdoubles\\planted\\QVLoadRs.dll", relative));
        std::wstring planted = folder.PathOf(relative);
        std::wstring plantedFolder = *c.plantedIn ? folder.PathOf(c.plantedIn) : folder.Path();

        HostRun run;
        {
            // The pointer makes the prefix optional. It has to outlive the run, because the host
            // takes over PATH when it starts, and the block's end restores PATH before the next
            // case.
            std::unique_ptr<PathPrefix> onPath(c.bOnPath ? new PathPrefix(plantedFolder) : nullptr);
            run =
                RunHostProgram(folder, L"host_lifetime.exe", L"load \"" + folder.PathOf(L"lib\\QVPreview.dll") + L"\"",
                               30000, c.bCurrentFolder ? plantedFolder : std::wstring());
        }
        EXPECT_EQ(GetFileAttributesW((planted + L".ran").c_str()), INVALID_FILE_ATTRIBUTES) << "the planted copy ran";
        EXPECT_EQ(run.dwExitCode, 0u);
        // These show that the host really loaded the library and opened a window. A host that
        // failed early would leave no ".ran" file either.
        EXPECT_EQ(run.report["loaded"], "1");
        EXPECT_EQ(run.report["window"], "1");
        // The report holds narrow text, widened here character by character, which is right for
        // ASCII paths only. Windows paths are compared without regard to case.
        EXPECT_EQ(lstrcmpiW(std::wstring(run.report["loader"].begin(), run.report["loader"].end()).c_str(),
                            folder.PathOf(L"lib\\QVLoadRs.dll").c_str()),
                  0)
            << run.report["loader"];
    }
}

TEST_F(HostFixture, OverlongPathsAreRefusedWithoutReachingTheEngine) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    std::wstring folder = stage.Path() + L"\\";
    // Fills the name with x so that the whole path has exactly nLength characters: with a folder
    // part of 40 and ".jpg", 300 gives 256 of them. nLength must not be less than folder and
    // extension together, or the unsigned subtraction wraps around.
    auto pathOf = [&](size_t nLength, const std::wstring& extension) {
        return folder + std::wstring(nLength - folder.size() - extension.size(), L'x') + extension;
    };
    struct Case {
        const char* name;
        std::wstring path;
        int bThumbnail;
    };
    // The lengths lie above MAX_PATH, and the rows cover photo, video, thumbnail and unknown type.
    // The last has a single name of 1993 letters: with "C:\" and ".jpg" that makes 2000 again.
    const Case cases[] = {
        {"300 characters, photo", pathOf(300, L".jpg"), 0},
        {"2000 characters, video", pathOf(2000, L".MPEG"), 0},
        {"2000 characters, thumbnail", pathOf(2000, L".avi"), 1},
        {"2000 characters, no extension", pathOf(2000, L""), 0},
        {"2000 characters in one name", L"C:\\" + std::wstring(1993, L'n') + L".jpg", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        events.clear();
        EXPECT_EQ(api.LoadFile(h, c.path.c_str(), c.bThumbnail), 0);
        EXPECT_EQ(Only(Log(), {L"LoadFile", L"LoadFileThumbnail"}), std::vector<std::wstring>{});
        EXPECT_TRUE(events.empty());
        // AddFile gives no result to check here, so the engine's log alone shows that the path was
        // refused.
        api.AddFile(h, c.path.c_str());
        EXPECT_EQ(Only(Log(), {L"LoadFile", L"LoadFileThumbnail"}), std::vector<std::wstring>{});
    }
    ClearLog();
    // A null path is refused in the same way as an overlong one: result 0 and no load call to the
    // engine.
    EXPECT_EQ(api.LoadFile(h, nullptr, 0), 0);
    api.AddFileThumbnail(h, nullptr);
    EXPECT_EQ(Only(Log(), {L"LoadFile", L"LoadFileThumbnail"}), std::vector<std::wstring>{});
    // The longest path a Windows file can have still loads.
    std::wstring longest = pathOf(MAX_PATH - 1, L".jpg");
    // WriteText takes a name relative to the staging folder, so the folder part is cut off again.
    // An empty file is enough for the load to succeed here.
    ASSERT_TRUE(stage.WriteText(longest.substr(folder.size()), ""));
    events.clear();
    EXPECT_EQ(api.LoadFile(h, longest.c_str(), 0), 1);
    EXPECT_EQ(events.size(), 1u);
}
