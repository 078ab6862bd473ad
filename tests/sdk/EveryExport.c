/* Calls each of the sixteen exports through an import library: the program only starts when every
   import resolves. One preview window is created and destroyed; every other call names a handle
   of no window and must give its neutral result; the preview window must hold the controls the
   installed QVPreviewControls.h names. Prints the calls that did not, and exits with their
   number. */
#include <windows.h>

#include <stdio.h>

#include "QVPreview.h"
#include "QVPreviewControls.h"

static int CALLBACK Ignore(int nEvent, INT_PTR pParam, int nParam, void* pUserData) {
    (void)nEvent;
    (void)pParam;
    (void)nParam;
    (void)pUserData;
    return 0;
}

static int Expect(const char* pszCall, int nGot, int nExpected) {
    if (nGot == nExpected) return 0;
    printf("%s gave %d, expected %d\n", pszCall, nGot, nExpected);
    return 1;
}

int wmain(void) {
    HWND hNone = (HWND)(INT_PTR)0x7654;
    RECT rc = {0, 0, 200, 200};
    int nFailed = 0;

    HWND hParent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, NULL, NULL, NULL, NULL);
    HWND hPreview = CreateWnd(hParent, rc);
    nFailed += Expect("CreateWnd gave a window", hPreview != NULL, 1);
    nFailed += Expect("GetSizePercent(new window)", GetSizePercent(hPreview), -1);
    /* The installed control IDs are the ones the library's window is made of. */
    nFailed += Expect("GetDlgItem(IDC_CLOSE_PREVIEW)", GetDlgItem(hPreview, IDC_CLOSE_PREVIEW) != NULL, 1);
    nFailed += Expect("GetDlgItem(IDC_FILENAME)", GetDlgItem(hPreview, IDC_FILENAME) != NULL, 1);
    nFailed += Expect("GetDlgItem(IDC_VIEW_AREA)", GetDlgItem(hPreview, IDC_VIEW_AREA) != NULL, 1);
    DestroyWnd(hPreview);
    nFailed += Expect("GetStatus(destroyed window)", GetStatus(hPreview), PV_STATUS_STOPPED);
    DestroyWindow(hParent);

    DestroyWnd(hNone);
    nFailed += Expect("SetBffPathName(NULL)", SetBffPathName(NULL), 0);
    nFailed += Expect("LoadFile", LoadFile(hNone, L"C:\\none.jpg", 0), 0);
    AddFile(hNone, L"C:\\none.jpg");
    AddFileThumbnail(hNone, L"C:\\none.avi");
    UnloadFile(hNone, 0);
    Clear(hNone);
    nFailed += Expect("Play", Play(hNone), 0);
    nFailed += Expect("Pause", Pause(hNone), 0);
    nFailed += Expect("Stop", Stop(hNone), 0);
    FitToWnd(hNone, 1);
    Zoom(hNone, 50);
    nFailed += Expect("GetSizePercent", GetSizePercent(hNone), 0);
    nFailed += Expect("GetStatus", GetStatus(hNone), PV_STATUS_STOPPED);
    nFailed += Expect("SetCallback", SetCallback(hNone, Ignore, NULL), 0);
    return nFailed;
}
