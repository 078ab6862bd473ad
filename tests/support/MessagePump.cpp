#include "MessagePump.h"

void DispatchPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpMessages(DWORD nMilliseconds) {
    PumpUntil([] { return false; }, nMilliseconds);
}

bool PumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        DispatchPending();
        if (condition()) return true;
        if (GetTickCount() - start >= nTimeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}
