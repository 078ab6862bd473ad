// The sixteen exports of QVPreview.dll, bound by name from a loaded copy the way a host binds them.
#pragma once
#include <windows.h>

#include "QVPreview.h"

// Export names in ordinal order: AddFile is ordinal 1, Zoom ordinal 16.
extern const char* const kExportNames[16];

struct PreviewApi {
    decltype(&::AddFile) AddFile = nullptr;
    decltype(&::AddFileThumbnail) AddFileThumbnail = nullptr;
    decltype(&::Clear) Clear = nullptr;
    decltype(&::CreateWnd) CreateWnd = nullptr;
    decltype(&::DestroyWnd) DestroyWnd = nullptr;
    decltype(&::FitToWnd) FitToWnd = nullptr;
    decltype(&::GetSizePercent) GetSizePercent = nullptr;
    decltype(&::GetStatus) GetStatus = nullptr;
    decltype(&::LoadFile) LoadFile = nullptr;
    decltype(&::Pause) Pause = nullptr;
    decltype(&::Play) Play = nullptr;
    decltype(&::SetBffPathName) SetBffPathName = nullptr;
    decltype(&::SetCallback) SetCallback = nullptr;
    decltype(&::Stop) Stop = nullptr;
    decltype(&::UnloadFile) UnloadFile = nullptr;
    decltype(&::Zoom) Zoom = nullptr;

    // Binds all sixteen by plain name; false when any is missing.
    bool Resolve(HMODULE hModule);
};
