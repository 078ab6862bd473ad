// The view engine binding against an engine library that lacks one of the 34 entry points.
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "engine/QVPVViewEngWp.h"

TEST(IncompleteEngine, IsFreedUnusedAndLoadFails) {
    TestWindow parent;
    REQUIRE_WINDOW(parent);
    {
        QVPVViewEngWp binding;
        EXPECT_FALSE(binding.Load(parent.Get(), 0x00222222));
        EXPECT_EQ(GetModuleHandleW(L"QVPVViewEngU.dll"), nullptr);
        EXPECT_EQ(binding.Play(), -1);
    }
    wchar_t szCalled[64] = L"";
    EXPECT_EQ(GetEnvironmentVariableW(L"QV_INCOMPLETE_ENGINE_CALLED", szCalled, 64), 0u) << szCalled;
}
