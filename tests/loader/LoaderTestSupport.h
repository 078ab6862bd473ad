// Paths of the built binaries and small helpers shared by the loader and resource tests.
#pragma once
#include <windows.h>

#include <string>

#include "QVLoadRs.h"
#include "ScopedLibrary.h"

// The folder of the test executable, where the build puts every binary.
std::wstring BinFolder();
std::wstring NeutralLibraryPath();
std::wstring GermanLibraryPath();
std::wstring CallerDllPath();

// The locale name of the user's interface language as Wine reports it ("de-DE").
std::wstring UiLocaleName();

// Opens a resource library the way the loader does.
ScopedLibrary OpenResourceLibrary(const std::wstring& strPath);
std::wstring LoadText(HMODULE hModule, UINT nID);

// Loads the stand-in caller from strCallerPath and calls the loader through it, so that the
// loader sees that module as its caller. Fails the test when the caller cannot be loaded.
LONG LoadThroughCaller(const std::wstring& strCallerPath, LPCWSTR pszFileName, QVMUIAWARERESOURCELIBRARYINFO* pInfo);

// Creates a dialog from the template with a procedure that handles nothing.
HWND CreateTemplate(HMODULE hModule, UINT nIDTemplate, HWND hParent);
