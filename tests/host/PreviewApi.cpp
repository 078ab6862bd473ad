/*
 * Looks up the library's exports by name and keeps each address in the member of the same name.
 * The names stand here twice, in kExportNames and in Resolve, so a new export has to be added to
 * both.
 */
#include "PreviewApi.h"

#include "ProcAddress.h"

const char* const kExportNames[16] = {"AddFile",  "AddFileThumbnail", "Clear",       "CreateWnd", "DestroyWnd",
                                      "FitToWnd", "GetSizePercent",   "GetStatus",   "LoadFile",  "Pause",
                                      "Play",     "SetBffPathName",   "SetCallback", "Stop",      "UnloadFile",
                                      "Zoom"};

bool PreviewApi::Resolve(HMODULE hModule) {
    if (!hModule) return false;
    bool bAll = true;
    // &= keeps the lookups going after a failure, where && would stop at the first one. One
    // missing name makes the result false for good, yet the other members may be bound by then.
    bAll &= fw::ResolveProc(hModule, "AddFile", AddFile);
    bAll &= fw::ResolveProc(hModule, "AddFileThumbnail", AddFileThumbnail);
    bAll &= fw::ResolveProc(hModule, "Clear", Clear);
    bAll &= fw::ResolveProc(hModule, "CreateWnd", CreateWnd);
    bAll &= fw::ResolveProc(hModule, "DestroyWnd", DestroyWnd);
    bAll &= fw::ResolveProc(hModule, "FitToWnd", FitToWnd);
    bAll &= fw::ResolveProc(hModule, "GetSizePercent", GetSizePercent);
    bAll &= fw::ResolveProc(hModule, "GetStatus", GetStatus);
    bAll &= fw::ResolveProc(hModule, "LoadFile", LoadFile);
    bAll &= fw::ResolveProc(hModule, "Pause", Pause);
    bAll &= fw::ResolveProc(hModule, "Play", Play);
    bAll &= fw::ResolveProc(hModule, "SetBffPathName", SetBffPathName);
    bAll &= fw::ResolveProc(hModule, "SetCallback", SetCallback);
    bAll &= fw::ResolveProc(hModule, "Stop", Stop);
    bAll &= fw::ResolveProc(hModule, "UnloadFile", UnloadFile);
    bAll &= fw::ResolveProc(hModule, "Zoom", Zoom);
    return bAll;
}
