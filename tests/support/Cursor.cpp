#include "Cursor.h"

bool MoveCursor(POINT pt) {
    POINT now = {};
    return SetCursorPos(pt.x, pt.y) && GetCursorPos(&now) && now.x == pt.x && now.y == pt.y;
}

POINT CentreOf(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}
