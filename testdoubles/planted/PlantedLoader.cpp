// A resource loader that someone planted where the search path would find it: when it is loaded
// it leaves "<its own path>.ran" beside itself, and it loads nothing.
#include <windows.h>

#include <string>

#include "resloader/QVLoadRs.h"

namespace {
void RecordThatItRan(HINSTANCE hInstance) {
    wchar_t szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(hInstance, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    std::wstring marker = std::wstring(szPath) + L".ran";
    HANDLE h = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
}
}  // namespace

extern "C" {
QVLOADRS_API LONG WINAPI QVLoadMUIAwareResourceLibrary(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR,
                                                       tagQVMUIAWARERESOURCELIBRARYINFO* pInfo) {
    if (pInfo) *pInfo = {};
    return E_FAIL;
}

QVLOADRS_API LONG WINAPI QVFreeMUIAwareResourceLibrary(tagQVMUIAWARERESOURCELIBRARYINFO) { return S_OK; }
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (dwReason == DLL_PROCESS_ATTACH) RecordThatItRan(hInstance);
    return TRUE;
}
