/*
 * Moves the mouse cursor and clicks through the system's input queue, pumping this thread's
 * messages after each button event.
 */
#include "Cursor.h"

#include "MessagePump.h"

bool MoveCursor(POINT pt) {
    POINT now = {};
    // The position is read back, since a successful call alone does not prove the move.
    return SetCursorPos(pt.x, pt.y) && GetCursorPos(&now) && now.x == pt.x && now.y == pt.y;
}

POINT CentreOf(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void ClickAt(POINT pt) {
    SetCursorPos(pt.x, pt.y);
    for (DWORD dwFlags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = dwFlags;
        SendInput(1, &input, sizeof input);
        PumpMessages(150);
    }
}
