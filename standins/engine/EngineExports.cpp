// The 34 entry points of the view engine. Each finds its drawing window by id (-1 when there is
// none); nothing throws out of an export.
#include <windows.h>

#include "EngineView.h"
#include "engine/EngineProtocol.h"

// With C linkage the parameter types are not part of the exported names, so these functions cannot
// be overloaded.
#define ENGINE_EXPORT extern "C" __declspec(dllexport)

namespace {

// Turns a C++ exception into the failure value, because callers across the DLL boundary cannot be
// expected to catch one. The type of that value also fixes the return type.
template <class R, class Body>
R Guarded(R failure, Body body) {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

// Runs pfn on the view with this id; -1 without one.
template <class R = int, class Fn, class... Args>
R OnView(int nId, Fn pfn, Args... args) {
    // The lookup runs inside the guard too, since Find may have to allocate the map of views on
    // first use.
    return Guarded(R(-1), [&] {
        EngineView* pView = EngineView::Find(nId);
        return pView ? R((pView->*pfn)(args...)) : R(-1);
    });
}

// A null path structure becomes a null text, which LoadFile answers with -1 after it has unloaded
// the current file.
LPCWSTR Text(const EnginePath* pPath) { return pPath ? pPath->pszText : nullptr; }

}  // namespace

ENGINE_EXPORT int WINAPI CreateWnd(HWND hParent, COLORREF crBackground) {
    return Guarded(-1, [&] { return EngineView::Create(hParent, crBackground); });
}

// Returns 0 for an unknown id as well, because erasing an absent key does nothing.
ENGINE_EXPORT int WINAPI DestroyWnd(int nId) {
    return Guarded(-1, [&] {
        EngineView::Destroy(nId);
        return 0;
    });
}

ENGINE_EXPORT int WINAPI PutMessageDrain(HWND hDrain, int nId) {
    return OnView(nId, &EngineView::PutMessageDrain, hDrain);
}

ENGINE_EXPORT int WINAPI LoadFile(const EnginePath* pPath, int nId, int) {
    return OnView(nId, &EngineView::LoadFile, Text(pPath), false);
}

// The flag marks a video as a still, so a later Play returns 0; a photo loads just as it does
// through LoadFile.
ENGINE_EXPORT int WINAPI LoadFileThumbnail(const EnginePath* pPath, int nId, int) {
    return OnView(nId, &EngineView::LoadFile, Text(pPath), true);
}

ENGINE_EXPORT int WINAPI UnloadFile(int nId) { return OnView(nId, &EngineView::UnloadFile); }
ENGINE_EXPORT int WINAPI Play(int nId) { return OnView(nId, &EngineView::Play); }
ENGINE_EXPORT int WINAPI Stop(int nId) { return OnView(nId, &EngineView::Stop); }
ENGINE_EXPORT int WINAPI Pause(int nId) { return OnView(nId, &EngineView::Pause); }
ENGINE_EXPORT int WINAPI ShowWnd(int nShow, int nId) { return OnView(nId, &EngineView::ShowWnd, nShow); }

ENGINE_EXPORT int WINAPI SetWndPos(int x, int y, int cx, int cy, int nId) {
    return OnView(nId, &EngineView::SetWndPos, x, y, cx, cy);
}

ENGINE_EXPORT int WINAPI SetFullScreen(int nFullScreen, int nId) {
    return OnView(nId, &EngineView::SetFullScreen, nFullScreen);
}

ENGINE_EXPORT int WINAPI GetResolution(int nId) { return OnView(nId, &EngineView::GetResolution); }

// Counts tenths of a second, not frames: 25 seeks to 2.5 seconds.
ENGINE_EXPORT int WINAPI SetCurrentFrame(int nTenths, int nId) {
    return OnView(nId, &EngineView::SetCurrentFrame, nTenths);
}

// The result is the length in whole seconds, not a number of frames.
ENGINE_EXPORT int WINAPI GetFrameCount(int nId) { return OnView(nId, &EngineView::GetFrameCount); }
ENGINE_EXPORT int WINAPI Zoom(int nPercent, int nId) { return OnView(nId, &EngineView::Zoom, nPercent); }
ENGINE_EXPORT int WINAPI FitToWnd(int nFit, int nId) { return OnView(nId, &EngineView::FitToWnd, nFit); }
ENGINE_EXPORT int WINAPI IsPlaying(int nId) { return OnView(nId, &EngineView::IsPlaying); }

ENGINE_EXPORT int WINAPI GetImageSizePercent(int nId) { return OnView(nId, &EngineView::GetImageSizePercent); }

// The rectangle is ignored, as the user drags the selection with the mouse. It must stay in the
// signature because callers pass it by value.
ENGINE_EXPORT int WINAPI Crop(RECT, int, int nId) { return OnView(nId, &EngineView::Crop); }

ENGINE_EXPORT int WINAPI SaveCropFile(const wchar_t* pszPath, int nId) {
    return OnView(nId, &EngineView::SaveCropFile, pszPath);
}

// The buffer, when given, needs room for MAX_PATH characters including the terminator.
ENGINE_EXPORT int WINAPI ApplyCrop(wchar_t* pszBuffer, int nId) {
    return OnView(nId, &EngineView::ApplyCrop, pszBuffer);
}

ENGINE_EXPORT int WINAPI CancelCrop(int nId) { return OnView(nId, &EngineView::CancelCrop); }

ENGINE_EXPORT int WINAPI SetLLCurrentFrame(LONGLONG llTime, int nId) {
    return OnView(nId, &EngineView::SetLLCurrentFrame, llTime);
}

ENGINE_EXPORT LONGLONG WINAPI GetLLCurrentFrame(int nId) {
    // The type is named because the default int would cut off positions past about 214 seconds,
    // counted in 100-nanosecond units.
    return OnView<LONGLONG>(nId, &EngineView::GetLLCurrentFrame);
}

// Present for callers that resolve every entry point; this engine gives them no meaning.
ENGINE_EXPORT int WINAPI SetBkGndColor(int) { return -1; }
ENGINE_EXPORT int WINAPI GetSize(int) { return -1; }
ENGINE_EXPORT int WINAPI GetDuration(int) { return -1; }
ENGINE_EXPORT int WINAPI GetCurrentFrame(int) { return -1; }
ENGINE_EXPORT int WINAPI IsPaused(int) { return -1; }
ENGINE_EXPORT int WINAPI GetBitmapRaw(int) { return -1; }
ENGINE_EXPORT int WINAPI GetFirstFrame(int) { return -1; }
ENGINE_EXPORT int WINAPI GetLLFrameCount(int) { return -1; }
ENGINE_EXPORT int WINAPI SetPrevNextFrame(int) { return -1; }

QV_ENGINE_ENTRY_POINTS(QV_ENGINE_CHECK_EXPORT)

// A host that ends its process right after unloading our caller leaves the views of the windows
// handed over to its message loop open, with their graphs running: they are not touched then.
BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID pvReserved) {
    // A null pvReserved on detach means the DLL is being unloaded while the process lives on. The
    // views go first, since a window class cannot be unregistered while windows of it exist.
    if (dwReason == DLL_PROCESS_DETACH && !pvReserved) {
        EngineView::DestroyAll();
        EngineView::UnregisterWindowClass();
    }
    return TRUE;
}
