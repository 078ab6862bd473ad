// How the picture is shown: the fit-mode switch, the redraw on entering full screen and the fit mode
// a wheel zoom leaves, as engine call sequences of the window alone.
#include "Cursor.h"
#include "PreviewFixture.h"
#include "engine/EngineMessages.h"

using Lines = std::vector<std::wstring>;

// Checks the exact engine calls the window makes when its view changes, together with the fit mode
// and scale it reports afterwards. Each test loads a file, clears the log so that the load's own
// calls drop out, triggers one change by method or by engine message, and compares the log. In the
// fit cases the engine reports 250 during the load and 40 afterwards, so the final scale tells
// where it came from: 40 was read again, 100 was set by the zoom, and 250 was left alone.
TEST_F(PreviewFixture, FitSwitchGoesToActualSizeWithZoomFirstAndBackWithoutAndRereadsOnlyAPhotosScale) {
    struct Case {
        const char* name;
        const wchar_t* file;
        int nFitBefore;  // set through FitToWnd before the switch
        int nFitAfter;
        Lines calls;
        int nPercentAfter;  // the engine reports 40 after the switch
    } const cases[] = {
        {"photo, fitted to actual size",
         L"C:\\media\\a.jpg",
         1,
         0,
         {L"Zoom(100, 1)", L"FitToWnd(0, 1)", L"ShowWnd(1, 1)", L"GetImageSizePercent(1)"},
         40},
        {"photo, actual size to fitted",
         L"C:\\media\\a.jpg",
         0,
         1,
         {L"FitToWnd(1, 1)", L"ShowWnd(1, 1)", L"GetImageSizePercent(1)"},
         40},
        {"photo, another mode counts as fitted",
         L"C:\\media\\a.jpg",
         2,
         0,
         {L"Zoom(100, 1)", L"FitToWnd(0, 1)", L"ShowWnd(1, 1)", L"GetImageSizePercent(1)"},
         40},
        {"video, fitted to actual size",
         L"C:\\media\\a.avi",
         1,
         0,
         {L"Zoom(100, 1)", L"FitToWnd(0, 1)", L"ShowWnd(1, 1)"},
         100},
        {"video, actual size to fitted: the scale stays",
         L"C:\\media\\a.avi",
         0,
         1,
         {L"FitToWnd(1, 1)", L"ShowWnd(1, 1)"},
         250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->SetResult("GetImageSizePercent", 250);
        ASSERT_TRUE(dlg->LoadFile(c.file, FALSE));
        ASSERT_EQ(dlg->GetSizePercent(), 250);
        // Puts the window into the starting mode before the log is cleared, so this call does not
        // show up among those of the switch.
        dlg->FitToWnd(c.nFitBefore);
        engine->SetResult("GetImageSizePercent", 40);
        engine->ClearLog();

        dlg->ToggleFitMode();
        EXPECT_EQ(EngineLog(), c.calls);
        EXPECT_EQ(dlg->GetFitMode(), c.nFitAfter);
        EXPECT_EQ(dlg->GetSizePercent(), c.nPercentAfter);
    }
}

TEST_F(PreviewFixture, EnteringFullScreenRedrawsAtTheEnginesPositionOnlyForAVideoWithALength) {
    struct Case {
        const char* name;
        const wchar_t* file;
        int nFrameCount;
        Lines calls;
    } const cases[] = {
        // First, in the fresh window: a photo load leaves the length of a video before it.
        {"photo", L"C:\\media\\a.jpg", 250, {L"SetFullScreen(1, 1)", L"GetLLCurrentFrame(1)"}},
        {"video with a length",
         L"C:\\media\\a.avi",
         250,
         {L"SetFullScreen(1, 1)", L"GetLLCurrentFrame(1)", L"SetLLCurrentFrame(123456789, 1)"}},
        {"video without a length", L"C:\\media\\a.avi", 0, {L"SetFullScreen(1, 1)", L"GetLLCurrentFrame(1)"}},
    };
    // A distinctive position, so that the same number in SetLLCurrentFrame proves the redraw seeks
    // to where the engine stands and not to the start.
    engine->SetResult("GetLLCurrentFrame", 123456789);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the load, since the calls expected from the switch include no request for the
        // frame count.
        engine->SetResult("GetFrameCount", c.nFrameCount);
        ASSERT_TRUE(dlg->LoadFile(c.file, FALSE));
        engine->ClearLog();
        engine->SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0);
        EXPECT_EQ(EngineLog(), c.calls);
        ASSERT_EQ(dlg->GetStatus(), PV_STATUS_FULLSCREEN);

        engine->ClearLog();
        // The same message switches back, which also returns the shared window to normal for the
        // next case.
        engine->SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0);
        EXPECT_EQ(EngineLog(), Lines{L"SetFullScreen(0, 1)"}) << "leaving seeks nothing";
    }
}

TEST_F(PreviewFixture, CtrlWheelZoomLeavesTheWindowFitted) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\a.jpg", FALSE));
    dlg->ToggleFitMode();
    ASSERT_EQ(dlg->GetFitMode(), 0);
    ASSERT_EQ(dlg->GetSizePercent(), 100);
    // The wheel messages below pass 0 as their position, so the real cursor is put over the window
    // first; where that is impossible the test is skipped, not failed.
    if (!MoveCursor(CentreOf(dlg->m_hWnd))) GTEST_SKIP() << "the cursor cannot be placed on this display";

    engine->ClearLog();
    // The low word holds the keys and the high word the turn, here one notch forward. With Shift
    // held as well as Ctrl nothing may zoom.
    engine->SendToDrain(WM_PV_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL | MK_SHIFT, WHEEL_DELTA), 0);
    EXPECT_EQ(dlg->GetFitMode(), 0) << "a wheel turn that does not zoom leaves the mode";
    engine->SendToDrain(WM_PV_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0);
    EXPECT_EQ(dlg->GetFitMode(), 1);
    // The log covers both turns: the first sent nothing, the second raised 100 to 110. No FitToWnd
    // appears, so the mode went from 0 to 1 in the window without a call to the engine.
    EXPECT_EQ(EngineLog(), Lines{L"Zoom(110, 1)"});
}
