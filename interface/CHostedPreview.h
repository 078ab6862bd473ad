// What the exports and the registry ask of a preview window; the preview window implements it.
#pragma once
#include <windows.h>

#include "CWnd.h"
#include "QVPreview.h"

class CHostedPreview {
public:
    // The window's handle; NULL once Windows destroyed it (the registry keeps such an entry).
    virtual HWND Handle() const = 0;
    // Postpones the object's delete until the returned guard ends, so that a host that destroys
    // the window from inside a callback does not pull it from under a running operation.
    virtual CWnd::KeepAlive HoldAlive() = 0;
    virtual BOOL DestroyWindow() = 0;
    // Before DestroyWindow when the library is unloaded with the window open.
    virtual void ReleaseEngineForUnload() = 0;
    // Deletes the object once no handler of it runs any more.
    virtual void DeleteWhenIdle() = 0;

    virtual BOOL LoadFile(LPCWSTR pszPath, BOOL bThumbnail) = 0;
    virtual void UnloadFile() = 0;
    virtual void Clear() = 0;
    virtual BOOL Play() = 0;
    virtual BOOL Pause() = 0;
    virtual BOOL Stop() = 0;
    virtual void FitToWnd(int nMode) = 0;
    virtual void Zoom(int nPercent) = 0;
    virtual int GetSizePercent() const = 0;
    virtual int GetStatus() const = 0;
    virtual BOOL SetCallback(PV_CALLBACK pfn, void* pUserData) = 0;

protected:
    ~CHostedPreview() = default;
};

// A new preview window, created as a child of hParent; NULL, with nothing left behind, when it
// cannot be made.
CHostedPreview* MakePreviewWindow(HWND hParent);

// Registers the preview windows' own window messages; once, when the library starts.
void RegisterPreviewMessages();
