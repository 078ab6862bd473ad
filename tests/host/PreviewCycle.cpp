/*
 * Runs one create, load and destroy round against the bound exports, and counts this thread's
 * windows so that a caller can compare the number before and after.
 */
#include "PreviewCycle.h"

#include "MessagePump.h"

namespace {
BOOL CALLBACK CountOne(HWND, LPARAM lParam) {
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

BOOL CALLBACK CountWithDescendants(HWND hWnd, LPARAM lParam) {
    ++*reinterpret_cast<int*>(lParam);
    // EnumChildWindows already descends into grandchildren, so CountOne must not recurse: a
    // top-level window with one child and one grandchild adds 1 + 2 = 3.
    EnumChildWindows(hWnd, &CountOne, lParam);
    return TRUE;
}

int CALLBACK IgnoreEvent(int, INT_PTR, int, void*) { return 0; }

}  // namespace

bool RunPreviewCycle(const PreviewApi& api, HWND hHost, const std::wstring& path) {
    HWND hWnd = api.CreateWnd(hHost, RECT{0, 0, 640, 480});
    if (!hWnd) return false;
    SetWindowPos(hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    api.SetCallback(hWnd, &IgnoreEvent, nullptr);
    bool bLoaded = api.LoadFile(hWnd, path.c_str(), 0) == 1;
    api.DestroyWnd(hWnd);
    DispatchPending();
    return bLoaded;
}

int CountThreadWindows() {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWithDescendants, reinterpret_cast<LPARAM>(&n));
    return n;
}
