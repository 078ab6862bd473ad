// The view engine's 34 entry points as "QVPVViewEngU.dll" exports them, written once: the binding
// resolves them in this order, and every library that takes the engine's place (the stand-in, the
// recording double, the test engines) checks its exports against this list at compile time.
// All are stdcall; the engine window id is the last argument, except for CreateWnd (none) and the
// two loads (second).
#pragma once
#include <windows.h>

#include <type_traits>

// The path of LoadFile and LoadFileThumbnail: a reference to the caller's string object, whose
// only member points to the NUL-terminated text.
struct EnginePath {
    LPCWSTR pszText;
};

// X(name, result type, parenthesised parameter types), in the order the binding resolves them.
#define QV_ENGINE_ENTRY_POINTS(X)                   \
    X(CreateWnd, int, (HWND, COLORREF))             \
    X(DestroyWnd, int, (int))                       \
    X(PutMessageDrain, int, (HWND, int))            \
    X(LoadFile, int, (const EnginePath*, int, int)) \
    X(UnloadFile, int, (int))                       \
    X(Play, int, (int))                             \
    X(Stop, int, (int))                             \
    X(Pause, int, (int))                            \
    X(ShowWnd, int, (int, int))                     \
    X(SetWndPos, int, (int, int, int, int, int))    \
    X(SetFullScreen, int, (int, int))               \
    X(SetBkGndColor, int, (int))                    \
    X(GetSize, int, (int))                          \
    X(GetResolution, int, (int))                    \
    X(GetDuration, int, (int))                      \
    X(GetCurrentFrame, int, (int))                  \
    X(SetCurrentFrame, int, (int, int))             \
    X(GetFrameCount, int, (int))                    \
    X(Zoom, int, (int, int))                        \
    X(FitToWnd, int, (int, int))                    \
    X(IsPlaying, int, (int))                        \
    X(IsPaused, int, (int))                         \
    X(GetImageSizePercent, int, (int))              \
    X(GetBitmapRaw, int, (int))                     \
    X(GetFirstFrame, int, (int))                    \
    X(Crop, int, (RECT, int, int))                  \
    X(SaveCropFile, int, (LPCWSTR, int))            \
    X(ApplyCrop, int, (LPWSTR, int))                \
    X(CancelCrop, int, (int))                       \
    X(GetLLFrameCount, int, (int))                  \
    X(SetLLCurrentFrame, int, (LONGLONG, int))      \
    X(GetLLCurrentFrame, LONGLONG, (int))           \
    X(SetPrevNextFrame, int, (int))                 \
    X(LoadFileThumbnail, int, (const EnginePath*, int, int))

namespace engine {

#define QV_ENGINE_POINTER_TYPE(name, result, parameters) using PFN_##name = result(WINAPI*) parameters;
QV_ENGINE_ENTRY_POINTS(QV_ENGINE_POINTER_TYPE)
#undef QV_ENGINE_POINTER_TYPE

#define QV_ENGINE_ONE(name, result, parameters) +1
static_assert(0 QV_ENGINE_ENTRY_POINTS(QV_ENGINE_ONE) == 34, "the engine has 34 entry points");
#undef QV_ENGINE_ONE

}  // namespace engine

// Used after the exports' definitions, as QV_ENGINE_ENTRY_POINTS(QV_ENGINE_CHECK_EXPORT): an entry
// point that is missing or whose signature differs does not compile.
#define QV_ENGINE_CHECK_EXPORT(name, result, parameters) \
    static_assert(std::is_same_v<decltype(&name), engine::PFN_##name>, #name " differs from the engine protocol");
