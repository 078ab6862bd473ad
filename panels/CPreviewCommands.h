// What a panel, a popup or the full-screen bar may ask of its preview window, which hands itself
// to each of them as this when it creates them. The window in turn tells them its state.
#pragma once
#include <windows.h>

#include "CWnd.h"

class CPreviewCommands {
public:
    // TRUE once the window is destroyed (the host may do so from inside any callback); the caller
    // must then touch nothing of it.
    virtual BOOL IsGone() const = 0;
    // Postpones the window object's delete until the returned guard ends.
    virtual CWnd::KeepAlive HoldAlive() = 0;
    // FALSE for a panel that a host took into a window of its own.
    virtual BOOL IsParentOf(HWND hChild) const = 0;

    virtual void TogglePlayPause() = 0;
    virtual BOOL Stop() = 0;
    // nPos in tenths of a second.
    virtual void SeekTo(int nPos) = 0;
    virtual void ShowNext() = 0;
    virtual void ShowPrevious() = 0;
    virtual void ToggleFitMode() = 0;
    // The zoom popup's slider: the percent becomes the window's scale.
    virtual void ZoomToPercent(int nPercent) = 0;
    // rcButton: the opening button's rectangle in screen coordinates.
    virtual void ShowZoomPopup(const RECT& rcButton) = 0;
    virtual void ShowVolumePopup(const RECT& rcButton) = 0;
    // bApply: the volume, kept within the mixer's bounds, is written too; otherwise only stored.
    virtual void SetVolume(UINT nVolume, BOOL bApply) = 0;
    virtual void ToggleMute() = 0;
    virtual void BeginCrop() = 0;
    virtual void ApplyCrop() = 0;
    virtual void CancelCrop() = 0;
    virtual void SnapshotVideo() = 0;
    // The bar's exit button; the bar's window is gone when this returns.
    virtual void ExitFullScreen() = 0;

protected:
    ~CPreviewCommands() = default;
};
