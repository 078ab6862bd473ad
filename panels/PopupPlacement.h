// Where the zoom and volume popups go: just above the button that opened them, left edges lined
// up, in screen coordinates.
#pragma once
#include <windows.h>

class CWnd;

// The popup's height as its window rectangle or its client area gives it.
int WindowHeight(const CWnd& popup);
int ClientHeight(const CWnd& popup);

// Moves the popup so that its left edge is at the button's left and its top nHeight above the
// button's top, keeping its size and z-order; nShowFlag is 0 or SWP_SHOWWINDOW.
void PlaceAboveButton(CWnd& popup, const RECT& rcButton, int nHeight, UINT nShowFlag);
