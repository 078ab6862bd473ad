// Binding to the view engine library "QVPVViewEngU.dll": loads it, has it create one drawing
// window inside the preview window, and forwards each operation with that window's id. Without
// an engine window every operation returns its neutral result and calls nothing.
#pragma once
#include <windows.h>

#include "CString.h"
#include "ScopedLibrary.h"
#include "engine/EngineMessages.h"

class QVPVViewEngWp {
public:
    QVPVViewEngWp() = default;
    virtual ~QVPVViewEngWp();
    QVPVViewEngWp(const QVPVViewEngWp&) = delete;
    QVPVViewEngWp& operator=(const QVPVViewEngWp&) = delete;

    // Loads the engine and creates its drawing window; TRUE at once when it already exists.
    BOOL Load(HWND hParent, COLORREF crBackground);

    // Neutral result 0.
    int PutMessageDrain(HWND hDrain);
    int IsPlaying();
    // Neutral result -1 (all 64 bits set). Media time in 100-nanosecond units.
    LONGLONG GetLLCurrentFrame();
    // Neutral result -1 for all others.
    int LoadFile(const CString& strPath);
    int LoadFileThumbnail(const CString& strPath);
    int UnloadFile();
    int Play();
    int Stop();
    int Pause();
    int ShowWnd(int nShow);
    int SetWndPos(int x, int y, int cx, int cy);
    int SetFullScreen(int nFullScreen);
    int GetResolution();
    int SetCurrentFrame(int nPosition);
    int GetFrameCount();
    int Zoom(int nPercent);
    int FitToWnd(int nFit);
    int GetImageSizePercent();
    int Crop(RECT rc, int nValue);
    int SaveCropFile(LPCWSTR pszPath);
    int ApplyCrop(LPWSTR pszBuffer);
    int CancelCrop();
    int SetLLCurrentFrame(LONGLONG llTime);

private:
    bool HasWindow() const { return m_nEngineWnd != -1; }
    bool ResolveEntryPoints();

    int m_nEngineWnd = -1;
    ScopedLibrary m_hEngineDll;

    // The engine's entry points, all stdcall; the window id is last except for the two loads.
    int(WINAPI* m_pfnCreateWnd)(HWND, COLORREF) = nullptr;
    int(WINAPI* m_pfnDestroyWnd)(int) = nullptr;
    int(WINAPI* m_pfnPutMessageDrain)(HWND, int) = nullptr;
    int(WINAPI* m_pfnLoadFile)(const CString&, int, int) = nullptr;
    int(WINAPI* m_pfnUnloadFile)(int) = nullptr;
    int(WINAPI* m_pfnPlay)(int) = nullptr;
    int(WINAPI* m_pfnStop)(int) = nullptr;
    int(WINAPI* m_pfnPause)(int) = nullptr;
    int(WINAPI* m_pfnShowWnd)(int, int) = nullptr;
    int(WINAPI* m_pfnSetWndPos)(int, int, int, int, int) = nullptr;
    int(WINAPI* m_pfnSetFullScreen)(int, int) = nullptr;
    int(WINAPI* m_pfnSetBkGndColor)(int) = nullptr;
    int(WINAPI* m_pfnGetSize)(int) = nullptr;
    int(WINAPI* m_pfnGetResolution)(int) = nullptr;
    int(WINAPI* m_pfnGetDuration)(int) = nullptr;
    int(WINAPI* m_pfnGetCurrentFrame)(int) = nullptr;
    int(WINAPI* m_pfnSetCurrentFrame)(int, int) = nullptr;
    int(WINAPI* m_pfnGetFrameCount)(int) = nullptr;
    int(WINAPI* m_pfnZoom)(int, int) = nullptr;
    int(WINAPI* m_pfnFitToWnd)(int, int) = nullptr;
    int(WINAPI* m_pfnIsPlaying)(int) = nullptr;
    int(WINAPI* m_pfnIsPaused)(int) = nullptr;
    int(WINAPI* m_pfnGetImageSizePercent)(int) = nullptr;
    int(WINAPI* m_pfnGetBitmapRaw)(int) = nullptr;
    int(WINAPI* m_pfnGetFirstFrame)(int) = nullptr;
    int(WINAPI* m_pfnCrop)(RECT, int, int) = nullptr;
    int(WINAPI* m_pfnSaveCropFile)(LPCWSTR, int) = nullptr;
    int(WINAPI* m_pfnApplyCrop)(LPWSTR, int) = nullptr;
    int(WINAPI* m_pfnCancelCrop)(int) = nullptr;
    int(WINAPI* m_pfnGetLLFrameCount)(int) = nullptr;
    int(WINAPI* m_pfnSetLLCurrentFrame)(LONGLONG, int) = nullptr;
    LONGLONG(WINAPI* m_pfnGetLLCurrentFrame)(int) = nullptr;
    int(WINAPI* m_pfnSetPrevNextFrame)(int) = nullptr;
    int(WINAPI* m_pfnLoadFileThumbnail)(const CString&, int, int) = nullptr;
};
