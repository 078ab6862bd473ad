// How a panel, a popup or the full-screen bar calls its preview window. A click runs on the
// child's own window procedure, which holds the child but not the preview window, and the host
// may destroy the preview window from inside the callback that the call raises (next, previous,
// a reload, a modal loop).
#pragma once
#include "panels/CPreviewCommands.h"

// Runs fn(preview) with the preview window held alive for the call; nothing when there is none
// or it is gone. FALSE when the window was not there or is gone afterwards: the caller must then
// touch nothing of it.
template <class Fn>
BOOL CallPreview(CPreviewCommands* pPreview, Fn fn) {
    if (!pPreview || pPreview->IsGone()) return FALSE;
    CWnd::KeepAlive keep = pPreview->HoldAlive();
    fn(*pPreview);
    return !pPreview->IsGone();
}

// The preview window of a panel while the panel is its child; NULL once a host took the panel
// into a window of its own.
CPreviewCommands* PanelPreview(CPreviewCommands* pPreview, HWND hPanel);
