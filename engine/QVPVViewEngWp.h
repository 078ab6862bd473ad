// Binding to the view engine library "QVPVViewEngU.dll": loads it, has it create one drawing
// window inside the preview window, and forwards each operation with that window's id. Without
// an engine window every operation returns its neutral result and calls nothing.
#pragma once
#include <windows.h>

#include "CString.h"
#include "ScopedLibrary.h"
#include "engine/EngineMessages.h"
#include "engine/EngineProtocol.h"

class QVPVViewEngWp {
public:
    QVPVViewEngWp() = default;
    virtual ~QVPVViewEngWp();
    QVPVViewEngWp(const QVPVViewEngWp&) = delete;
    QVPVViewEngWp& operator=(const QVPVViewEngWp&) = delete;

    // Loads the engine and creates its drawing window; TRUE at once when it already exists.
    BOOL Load(HWND hParent, COLORREF crBackground);

    // For an unload of our library, under the loader lock, where closing a video would wait for
    // the engine's own threads: takes the engine's window out of the preview window, hides it and
    // leaves it to the host's message loop to destroy, outside the lock; the engine stays loaded
    // for it. The binding calls nothing afterwards.
    void HandOverToMessageLoop();

    // The engine's drawing window, which takes the keys; null when there is none.
    HWND View() const { return m_hEngineView; }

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
    // The engine's drawing window as found among the parent's children; null when not found.
    HWND m_hEngineView = nullptr;

    // The engine's entry points, in the protocol's order.
#define QV_ENGINE_MEMBER(name, result, parameters) engine::PFN_##name m_pfn##name = nullptr;
    QV_ENGINE_ENTRY_POINTS(QV_ENGINE_MEMBER)
#undef QV_ENGINE_MEMBER
};
