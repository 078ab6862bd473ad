// One drawing window of the stand-in view engine: shows a photo (GDI+) or plays a video
// (DirectShow) inside the caller's window, reports to the drain window with the engine's
// messages, crops photos and covers the primary screen in full-screen mode.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ComApartment.h"
#include "CropSelection.h"
#include "DisplayScale.h"
#include "GdiplusSession.h"
#include "PhotoView.h"
#include "VideoPlayer.h"

class EngineView {
public:
    // The views by engine window id (1, 2, 3 ...); -1 when no window can be made.
    static int Create(HWND hParent, COLORREF crBackground);
    static EngineView* Find(int nId);
    static void Destroy(int nId);
    // For a real unload only; at process exit the views are left to the process's end.
    static void DestroyAll();
    static void UnregisterWindowClass();

    explicit EngineView(COLORREF crBackground);
    ~EngineView();
    EngineView(const EngineView&) = delete;
    EngineView& operator=(const EngineView&) = delete;

    // The engine's operations; -1 reports failure, as the engine's contract wants.
    int PutMessageDrain(HWND hDrain);
    int LoadFile(LPCWSTR pszPath, bool bThumbnail);
    int UnloadFile();
    int Play();
    int Stop();
    int Pause();
    int ShowWnd(int nShow);
    int SetWndPos(int x, int y, int cx, int cy);
    int SetFullScreen(int nFullScreen);
    int GetResolution() const;
    int SetCurrentFrame(int nTenths);
    int GetFrameCount() const;
    int Zoom(int nPercent);
    int FitToWnd(int nFit);
    int IsPlaying() const;
    int GetImageSizePercent() const;
    int Crop();
    int SaveCropFile(LPCWSTR pszPath);
    int ApplyCrop(LPWSTR pszBuffer);
    int CancelCrop();
    int SetLLCurrentFrame(LONGLONG llTime);
    LONGLONG GetLLCurrentFrame() const;

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static bool RegisterWindowClass();
    bool CreateWindowIn(HWND hParent);
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

    void OnPaint();
    void PaintPhoto(HDC hdc, SIZE client);
    void DrawSelection(HDC hdc) const;
    void OnFineScale();
    void OnNextFrame();
    void OnTimer();
    void OnGraphEvent();
    void OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void EnterFullScreen();
    void LeaveFullScreen();

    DisplayScale& ShownScale();
    const DisplayScale& ShownScale() const;
    RECT PhotoPlacement() const;
    void ForgetCropFile();
    void Layout();
    void Redraw();
    SIZE ContentSize() const;
    SIZE ClientSize() const;
    RECT SelectionInPicture() const;
    std::wstring NewCropFilePath();
    void Notify(UINT uMsg, WPARAM wParam, LPARAM lParam) const;
    void StartPositionReports();
    void StopPositionReports();

    // Declared first so that they outlive the pictures and the graph.
    ComApartment m_com;
    GdiplusSession m_gdiplus;

    HWND m_hWnd = nullptr;
    HWND m_hParent = nullptr;
    HWND m_hDrain = nullptr;
    COLORREF m_crBackground;
    PhotoView m_photo;
    bool m_bFineScalePosted = false;
    // The last applied crop: its JPEG bytes, and the temporary file the window loads it from.
    std::vector<uint8_t> m_cropJpeg;
    std::wstring m_cropFile;
    VideoPlayer m_video;
    bool m_bThumbnail = false;
    DisplayScale m_scale;
    // A picture in full screen: fitted to the screen until it is zoomed there.
    DisplayScale m_fullScreenScale;
    CropSelection m_selection;
    bool m_bFullScreen = false;
    RECT m_rcWindowed = {};
    int m_nTicks = 0;
};
