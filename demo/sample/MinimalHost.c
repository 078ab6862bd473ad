/* The smallest host of QVPreview.dll: one window holding one preview window that shows the photo
   or video named on the command line. Closing the preview (its close button, Escape, or a double
   click on its margin) or the window ends the program. Build lines: README.md beside this file. */
#include <windows.h>

#include <stdio.h>

#include "QVPreview.h"

static HWND g_hMain;
static HWND g_hPreview;
static const wchar_t* g_pszFile;

/* Runs on the window's thread, inside the library's message handling or an export call; any
   export may be called from here, DestroyWnd included. */
static int CALLBACK OnPreviewEvent(int nEvent, INT_PTR pParam, int nParam, void* pUserData) {
    (void)nParam;
    (void)pUserData;
    switch (nEvent) {
        case PV_EVENT_FILELOADED: {
            /* The library hands the record over zeroed: the count and the index are the host's. */
            PV_FILEPOSITION* pPosition = (PV_FILEPOSITION*)pParam;
            pPosition->nReserved = 0;
            pPosition->nCount = 1;
            pPosition->nIndex = 0;
            pPosition->nFlag = 0;
            SetWindowTextW(g_hMain, g_pszFile);
            break;
        }
        case PV_EVENT_CLOSE:
            PostMessageW(g_hMain, WM_CLOSE, 0, 0);
            break;
        case PV_EVENT_CROPSAVED:
            wprintf(L"cropped photo saved: %ls\n", (const wchar_t*)pParam);
            break;
        default: /* PV_EVENT_PREVIOUS, PV_EVENT_NEXT: there is only one file */
            break;
    }
    return 0;
}

static LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_SIZE:
            if (g_hPreview) MoveWindow(g_hPreview, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_CLOSE:
            DestroyWnd(g_hPreview);
            g_hPreview = NULL;
            DestroyWindow(hWnd);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

int wmain(int argc, wchar_t** argv) {
    WNDCLASSW wc = {0};
    RECT rc;
    MSG msg;

    if (argc != 2) {
        fwprintf(stderr, L"usage: MinimalHost photo-or-video\n");
        return 2;
    }
    g_pszFile = argv[1];

    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = L"QVMinimalHost";
    RegisterClassW(&wc);
    g_hMain = CreateWindowExW(0, wc.lpszClassName, L"Minimal host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, NULL, NULL, wc.hInstance, NULL);
    if (!g_hMain) return 1;

    /* The preview window's first size comes from its template: size it to the client area. */
    GetClientRect(g_hMain, &rc);
    g_hPreview = CreateWnd(g_hMain, rc);
    if (!g_hPreview) {
        fwprintf(stderr, L"CreateWnd failed\n");
        return 1;
    }
    SetCallback(g_hPreview, OnPreviewEvent, NULL);
    MoveWindow(g_hPreview, 0, 0, rc.right, rc.bottom, TRUE);
    ShowWindow(g_hPreview, SW_SHOW);
    ShowWindow(g_hMain, SW_SHOW);
    if (!LoadFile(g_hPreview, g_pszFile, 0)) fwprintf(stderr, L"cannot show %ls\n", g_pszFile);

    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        /* Tab and Shift+Tab move through the preview window's buttons. */
        if (IsDialogMessageW(g_hMain, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
