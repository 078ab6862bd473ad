// Many create, load and destroy cycles in one process leave nothing behind.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "MessagePump.h"
#include "PreviewCycle.h"

TEST_F(HostFixture, ThousandCreateLoadDestroyCyclesLeaveNoWindowsBehind) {
    std::wstring files[] = {MediaFile(L"Holiday.JPG"), MediaFile(L"clip.MPEG")};
    // A first window loads the engine double, which the test then keeps loaded, and gives the thread
    // its one-time windows; counting starts after it.
    HWND hFirst = CreatePreview();
    ASSERT_NE(hFirst, nullptr);
    api.DestroyWnd(hFirst);
    PumpMessages(20);
    int nStartWindows = CountThreadWindows();
    int nStartEngineWindows = Engine().LiveWindowCount();
    EXPECT_EQ(nStartEngineWindows, 0);

    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(RunPreviewCycle(api, host->Get(), files[i % 2])) << "cycle " << i;
        if (i % 100 == 0) Engine().ClearLog();  // keeps the double's log short
    }
    PumpMessages(50);

    EXPECT_EQ(CountThreadWindows(), nStartWindows);
    EXPECT_EQ(Engine().LiveWindowCount(), nStartEngineWindows);
    EXPECT_EQ(api.GetSizePercent(nullptr), 0) << "an orphaned entry was left in the registry";
}
