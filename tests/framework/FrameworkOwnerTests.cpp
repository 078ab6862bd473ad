// The scoped owners free what they own when their scope ends, and no earlier.
#include <gtest/gtest.h>

#include <utility>

#include "CWinThread.h"
#include "ScopedDC.h"
#include "ScopedGdiObject.h"
#include "ScopedHandle.h"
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

bool IsOpen(HANDLE h) {
    DWORD dwFlags = 0;
    return GetHandleInformation(h, &dwFlags) != FALSE;
}

// A factory of the kind the owners are made for: the handle leaves it inside its owner.
ScopedHandle MakeEvent() { return ScopedHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr)); }
}  // namespace

// A handle moves from owner to owner without being closed and is closed once, by the owner it
// went to; a move onto an owner closes what that owner held, and an owner moved from holds
// nothing.
TEST(FrameworkOwners, MovedOwnersCloseTheirHandleOnceWhereItWent) {
    HANDLE hMoved = nullptr;
    {
        ScopedHandle made = MakeEvent();
        hMoved = made.Get();
        ASSERT_TRUE(IsOpen(hMoved));
        ScopedHandle taken(std::move(made));
        EXPECT_FALSE(made.IsValid());
        EXPECT_EQ(taken.Get(), hMoved);
        ScopedHandle other = MakeEvent();
        HANDLE hOther = other.Get();
        other = std::move(taken);
        EXPECT_FALSE(IsOpen(hOther)) << "the handle moved over is closed";
        EXPECT_FALSE(taken.IsValid());
        EXPECT_EQ(other.Get(), hMoved);
        EXPECT_TRUE(IsOpen(hMoved)) << "a move closes nothing it carries";
    }
    EXPECT_FALSE(IsOpen(hMoved));
}

// An owner handed to a call that returns a handle through a parameter closes what it held first
// and then owns what the call made.
TEST(FrameworkOwners, AnOwnerFilledByACallClosesWhatItHeldAndOwnsTheNewHandle) {
    ScopedHandle process = MakeEvent();
    HANDLE hBefore = process.Get();
    HANDLE* phOut = process.Out();
    EXPECT_FALSE(IsOpen(hBefore));
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), phOut, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    EXPECT_EQ(GetProcessId(process.Get()), GetCurrentProcessId());
    HANDLE hMade = process.Get();
    process.Reset();
    EXPECT_FALSE(IsOpen(hMade));
}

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
