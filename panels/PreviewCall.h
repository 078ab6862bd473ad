// How a panel calls its preview window. A click runs on the panel's own window procedure, which
// holds the panel but not the preview window, and the host may destroy the preview window from
// inside the callback that the call raises (next, previous, a reload, a modal loop).
#pragma once
#include "preview/CQVPreviewDlg.h"

// The preview window that the panel's parent window is; NULL for a panel without a parent, or
// one that a host re-parented to a window that is no preview window of this library.
CQVPreviewDlg* ParentPreview(HWND hPanel);

// Runs fn(preview) with the preview window held alive for the call; nothing when there is none.
// fn must check IsGone() before it touches the preview window again after a call that may raise
// a callback.
template <class Fn>
void CallPreview(CQVPreviewDlg* pPreview, Fn fn) {
    if (!pPreview || pPreview->IsGone()) return;
    CWnd::KeepAlive keep(pPreview);
    fn(*pPreview);
}
