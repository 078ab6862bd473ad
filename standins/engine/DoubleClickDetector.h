// Tells a double click from two presses of the left button: the video's own window has no
// double clicks of its own and hands the engine's window only the presses.
#pragma once
#include <windows.h>

class DoubleClickDetector {
public:
    // True when this press follows the last one within the system's double-click time and
    // rectangle; the press after a double click starts a new pair.
    bool Press(POINT pt, DWORD dwTime);
    // A double click that came as such ends the pair.
    void Reset() { m_bPending = false; }

private:
    bool m_bPending = false;
    POINT m_ptLast = {};
    DWORD m_dwLast = 0;
};
