// The host cycle that the stress test and the cycle benchmark repeat.
#pragma once
#include <windows.h>

#include <string>

#include "PreviewApi.h"

// Creates a preview window in hHost, loads the file, destroys the window and dispatches what the
// destruction left queued. False when the window could not be created or the load failed.
bool RunPreviewCycle(const PreviewApi& api, HWND hHost, const std::wstring& path);
// Windows of this thread: the top-level ones and all their descendants.
int CountThreadWindows();
