// The scoped owners free what they own when their scope ends, and no earlier.
#include <gtest/gtest.h>

#include "CWinThread.h"
#include "ScopedDC.h"
#include "ScopedGdiObject.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"

TEST(FrameworkOwners, GdiObjectsAndMemoryDCsAreDeletedAndSelectionsPutBack) {
    ScopedDC screen(nullptr);
    ASSERT_NE(screen.Get(), nullptr);
    HDC hMemory = nullptr;
    HBITMAP hBitmap = nullptr;
    {
        ScopedMemoryDC memory(screen.Get());
        hMemory = memory.Get();
        ASSERT_EQ(GetObjectType(hMemory), DWORD(OBJ_MEMDC));
        HGDIOBJ hDefault = GetCurrentObject(hMemory, OBJ_BITMAP);
        ScopedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 8, 8));
        hBitmap = bitmap.Get();
        {
            ScopedSelectObject select(hMemory, bitmap.Get());
            EXPECT_EQ(GetCurrentObject(hMemory, OBJ_BITMAP), hBitmap);
        }
        // Out of the DC again, so that it can be deleted.
        EXPECT_EQ(GetCurrentObject(hMemory, OBJ_BITMAP), hDefault);
    }
    EXPECT_EQ(GetObjectType(hBitmap), 0u);
    EXPECT_EQ(GetObjectType(hMemory), 0u);

    HBRUSH hBrush = nullptr;
    {
        ScopedBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
        hBrush = brush.Release();
    }
    EXPECT_EQ(GetObjectType(hBrush), DWORD(OBJ_BRUSH)) << "a released object belongs to the caller";
    ScopedBrush(hBrush).Reset();
    EXPECT_EQ(GetObjectType(hBrush), 0u);
}

namespace {
UINT ReturnSeven(LPVOID) { return 7; }
}  // namespace

TEST(FrameworkOwners, ThreadHandleLivesAsLongAsTheThreadObject) {
    CWinThread* pThread = AfxBeginThread(&ReturnSeven, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    HANDLE hThread = pThread->m_hThread.Get();
    ASSERT_EQ(WaitForSingleObject(hThread, 10000), WAIT_OBJECT_0);
    DWORD dwExitCode = 0;
    EXPECT_TRUE(GetExitCodeThread(hThread, &dwExitCode));
    EXPECT_EQ(dwExitCode, 7u);
    delete pThread;
    DWORD dwFlags = 0;
    EXPECT_FALSE(GetHandleInformation(hThread, &dwFlags));
}
