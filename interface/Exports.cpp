// The sixteen exports. Each runs in the library's module state, finds its window in the registry
// and keeps it alive for the length of the call, so that a host that destroys the window from
// inside a callback does not pull it from under the running operation.
#include "AFX_MAINTAIN_STATE2.h"
#include "CQVPREVIEWApp.h"
#include "QVPreview.h"
#include "interface/CHostedPreview.h"
#include "skin/SkinPaths.h"

namespace {

template <class R, class Op>
R WithPreview(HWND hWnd, R neutral, Op op) {
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    try {
        CHostedPreview* pPreview = TheApp().FindPreview(hWnd);
        if (!pPreview) return neutral;
        CWnd::KeepAlive keep = pPreview->HoldAlive();
        return op(*pPreview);
    } catch (...) {
        return neutral;
    }
}

}  // namespace

extern "C" {

HWND __cdecl CreateWnd(HWND hParent, RECT rc) {
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    try {
        return TheApp().CreatePreview(hParent, rc);
    } catch (...) {
        return nullptr;
    }
}

void __cdecl DestroyWnd(HWND hWnd) {
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    try {
        TheApp().DestroyPreview(hWnd);
    } catch (...) {
    }
}

int __cdecl SetBffPathName(LPCWSTR pszPath) {
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    return SetSkinPaths(pszPath);
}

int __cdecl LoadFile(HWND hWnd, LPCWSTR pszPath, int bThumbnail) {
    return WithPreview(hWnd, 0, [&](CHostedPreview& preview) { return preview.LoadFile(pszPath, bThumbnail) ? 1 : 0; });
}

void __cdecl AddFile(HWND hWnd, LPCWSTR pszPath) { LoadFile(hWnd, pszPath, 0); }

void __cdecl AddFileThumbnail(HWND hWnd, LPCWSTR pszPath) { LoadFile(hWnd, pszPath, 1); }

void __cdecl UnloadFile(HWND hWnd, int) {
    WithPreview(hWnd, 0, [](CHostedPreview& preview) {
        preview.UnloadFile();
        return 0;
    });
}

void __cdecl Clear(HWND hWnd) {
    WithPreview(hWnd, 0, [](CHostedPreview& preview) {
        preview.Clear();
        return 0;
    });
}

int __cdecl Play(HWND hWnd) {
    return WithPreview(hWnd, 0, [](CHostedPreview& preview) { return preview.Play() ? 1 : 0; });
}

int __cdecl Pause(HWND hWnd) {
    return WithPreview(hWnd, 0, [](CHostedPreview& preview) { return preview.Pause() ? 1 : 0; });
}

int __cdecl Stop(HWND hWnd) {
    return WithPreview(hWnd, 0, [](CHostedPreview& preview) { return preview.Stop() ? 1 : 0; });
}

void __cdecl FitToWnd(HWND hWnd, int nMode) {
    WithPreview(hWnd, 0, [&](CHostedPreview& preview) {
        preview.FitToWnd(nMode);
        return 0;
    });
}

void __cdecl Zoom(HWND hWnd, int nPercent) {
    WithPreview(hWnd, 0, [&](CHostedPreview& preview) {
        preview.Zoom(nPercent);
        return 0;
    });
}

int __cdecl GetSizePercent(HWND hWnd) {
    return WithPreview(hWnd, 0, [](CHostedPreview& preview) { return preview.GetSizePercent(); });
}

int __cdecl GetStatus(HWND hWnd) {
    return WithPreview(hWnd, static_cast<int>(PV_STATUS_STOPPED),
                       [](CHostedPreview& preview) { return preview.GetStatus(); });
}

int __cdecl SetCallback(HWND hWnd, PV_CALLBACK pfn, void* pUserData) {
    return WithPreview(hWnd, 0, [&](CHostedPreview& preview) { return preview.SetCallback(pfn, pUserData) ? 1 : 0; });
}

}  // extern "C"
