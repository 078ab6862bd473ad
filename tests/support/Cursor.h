// The mouse cursor for tests of pointer input: a virtual display may refuse to move it.
#pragma once
#include <windows.h>

// Puts the cursor at a screen point; false when the display does not follow.
bool MoveCursor(POINT pt);
// The centre of a window's outer rectangle, in screen coordinates.
POINT CentreOf(HWND hWnd);
