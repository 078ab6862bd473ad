/*
 * Runs this thread's message loop for a limited time or until a condition holds. The timed
 * functions all end in PumpAsHostUntil, the plain ones without a host window.
 */
#include "MessagePump.h"

namespace {
void DispatchPendingFor(HWND hTopLevel) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message that the dialog handling has used must not be dispatched again.
        if (hTopLevel && IsDialogMessageW(hTopLevel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
}  // namespace

void DispatchPending() { DispatchPendingFor(nullptr); }

void PumpMessages(DWORD nMilliseconds) {
    PumpUntil([] { return false; }, nMilliseconds);
}

bool PumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs) {
    return PumpAsHostUntil(nullptr, condition, nTimeoutMs);
}

bool PumpAsHostUntil(HWND hTopLevel, const std::function<bool()>& condition, DWORD nTimeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        DispatchPendingFor(hTopLevel);
        // Tested before the time, so even a timeout of 0 dispatches once and checks once.
        if (condition()) return true;
        if (GetTickCount() - start >= nTimeoutMs) return false;
        // Wakes after 10 ms without input too, for conditions that no message announces.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpAsHost(HWND hTopLevel, DWORD nMilliseconds) {
    PumpAsHostUntil(
        hTopLevel, [] { return false; }, nMilliseconds);
}
