// Demo host: one window that embeds a preview window and answers its requests the way a host
// application does (keeps the file list, loads the next or previous file, closes on request).
//
//   QVDemo.exe [--screenshot out.png] [file ...]
// Without files it makes a few sample photos. With --screenshot it saves a picture of its window
// after a moment and exits (for machines without a real display).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DemoPictures.h"
#include "GdiplusSession.h"
#include "QVPreview.h"
#include "Screenshot.h"

namespace {

const UINT_PTR kScreenshotTimer = 1;

struct Demo {
    HWND hMain = nullptr;
    HWND hPreview = nullptr;
    std::vector<std::wstring> files;
    size_t nCurrent = 0;
    std::wstring screenshotPath;
};
Demo g_demo;

void LoadCurrent() {
    if (!g_demo.files.empty()) LoadFile(g_demo.hPreview, g_demo.files[g_demo.nCurrent].c_str(), 0);
}

int CALLBACK OnPreviewEvent(int nEvent, INT_PTR pParam, int, void*) {
    size_t n = g_demo.files.size();
    switch (nEvent) {
        case PV_EVENT_FILELOADED: {
            auto* position = reinterpret_cast<PV_FILEPOSITION*>(pParam);
            position->nCount = static_cast<INT32>(n);
            position->nIndex = static_cast<INT32>(g_demo.nCurrent);
            break;
        }
        case PV_EVENT_NEXT:
            if (n) g_demo.nCurrent = (g_demo.nCurrent + 1) % n;
            LoadCurrent();
            break;
        case PV_EVENT_PREVIOUS:
            if (n) g_demo.nCurrent = (g_demo.nCurrent + n - 1) % n;
            LoadCurrent();
            break;
        case PV_EVENT_CLOSE:
            PostMessageW(g_demo.hMain, WM_CLOSE, 0, 0);
            break;
        case PV_EVENT_CROPSAVED:
            wprintf(L"cropped photo saved: %ls\n", reinterpret_cast<const wchar_t*>(pParam));
            break;
    }
    return 0;
}

LRESULT CALLBACK MainWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (g_demo.hPreview) MoveWindow(g_demo.hPreview, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_TIMER:
            if (wParam == kScreenshotTimer) {
                KillTimer(hWnd, kScreenshotTimer);
                if (SaveWindowScreenshot(hWnd, g_demo.screenshotPath.c_str()))
                    wprintf(L"screenshot saved: %ls\n", g_demo.screenshotPath.c_str());
                else
                    wprintf(L"screenshot failed\n");
                PostMessageW(hWnd, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_CLOSE:
            DestroyWnd(g_demo.hPreview);
            g_demo.hPreview = nullptr;
            DestroyWindow(hWnd);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateMainWindow() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QVDemoHost";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, L"QVPreview demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 960,
                           700, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"--screenshot" && i + 1 < argc)
            g_demo.screenshotPath = argv[++i];
        else
            g_demo.files.push_back(arg);
    }
    GdiplusSession gdiplus;
    if (g_demo.files.empty()) g_demo.files = MakeDemoPictures();

    g_demo.hMain = CreateMainWindow();
    RECT rc;
    GetClientRect(g_demo.hMain, &rc);
    g_demo.hPreview = CreateWnd(g_demo.hMain, rc);
    if (!g_demo.hPreview) {
        wprintf(L"CreateWnd failed\n");
        return 1;
    }
    SetCallback(g_demo.hPreview, OnPreviewEvent, nullptr);
    MoveWindow(g_demo.hPreview, 0, 0, rc.right, rc.bottom, TRUE);
    ShowWindow(g_demo.hPreview, SW_SHOW);
    ShowWindow(g_demo.hMain, SW_SHOW);
    LoadCurrent();
    if (!g_demo.screenshotPath.empty()) SetTimer(g_demo.hMain, kScreenshotTimer, 2500, nullptr);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
