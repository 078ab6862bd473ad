// Next and previous through the host, the file counter, and the full-screen pointer threshold.
#include <algorithm>

#include "PanelWindows.h"
#include "PreviewFixture.h"
#include "ResourceIds.h"
#include "engine/EngineMessages.h"

namespace {
class PreviewNavigation : public PreviewFixture {
protected:
    // Searches the log from its end, so the latest of the three commands wins; without one the
    // result is empty. The local copy matters because EngineLog returns a new vector on every
    // call, and both iterators must come from the same one.
    std::wstring LastPlayCommand() const {
        std::vector<std::wstring> log = EngineLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (*it == L"Play(1)" || *it == L"Stop(1)" || *it == L"Pause(1)") return *it;
        return L"";
    }
};
}  // namespace

// The host's index counts from zero and the label from one: index 4 of 5 reads "5/5", and an
// untouched record reads "1/0".
TEST_F(PreviewNavigation, CounterShowsWhatTheHostFilledAndZerosOtherwise) {
    struct Case {
        bool bFill;
        int nIndex, nCount;
        const wchar_t* pszCounter;
    } cases[] = {
        {true, 0, 12, L"1/12"},
        {true, 4, 5, L"5/5"},
        {false, 0, 0, L"1/0"},  // a host that fills nothing: the record was zeroed, no garbage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCounter);
        // Starts at -1 so that the zero checks below fail if the event never arrives.
        PV_FILEPOSITION seen = {-1, -1, -1, -1};
        onEvent = [&](int nEvent, INT_PTR pParam) {
            if (nEvent != PV_EVENT_FILELOADED) return;
            auto* pos = reinterpret_cast<PV_FILEPOSITION*>(pParam);
            // Copied before the host's answer goes in, to keep the record as the window handed it
            // over.
            seen = *pos;
            if (c.bFill) {
                pos->nCount = c.nCount;
                pos->nIndex = c.nIndex;
            }
        };
        ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\a.jpg", FALSE));
        EXPECT_EQ(seen.nReserved, 0);
        EXPECT_EQ(seen.nCount, 0);
        EXPECT_EQ(seen.nIndex, 0);
        EXPECT_EQ(seen.nFlag, 0);
        EXPECT_EQ(ItemText(FindPanel(dlg->m_hWnd, kPhotoPanelText), IDC_COUNTER), c.pszCounter);
    }
}

TEST_F(PreviewNavigation, NextVideoKeepsThePlayStateSavedWhenAsked) {
    struct Case {
        const char* name;
        bool bPauseFirst;
        const wchar_t* pszCommand;
        int nStatus;
    } cases[] = {
        {"paused before", true, L"Stop(1)", PV_STATUS_STOPPED},
        {"playing before", false, L"Play(1)", PV_STATUS_PLAYING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onEvent = nullptr;
        ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\one.avi", FALSE));
        if (c.bPauseFirst) {
            ASSERT_TRUE(dlg->Pause());
        }
        onEvent = [&](int nEvent, INT_PTR) {
            // This load runs inside ShowNext, so the second video is already in place when
            // ShowNext returns.
            if (nEvent == PV_EVENT_NEXT) dlg->LoadFile(L"C:\\media\\two.avi", FALSE);
        };
        engine->ClearLog();
        dlg->ShowNext();
        EXPECT_EQ(LastPlayCommand(), c.pszCommand);
        EXPECT_EQ(dlg->GetStatus(), c.nStatus);
        EXPECT_FALSE(PreviewAccess::NextPending(dlg));
    }
}

// The request carries 0 in thumbnail mode and 1 outside it. A request the host leaves unanswered
// stays pending, and the next load then keeps the old mode whatever its own argument says; only
// the load after that obeys its FALSE.
TEST_F(PreviewNavigation, RequestsCarryTheThumbnailModeAndNeedACallback) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\one.avi", TRUE));
    events.clear();
    dlg->ShowPrevious();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].nEvent, PV_EVENT_PREVIOUS);
    EXPECT_EQ(events[0].pParam, 0);

    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\one.avi", FALSE));  // still pending: keeps thumbnail mode
    EXPECT_TRUE(dlg->IsThumbnailMode());
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\one.avi", FALSE));
    events.clear();
    dlg->ShowNext();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].pParam, 1);

    dlg->SetCallback(nullptr, nullptr);
    // The unanswered request above left the flag set. Clearing it lets the last check show that a
    // request without a callback does not set it again.
    PreviewAccess::NextPending(dlg) = FALSE;
    dlg->ShowNext();
    EXPECT_FALSE(PreviewAccess::NextPending(dlg));
}

TEST_F(PreviewNavigation, HostDestroyingTheWindowInsideNextLeavesNothingRunning) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\one.avi", FALSE));
    bool bDeleted = false;
    onEvent = [&](int nEvent, INT_PTR) {
        if (nEvent != PV_EVENT_NEXT) return;
        dlg->LoadFile(L"C:\\media\\two.avi", FALSE);
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
        bDeleted = true;
    };
    {
        CWnd::KeepAlive keep(dlg);  // as the window procedure holds it when a button asks
        dlg->ShowNext();
        EXPECT_TRUE(bDeleted);
        EXPECT_EQ(dlg->m_hWnd, nullptr);
    }
    // The object may be gone once the keeper has left its scope, so TearDown must not reach it.
    dlg = nullptr;
    EXPECT_EQ(engine->LiveWindowCount(), 0);
}

// Each distance is measured from the last accepted point, so the rows depend on their order. After
// (4, 4) is accepted, (7, 9) is 3 right and 5 down: 3 is not more than 3, so the point stays at
// (4, 4).
TEST_F(PreviewNavigation, PointerRevealsOnlyAfterMovingMoreThanThreePixelsBothWays) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\one.avi", FALSE));  // names the window as the drain
    engine->SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0);
    ASSERT_EQ(dlg->GetStatus(), PV_STATUS_FULLSCREEN);
    struct Case {
        int x, y;
        int nLastX, nLastY;
    } cases[] = {
        {4, 2, 0, 0},  // 4 right, 2 down: not accepted
        {4, 4, 4, 4},  // 4 right, 4 down: accepted
        {7, 9, 4, 4},  // 3 right: not accepted
        {0, 0, 0, 0},  // back 4 both ways: accepted
    };
    for (const Case& c : cases) {
        engine->SendToDrain(WM_PV_MOUSEMOVE, 0, MAKELPARAM(c.x, c.y));
        EXPECT_EQ(PreviewAccess::LastMouse(dlg).x, c.nLastX);
        EXPECT_EQ(PreviewAccess::LastMouse(dlg).y, c.nLastY);
    }
    engine->SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0);
    // The last accepted point is (0, 0) by now, so a move to (50, 50) that got through would show.
    engine->SendToDrain(WM_PV_MOUSEMOVE, 0, MAKELPARAM(50, 50));
    EXPECT_EQ(PreviewAccess::LastMouse(dlg).x, 0);  // outside full screen: ignored
}

TEST_F(PreviewNavigation, WithoutSkinLibraryTheEngineBackgroundIsBlack) {
    // The fixture's window was set up with no skin library beside the program.
    dlg->DestroyWindow();
    CWnd::DeleteWhenIdle(dlg);
    dlg = new CQVPreviewDlg;
    // Cleared after the first window is gone and before the second is created, so that entry 0 is
    // the new window's CreateWnd with its background colour.
    engine->ClearLog();
    ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
    ASSERT_FALSE(EngineLog().empty());
    EXPECT_EQ(EngineLog()[0], L"CreateWnd(0x00000000)");
}
