#include "PreviewApi.h"

const char* const kExportNames[16] = {"AddFile",  "AddFileThumbnail", "Clear",       "CreateWnd", "DestroyWnd",
                                      "FitToWnd", "GetSizePercent",   "GetStatus",   "LoadFile",  "Pause",
                                      "Play",     "SetBffPathName",   "SetCallback", "Stop",      "UnloadFile",
                                      "Zoom"};

namespace {
template <class Fn>
bool Bind(HMODULE hModule, const char* pszName, Fn& pfn) {
    pfn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(hModule, pszName)));
    return pfn != nullptr;
}
}  // namespace

bool PreviewApi::Resolve(HMODULE hModule) {
    if (!hModule) return false;
    bool bAll = true;
    bAll &= Bind(hModule, "AddFile", AddFile);
    bAll &= Bind(hModule, "AddFileThumbnail", AddFileThumbnail);
    bAll &= Bind(hModule, "Clear", Clear);
    bAll &= Bind(hModule, "CreateWnd", CreateWnd);
    bAll &= Bind(hModule, "DestroyWnd", DestroyWnd);
    bAll &= Bind(hModule, "FitToWnd", FitToWnd);
    bAll &= Bind(hModule, "GetSizePercent", GetSizePercent);
    bAll &= Bind(hModule, "GetStatus", GetStatus);
    bAll &= Bind(hModule, "LoadFile", LoadFile);
    bAll &= Bind(hModule, "Pause", Pause);
    bAll &= Bind(hModule, "Play", Play);
    bAll &= Bind(hModule, "SetBffPathName", SetBffPathName);
    bAll &= Bind(hModule, "SetCallback", SetCallback);
    bAll &= Bind(hModule, "Stop", Stop);
    bAll &= Bind(hModule, "UnloadFile", UnloadFile);
    bAll &= Bind(hModule, "Zoom", Zoom);
    return bAll;
}
