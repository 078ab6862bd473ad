// The 34 entry points of the view engine and the double's test exports. Every entry point logs
// one line and returns its scripted or default result; nothing throws out of an export.
#include "EngineDouble.h"
#include "EngineWindows.h"
#include "ScriptedResults.h"
#include "engine/EngineMessages.h"
#include "engine/EngineProtocol.h"
#include "testdoubles/common/CallLog.h"

#include <cstring>
#include <type_traits>

#define ENGINE_EXPORT extern "C" __declspec(dllexport)

namespace {

struct DoubleState {
    CallLog log;
    ScriptedResults results;
    std::wstring strCropPath;
    HWND hDrain = nullptr;
    HWND hLastParent = nullptr;
    int nSeekReport = -1;
    UINT uZoomMessage = 0;
    WPARAM zoomWParam = 0;
};

DoubleState& State() {
    static DoubleState state;
    return state;
}

template <class R, class Body>
R NoThrow(R fallback, Body body) {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

std::wstring Num(long long value) { return CallLog::Num(value); }

std::wstring Window(HWND hWnd, const wchar_t* pszName) { return hWnd ? pszName : L"NULL"; }

std::wstring PathObject(const EnginePath* pPath) { return CallLog::Quote(pPath ? pPath->pszText : nullptr); }

// The log names an entry point as the engine exports it.
std::wstring Wide(const char* pszEntryPoint) {
    return std::wstring(pszEntryPoint, pszEntryPoint + strlen(pszEntryPoint));
}

int Result(const char* pszEntryPoint) { return int(State().results.Get(pszEntryPoint)); }

// Name(id) and its result: the shape of most entry points.
int IdOnly(const char* pszEntryPoint, int nId) {
    return NoThrow(0, [&] {
        State().log.Add(Wide(pszEntryPoint).c_str(), {Num(nId)});
        return Result(pszEntryPoint);
    });
}

// Name(value, id) and its result.
int ValueAndId(const char* pszEntryPoint, long long value, int nId) {
    return NoThrow(0, [&] {
        State().log.Add(Wide(pszEntryPoint).c_str(), {Num(value), Num(nId)});
        return Result(pszEntryPoint);
    });
}

int LoadPath(const char* pszEntryPoint, const EnginePath* pPath, int nId, int nFlag) {
    return NoThrow(0, [&] {
        State().log.Add(Wide(pszEntryPoint).c_str(), {PathObject(pPath), Num(nId), Num(nFlag)});
        return Result(pszEntryPoint);
    });
}

int CreateEngineWindow(HWND hParent, COLORREF crBackground) {
    DoubleState& state = State();
    state.log.Add(L"CreateWnd", {CallLog::Hex(crBackground, 8)});
    state.hLastParent = hParent;
    EngineWindows& windows = EngineWindows::Instance();
    int nId = state.results.IsSet("CreateWnd") ? Result("CreateWnd") : windows.NextId();
    if (nId == -1 || !windows.Create(nId, hParent, crBackground)) return -1;
    return nId;
}

}  // namespace

ENGINE_EXPORT int WINAPI CreateWnd(HWND hParent, COLORREF crBackground) {
    return NoThrow(-1, [&] { return CreateEngineWindow(hParent, crBackground); });
}

ENGINE_EXPORT int WINAPI DestroyWnd(int nId) {
    EngineWindows::Instance().Destroy(nId);
    return IdOnly("DestroyWnd", nId);
}

ENGINE_EXPORT int WINAPI PutMessageDrain(HWND hDrain, int nId) {
    return NoThrow(0, [&] {
        State().log.Add(L"PutMessageDrain", {Window(hDrain, L"<drain>"), Num(nId)});
        State().hDrain = hDrain;
        return Result("PutMessageDrain");
    });
}

ENGINE_EXPORT int WINAPI LoadFile(const EnginePath* pPath, int nId, int nFlag) {
    return LoadPath("LoadFile", pPath, nId, nFlag);
}

ENGINE_EXPORT int WINAPI UnloadFile(int nId) { return IdOnly("UnloadFile", nId); }

ENGINE_EXPORT int WINAPI Play(int nId) { return IdOnly("Play", nId); }

ENGINE_EXPORT int WINAPI Stop(int nId) { return IdOnly("Stop", nId); }

ENGINE_EXPORT int WINAPI Pause(int nId) { return IdOnly("Pause", nId); }

ENGINE_EXPORT int WINAPI ShowWnd(int nShow, int nId) {
    if (HWND hWnd = EngineWindows::Instance().Find(nId)) ShowWindow(hWnd, nShow ? SW_SHOWNA : SW_HIDE);
    return ValueAndId("ShowWnd", nShow, nId);
}

ENGINE_EXPORT int WINAPI SetWndPos(int x, int y, int cx, int cy, int nId) {
    if (HWND hWnd = EngineWindows::Instance().Find(nId))
        SetWindowPos(hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return NoThrow(0, [&] {
        State().log.Add(L"SetWndPos", {Num(x), Num(y), Num(cx), Num(cy), Num(nId)});
        return Result("SetWndPos");
    });
}

ENGINE_EXPORT int WINAPI SetFullScreen(int nFullScreen, int nId) {
    return ValueAndId("SetFullScreen", nFullScreen, nId);
}

ENGINE_EXPORT int WINAPI SetBkGndColor(int nId) { return IdOnly("SetBkGndColor", nId); }

ENGINE_EXPORT int WINAPI GetSize(int nId) { return IdOnly("GetSize", nId); }

ENGINE_EXPORT int WINAPI GetResolution(int nId) { return IdOnly("GetResolution", nId); }

ENGINE_EXPORT int WINAPI GetDuration(int nId) { return IdOnly("GetDuration", nId); }

ENGINE_EXPORT int WINAPI GetCurrentFrame(int nId) { return IdOnly("GetCurrentFrame", nId); }

ENGINE_EXPORT int WINAPI SetCurrentFrame(int nPosition, int nId) {
    int nResult = ValueAndId("SetCurrentFrame", nPosition, nId);
    // As an engine that reports the position while it seeks.
    if (State().nSeekReport >= 0 && State().hDrain)
        SendMessageW(State().hDrain, WM_PV_POSITION, WPARAM(State().nSeekReport), 0);
    return nResult;
}

ENGINE_EXPORT int WINAPI GetFrameCount(int nId) { return IdOnly("GetFrameCount", nId); }

ENGINE_EXPORT int WINAPI Zoom(int nPercent, int nId) {
    int nResult = ValueAndId("Zoom", nPercent, nId);
    // As an engine that reports a key or the mouse while it zooms.
    if (State().uZoomMessage && State().hDrain)
        SendMessageW(State().hDrain, State().uZoomMessage, State().zoomWParam, 0);
    return nResult;
}

ENGINE_EXPORT int WINAPI FitToWnd(int nFit, int nId) { return ValueAndId("FitToWnd", nFit, nId); }

ENGINE_EXPORT int WINAPI IsPlaying(int nId) { return IdOnly("IsPlaying", nId); }

ENGINE_EXPORT int WINAPI IsPaused(int nId) { return IdOnly("IsPaused", nId); }

ENGINE_EXPORT int WINAPI GetImageSizePercent(int nId) { return IdOnly("GetImageSizePercent", nId); }

ENGINE_EXPORT int WINAPI GetBitmapRaw(int nId) { return IdOnly("GetBitmapRaw", nId); }

ENGINE_EXPORT int WINAPI GetFirstFrame(int nId) { return IdOnly("GetFirstFrame", nId); }

ENGINE_EXPORT int WINAPI Crop(RECT rc, int nValue, int nId) {
    return NoThrow(0, [&] {
        State().log.Add(L"Crop", {Num(rc.left), Num(rc.top), Num(rc.right), Num(rc.bottom), Num(nValue), Num(nId)});
        return Result("Crop");
    });
}

ENGINE_EXPORT int WINAPI SaveCropFile(const wchar_t* pszPath, int nId) {
    return NoThrow(0, [&] {
        State().log.Add(L"SaveCropFile", {CallLog::Quote(pszPath), Num(nId)});
        return Result("SaveCropFile");
    });
}

ENGINE_EXPORT int WINAPI ApplyCrop(wchar_t* pBuffer, int nId) {
    return NoThrow(0, [&] {
        DoubleState& state = State();
        state.log.Add(L"ApplyCrop", {pBuffer ? L"<buffer>" : L"NULL", Num(nId)});
        if (pBuffer) {
            // The caller's buffer holds MAX_PATH characters. A longer path fills it without a
            // terminator, as an engine that ignores the limit would.
            size_t nCopy = state.strCropPath.copy(pBuffer, MAX_PATH);
            if (nCopy < MAX_PATH) pBuffer[nCopy] = L'\0';
        }
        return Result("ApplyCrop");
    });
}

ENGINE_EXPORT int WINAPI CancelCrop(int nId) { return IdOnly("CancelCrop", nId); }

ENGINE_EXPORT int WINAPI GetLLFrameCount(int nId) { return IdOnly("GetLLFrameCount", nId); }

ENGINE_EXPORT int WINAPI SetLLCurrentFrame(LONGLONG llTime, int nId) {
    return ValueAndId("SetLLCurrentFrame", llTime, nId);
}

ENGINE_EXPORT LONGLONG WINAPI GetLLCurrentFrame(int nId) {
    return NoThrow(LONGLONG(0), [&] {
        State().log.Add(L"GetLLCurrentFrame", {Num(nId)});
        return State().results.Get("GetLLCurrentFrame");
    });
}

ENGINE_EXPORT int WINAPI SetPrevNextFrame(int nId) { return IdOnly("SetPrevNextFrame", nId); }

ENGINE_EXPORT int WINAPI LoadFileThumbnail(const EnginePath* pPath, int nId, int nFlag) {
    return LoadPath("LoadFileThumbnail", pPath, nId, nFlag);
}

QV_ENGINE_ENTRY_POINTS(QV_ENGINE_CHECK_EXPORT)

// Test exports.

ENGINE_EXPORT int WINAPI EngineDouble_GetLog(wchar_t* pBuffer, int cch) {
    return NoThrow(0, [&] { return State().log.CopyTo(pBuffer, cch); });
}

ENGINE_EXPORT void WINAPI EngineDouble_ClearLog() { State().log.Clear(); }

ENGINE_EXPORT void WINAPI EngineDouble_Reset() {
    DoubleState& state = State();
    state.log.Clear();
    state.results.Clear();
    state.strCropPath.clear();
    state.hDrain = nullptr;
    state.hLastParent = nullptr;
    state.nSeekReport = -1;
    state.uZoomMessage = 0;
    state.zoomWParam = 0;
}

ENGINE_EXPORT void WINAPI EngineDouble_SetResult(const char* pszEntryPoint, LONGLONG llResult) {
    NoThrow(0, [&] {
        State().results.Set(pszEntryPoint, llResult);
        return 0;
    });
}

ENGINE_EXPORT void WINAPI EngineDouble_SetCropPath(const wchar_t* pszPath) {
    NoThrow(0, [&] {
        State().strCropPath = pszPath ? pszPath : L"";
        return 0;
    });
}

ENGINE_EXPORT void WINAPI EngineDouble_SetSeekReport(int nPosition) { State().nSeekReport = nPosition; }

ENGINE_EXPORT void WINAPI EngineDouble_SetZoomMessage(UINT uMsg, WPARAM wParam) {
    State().uZoomMessage = uMsg;
    State().zoomWParam = wParam;
}

ENGINE_EXPORT LRESULT WINAPI EngineDouble_SendToDrain(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND hDrain = State().hDrain;
    return hDrain ? SendMessageW(hDrain, uMsg, wParam, lParam) : 0;
}

ENGINE_EXPORT int WINAPI EngineDouble_LiveWindowCount() { return EngineWindows::Instance().LiveCount(); }

ENGINE_EXPORT HWND WINAPI EngineDouble_GetWindow(int nId) { return EngineWindows::Instance().Find(nId); }

ENGINE_EXPORT HWND WINAPI EngineDouble_GetDrain() { return State().hDrain; }

ENGINE_EXPORT HWND WINAPI EngineDouble_GetLastParent() { return State().hLastParent; }

static_assert(std::is_same_v<decltype(&EngineDouble_GetLog), PFN_EngineDouble_GetLog>);
static_assert(std::is_same_v<decltype(&EngineDouble_SetResult), PFN_EngineDouble_SetResult>);
static_assert(std::is_same_v<decltype(&EngineDouble_SendToDrain), PFN_EngineDouble_SendToDrain>);
static_assert(std::is_same_v<decltype(&EngineDouble_GetWindow), PFN_EngineDouble_GetWindow>);

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID pvReserved) {
    // Only on FreeLibrary: at process exit the window manager may already be gone.
    if (dwReason == DLL_PROCESS_DETACH && !pvReserved) EngineWindows::UnregisterWindowClass();
    return TRUE;
}
