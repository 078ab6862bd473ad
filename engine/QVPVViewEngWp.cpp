#include "QVPVViewEngWp.h"

#include "CompanionLibraries.h"
#include "ProcAddress.h"

namespace {

const int kNeutral = -1;
// LoadFile and LoadFileThumbnail take this flag; no other value is ever passed.
const int kLoadFlag = 1;

// The engine reads the path through the caller's string object itself, which stays alive for the call.
const EnginePath* PathObject(const CString& str) {
    static_assert(sizeof(CString) == sizeof(EnginePath), "a CString is only the pointer to its text");
    return reinterpret_cast<const EnginePath*>(&str);
}

// The child of hParent made from a window class that the engine registered.
HWND FindEngineChild(HWND hParent, HMODULE hEngine) {
    for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (reinterpret_cast<HMODULE>(::GetClassLongPtrW(h, GCLP_HMODULE)) == hEngine) return h;
    return nullptr;
}

}  // namespace

QVPVViewEngWp::~QVPVViewEngWp() {
    if (HasWindow()) m_pfnDestroyWnd(m_nEngineWnd);
}

BOOL QVPVViewEngWp::Load(HWND hParent, COLORREF crBackground) {
    if (HasWindow()) return TRUE;
    if (!hParent) return FALSE;
    // By full path beside our own module or the host executable, never through the search path.
    m_hEngineDll = ScopedLibrary::LoadBesideModule(L"QVPVViewEngU.dll");
    if (!m_hEngineDll.Get()) return FALSE;
    // A library without all entry points is not the engine: never call through a null pointer.
    if (ResolveEntryPoints()) m_nEngineWnd = m_pfnCreateWnd(hParent, crBackground);
    if (!HasWindow()) {
        m_hEngineDll.Reset();
        return FALSE;
    }
    m_hEngineView = FindEngineChild(hParent, m_hEngineDll.Get());
    // Its window procedure may be on the stack when the host destroys our window.
    CompanionLibraries::Hold(m_hEngineDll.Get());
    return TRUE;
}

void QVPVViewEngWp::HandOverToMessageLoop() {
    if (!HasWindow()) return;
    if (::IsWindow(m_hEngineView)) {
        ::ShowWindow(m_hEngineView, SW_HIDE);
        ::SetParent(m_hEngineView, HWND_MESSAGE);
        ::PostMessageW(m_hEngineView, WM_CLOSE, 0, 0);
    }
    m_nEngineWnd = -1;
    // Its code must outlive the window; the library stays loaded until the process ends.
    m_hEngineDll.Release();
}

bool QVPVViewEngWp::ResolveEntryPoints() {
    HMODULE h = m_hEngineDll.Get();
    bool bAll = true;
#define QV_ENGINE_RESOLVE(name, result, parameters) bAll &= fw::ResolveProc(h, #name, m_pfn##name);
    QV_ENGINE_ENTRY_POINTS(QV_ENGINE_RESOLVE)
#undef QV_ENGINE_RESOLVE
    return bAll;
}

int QVPVViewEngWp::PutMessageDrain(HWND hDrain) { return HasWindow() ? m_pfnPutMessageDrain(hDrain, m_nEngineWnd) : 0; }

int QVPVViewEngWp::IsPlaying() { return HasWindow() ? m_pfnIsPlaying(m_nEngineWnd) : 0; }

LONGLONG QVPVViewEngWp::GetLLCurrentFrame() {
    return HasWindow() ? m_pfnGetLLCurrentFrame(m_nEngineWnd) : LONGLONG(-1);
}

int QVPVViewEngWp::LoadFile(const CString& strPath) {
    return HasWindow() ? m_pfnLoadFile(PathObject(strPath), m_nEngineWnd, kLoadFlag) : kNeutral;
}

int QVPVViewEngWp::LoadFileThumbnail(const CString& strPath) {
    return HasWindow() ? m_pfnLoadFileThumbnail(PathObject(strPath), m_nEngineWnd, kLoadFlag) : kNeutral;
}

int QVPVViewEngWp::UnloadFile() { return HasWindow() ? m_pfnUnloadFile(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::Play() { return HasWindow() ? m_pfnPlay(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::Stop() { return HasWindow() ? m_pfnStop(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::Pause() { return HasWindow() ? m_pfnPause(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::ShowWnd(int nShow) { return HasWindow() ? m_pfnShowWnd(nShow, m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::SetWndPos(int x, int y, int cx, int cy) {
    return HasWindow() ? m_pfnSetWndPos(x, y, cx, cy, m_nEngineWnd) : kNeutral;
}

int QVPVViewEngWp::SetFullScreen(int nFullScreen) {
    return HasWindow() ? m_pfnSetFullScreen(nFullScreen, m_nEngineWnd) : kNeutral;
}

int QVPVViewEngWp::GetResolution() { return HasWindow() ? m_pfnGetResolution(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::SetCurrentFrame(int nPosition) {
    return HasWindow() ? m_pfnSetCurrentFrame(nPosition, m_nEngineWnd) : kNeutral;
}

int QVPVViewEngWp::GetFrameCount() { return HasWindow() ? m_pfnGetFrameCount(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::Zoom(int nPercent) { return HasWindow() ? m_pfnZoom(nPercent, m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::FitToWnd(int nFit) { return HasWindow() ? m_pfnFitToWnd(nFit, m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::GetImageSizePercent() { return HasWindow() ? m_pfnGetImageSizePercent(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::Crop(RECT rc, int nValue) { return HasWindow() ? m_pfnCrop(rc, nValue, m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::SaveCropFile(LPCWSTR pszPath) {
    return HasWindow() ? m_pfnSaveCropFile(pszPath, m_nEngineWnd) : kNeutral;
}

int QVPVViewEngWp::ApplyCrop(LPWSTR pszBuffer) {
    return HasWindow() ? m_pfnApplyCrop(pszBuffer, m_nEngineWnd) : kNeutral;
}

int QVPVViewEngWp::CancelCrop() { return HasWindow() ? m_pfnCancelCrop(m_nEngineWnd) : kNeutral; }

int QVPVViewEngWp::SetLLCurrentFrame(LONGLONG llTime) {
    return HasWindow() ? m_pfnSetLLCurrentFrame(llTime, m_nEngineWnd) : kNeutral;
}
