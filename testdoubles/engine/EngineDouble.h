// Recording stand-in for the view engine "QVPVViewEngU.dll", for tests only.
//
// Every one of the 34 entry points appends one line to the call log, with its arguments in the
// order they arrive, and returns a result that a test can script. The lines read:
//
//   CreateWnd(0x00222222)               background colour; the parent is in LastParent()
//   DestroyWnd(1)
//   PutMessageDrain(<drain>, 1)         <drain> for a window handle, NULL for none; see Drain()
//   LoadFile("C:\a.jpg", 1, 1)          path, id, flag (path NULL when no string was passed)
//   LoadFileThumbnail("C:\a.avi", 1, 1)
//   ShowWnd(1, 1)  SetWndPos(10, 20, 300, 200, 1)  SetFullScreen(1, 1)  SetCurrentFrame(55, 1)
//   Zoom(150, 1)  FitToWnd(0, 1)  Crop(0, 0, 0, 0, 0, 1)  SaveCropFile("C:\c.jpg", 1)
//   ApplyCrop(<buffer>, 1)              <buffer>, or NULL for a null buffer
//   SetLLCurrentFrame(12345678, 1)      64-bit value in decimal
//   UnloadFile(1)  Play(1)  ... and every other entry point: Name(id)
//
// Default results: CreateWnd the next id (1, 2, 3 ... per process; a real child window of the
// parent is created, -1 without a usable parent), Play/Pause/Stop 1, GetResolution
// MAKELONG(640, 480), GetImageSizePercent 100, GetFrameCount 60, everything else 0.
// A scripted result for an entry point stays until EngineDouble_Reset. A scripted CreateWnd
// result is used as the id; -1 creates no window.
// ApplyCrop copies the scripted crop path (empty by default, at most 259 characters) into the
// caller's buffer. ShowWnd and SetWndPos really show and move the engine window.
#pragma once
#include <windows.h>

#include "testdoubles/common/DoubleClient.h"
#include "testdoubles/common/LogLines.h"

#include <string>
#include <vector>

// Test exports of the double (stdcall, undecorated names), looked up by EngineDoubleClient.
// EngineDouble_GetLog: the log as text, lines joined by '\n', truncated to the buffer; returns
//   the full length without the terminator.
// EngineDouble_Reset: log, scripted results, crop path, recorded drain and parent back to start.
// EngineDouble_SetResult: pszEntryPoint is the entry point's name, e.g. "LoadFile".
// EngineDouble_SendToDrain: SendMessageW to the window last named with PutMessageDrain; 0 when
//   there is none.
// EngineDouble_SetSeekReport: while nPosition >= 0, SetCurrentFrame sends WM_PV_POSITION with it
//   to the drain before it returns; -1 (the start) sends nothing.
// EngineDouble_SetZoomMessage: while uMsg is not 0, Zoom sends uMsg with wParam (lParam 0) to the
//   drain before it returns; 0 (the start) sends nothing.
using PFN_EngineDouble_GetLog = int(WINAPI*)(wchar_t* pBuffer, int cch);
using PFN_EngineDouble_ClearLog = void(WINAPI*)();
using PFN_EngineDouble_Reset = void(WINAPI*)();
using PFN_EngineDouble_SetResult = void(WINAPI*)(const char* pszEntryPoint, LONGLONG llResult);
using PFN_EngineDouble_SetCropPath = void(WINAPI*)(const wchar_t* pszPath);
using PFN_EngineDouble_SetSeekReport = void(WINAPI*)(int nPosition);
using PFN_EngineDouble_SetZoomMessage = void(WINAPI*)(UINT uMsg, WPARAM wParam);
using PFN_EngineDouble_SendToDrain = LRESULT(WINAPI*)(UINT uMsg, WPARAM wParam, LPARAM lParam);
using PFN_EngineDouble_LiveWindowCount = int(WINAPI*)();
using PFN_EngineDouble_GetWindow = HWND(WINAPI*)(int nId);
using PFN_EngineDouble_GetDrain = HWND(WINAPI*)();
using PFN_EngineDouble_GetLastParent = HWND(WINAPI*)();

class EngineDoubleClient : public DoubleClient {
public:
    EngineDoubleClient() : DoubleClient(L"QVPVViewEngU.dll") {}

    std::vector<std::wstring> Log() const { return ReadLogLines(Proc<PFN_EngineDouble_GetLog>("EngineDouble_GetLog")); }
    void ClearLog() const { Call<PFN_EngineDouble_ClearLog>("EngineDouble_ClearLog"); }
    void Reset() const { Call<PFN_EngineDouble_Reset>("EngineDouble_Reset"); }
    void SetResult(const char* pszEntryPoint, LONGLONG llResult) const {
        Call<PFN_EngineDouble_SetResult>("EngineDouble_SetResult", pszEntryPoint, llResult);
    }
    void SetCropPath(const wchar_t* pszPath) const {
        Call<PFN_EngineDouble_SetCropPath>("EngineDouble_SetCropPath", pszPath);
    }
    void SetSeekReport(int nPosition) const {
        Call<PFN_EngineDouble_SetSeekReport>("EngineDouble_SetSeekReport", nPosition);
    }
    void SetZoomMessage(UINT uMsg, WPARAM wParam) const {
        Call<PFN_EngineDouble_SetZoomMessage>("EngineDouble_SetZoomMessage", uMsg, wParam);
    }
    LRESULT SendToDrain(UINT uMsg, WPARAM wParam, LPARAM lParam) const {
        return Get<PFN_EngineDouble_SendToDrain>("EngineDouble_SendToDrain", LRESULT(0), uMsg, wParam, lParam);
    }
    int LiveWindowCount() const { return Get<PFN_EngineDouble_LiveWindowCount>("EngineDouble_LiveWindowCount", 0); }
    HWND Window(int nId) const { return Get<PFN_EngineDouble_GetWindow>("EngineDouble_GetWindow", HWND(nullptr), nId); }
    HWND Drain() const { return Get<PFN_EngineDouble_GetDrain>("EngineDouble_GetDrain", HWND(nullptr)); }
    HWND LastParent() const { return Get<PFN_EngineDouble_GetLastParent>("EngineDouble_GetLastParent", HWND(nullptr)); }
};
