#include <windows.h>

#include "CWinApp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved) {
    return AfxDllMain(hInstance, dwReason, pReserved);
}
