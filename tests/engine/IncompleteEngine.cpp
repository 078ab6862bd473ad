// An engine library with every entry point but LoadFileThumbnail, the last one the binding
// resolves. Any call into it leaves its name in the environment for the test to see.
#include <windows.h>

namespace {
int Called(const wchar_t* pszName) {
    SetEnvironmentVariableW(L"QV_INCOMPLETE_ENGINE_CALLED", pszName);
    return 0;
}
}  // namespace

#define ENTRY(name, ...) \
    extern "C" __declspec(dllexport) int WINAPI name(__VA_ARGS__) { return Called(L## #name); }

ENTRY(CreateWnd, HWND, COLORREF)
ENTRY(DestroyWnd, int)
ENTRY(PutMessageDrain, HWND, int)
ENTRY(LoadFile, const wchar_t* const*, int, int)
ENTRY(UnloadFile, int)
ENTRY(Play, int)
ENTRY(Stop, int)
ENTRY(Pause, int)
ENTRY(ShowWnd, int, int)
ENTRY(SetWndPos, int, int, int, int, int)
ENTRY(SetFullScreen, int, int)
ENTRY(SetBkGndColor, int)
ENTRY(GetSize, int)
ENTRY(GetResolution, int)
ENTRY(GetDuration, int)
ENTRY(GetCurrentFrame, int)
ENTRY(SetCurrentFrame, int, int)
ENTRY(GetFrameCount, int)
ENTRY(Zoom, int, int)
ENTRY(FitToWnd, int, int)
ENTRY(IsPlaying, int)
ENTRY(IsPaused, int)
ENTRY(GetImageSizePercent, int)
ENTRY(GetBitmapRaw, int)
ENTRY(GetFirstFrame, int)
ENTRY(Crop, RECT, int, int)
ENTRY(SaveCropFile, const wchar_t*, int)
ENTRY(ApplyCrop, wchar_t*, int)
ENTRY(CancelCrop, int)
ENTRY(GetLLFrameCount, int)
ENTRY(SetLLCurrentFrame, LONGLONG, int)
ENTRY(GetLLCurrentFrame, int)
ENTRY(SetPrevNextFrame, int)
