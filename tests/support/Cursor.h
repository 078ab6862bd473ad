// The mouse cursor for tests of pointer input: a virtual display may refuse to move it.
#pragma once
#include <windows.h>

// Puts the cursor at a screen point; false when the display does not follow.
bool MoveCursor(POINT pt);
// The centre of a window's outer rectangle, in screen coordinates.
POINT CentreOf(HWND hWnd);
// A press of the left button at the point and its release a moment later, as the user's mouse
// gives them, with this thread's messages dispatched after each.
void ClickAt(POINT pt);
