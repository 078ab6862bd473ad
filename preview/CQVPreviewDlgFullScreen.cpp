// Full-screen mode and user input of the preview window.
#include "CQVPreviewDlg.h"

#include <new>

#include "ResourceIds.h"
#include "engine/EngineMessages.h"
#include "engine/QVPVViewEngWp.h"
#include "fullscreen/QVCFullScreenBar.h"
#include "panels/CPhotoControlDlg.h"
#include "panels/CVideoControlDlg.h"

namespace {
// Shared by every preview window: suppresses a wheel step that arrives while one is applied.
bool g_bWheelZoomInProgress = false;
// The full-screen bar reappears only after the pointer moved more than this along both axes.
const int kRevealThreshold = 3;
}  // namespace

void CQVPreviewDlg::OnToggleFullScreen() {
    if (m_bCropMode) return;
    if (!m_bFullScreen) m_hFocusBeforeFullScreen = ::GetFocus();
    if (m_pEngine) m_pEngine->SetFullScreen(m_bFullScreen ? 0 : 1);
    m_bFullScreen = !m_bFullScreen;
    // The bar played the video to its end: the windowed controls catch up.
    if (m_nMediaType == PV_MEDIA_VIDEO && !m_bFullScreen && m_nPlayState == PV_PLAY_STOPPED && m_pVideoPanel)
        m_pVideoPanel->UpdatePlayState(m_nPlayState);
    ShowFullScreenBar(m_bFullScreen);
    // An unsaved crop must be saved or dropped in the window before another file is shown.
    if (m_bCropUnsaved && m_pFullScreenBar && m_pFullScreenBar->IsWindow()) m_pFullScreenBar->HideNavigation();
    FocusForFullScreen();
}

void CQVPreviewDlg::ExitFullScreen() { ::SendMessageW(m_hWnd, WM_PV_TOGGLEFULLSCREEN, 0, 0); }

void CQVPreviewDlg::FocusForFullScreen() {
    HWND hView = m_pEngine ? m_pEngine->View() : nullptr;
    if (m_bFullScreen) {
        if (!hView) return;
        ::SetForegroundWindow(hView);
        ::SetFocus(hView);
        return;
    }
    // Back to where the keys were, or to the picture when that window is gone.
    HWND hFocus = ::IsWindow(m_hFocusBeforeFullScreen) ? m_hFocusBeforeFullScreen : hView;
    m_hFocusBeforeFullScreen = nullptr;
    if (!hFocus) return;
    ::SetForegroundWindow(::GetAncestor(hFocus, GA_ROOT));
    ::SetFocus(hFocus);
}

void CQVPreviewDlg::ShowFullScreenBar(BOOL bShow) {
    if (bShow)
        OpenFullScreenBar();
    else
        CloseFullScreenBar();
}

void CQVPreviewDlg::OpenFullScreenBar() {
    if (!m_pFullScreenBar) m_pFullScreenBar = new (std::nothrow) QVCFullScreenBar(this);
    if (m_pFullScreenBar && m_pFullScreenBar->IsWindow()) return;
    if (m_pFullScreenBar && m_pFullScreenBar->Create(CWnd::GetDesktopWindow())) {
        m_pFullScreenBar->ShowLoadedFile(State());
        UpdateFileCounter();
        PlaceFullScreenBar();
    }
    if (!m_pEngine) return;
    // Redraws the picture at its new size.
    LONGLONG llPosition = m_pEngine->GetLLCurrentFrame();
    if (m_nDuration != 0) m_pEngine->SetLLCurrentFrame(llPosition);
}

void CQVPreviewDlg::PlaceFullScreenBar() {
    RECT rcScreen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &info)) rcScreen = info.rcMonitor;
    RECT rcBar;
    m_pFullScreenBar->GetClientRect(&rcBar);
    const int x = rcScreen.left + (rcScreen.right - rcScreen.left - rcBar.right) / 2;
    const int y = rcScreen.bottom - rcBar.bottom;
    // Not activated: the engine's full-screen window keeps the focus and with it the keys.
    m_pFullScreenBar->SetWindowPos(&CWnd::wndTopMost, x, y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CQVPreviewDlg::CloseFullScreenBar() {
    const bool bBarWindow = m_pFullScreenBar && m_pFullScreenBar->IsWindow();
    // The windowed controls continue from where the bar was.
    if (bBarWindow && m_pVideoPanel) m_pVideoPanel->UpdatePosition(m_pFullScreenBar->GetSeekPos());
    if ((m_nDuration == 0 || m_bThumbnailMode) && m_pVideoPanel) m_pVideoPanel->HideSeek();
    if (bBarWindow) m_pFullScreenBar->DestroyWindow();
}

QVCFullScreenBar* CQVPreviewDlg::FullScreenBarWindow() const {
    return m_bFullScreen && m_pFullScreenBar && m_pFullScreenBar->IsWindow() ? m_pFullScreenBar : nullptr;
}

void CQVPreviewDlg::OnEngineKeyDown(UINT nVirtKey) {
    switch (nVirtKey) {
        case VK_ESCAPE:
            OnEscape();
            break;
        case VK_SPACE:
            if (m_nMediaType == PV_MEDIA_VIDEO) TogglePlayPause();
            break;
        case VK_RETURN:
        case VK_F11:
            OnToggleFullScreen();
            break;
        case VK_ADD:
        case VK_OEM_PLUS:
        case VK_SUBTRACT:
        case VK_OEM_MINUS:
            if (m_nMediaType == PV_MEDIA_PHOTO) ZoomStep(nVirtKey == VK_ADD || nVirtKey == VK_OEM_PLUS);
            break;
        case VK_TAB:
            MoveFocusOn(::GetKeyState(VK_SHIFT) < 0);
            break;
    }
}

void CQVPreviewDlg::OnEscape() {
    // The trace keeps the name hosts' logs have always shown, though the handler is this one.
    ::OutputDebugStringW(L"CQVPreviewDlg::OnFSKeyDown VK_ESCAPE\n");
    if (m_bCropMode) return;
    if (!m_bFullScreen) {
        OnClosePreview();
        return;
    }
    LeaveFullScreen();
}

void CQVPreviewDlg::MoveFocusOn(BOOL bBackwards) {
    HWND hFrom = m_pEngine ? m_pEngine->View() : nullptr;
    if (!hFrom || ::GetFocus() != hFrom) return;
    QVCFullScreenBar* pBar = FullScreenBarWindow();
    HWND hWithin = pBar ? pBar->m_hWnd : ::GetAncestor(m_hWnd, GA_ROOT);
    if (pBar) {
        pBar->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        hFrom = nullptr;  // the bar's first (or last) control
    }
    if (HWND hNext = ::GetNextDlgTabItem(hWithin, hFrom, bBackwards)) ::SetFocus(hNext);
}

void CQVPreviewDlg::LeaveFullScreen() {
    if (!m_bFullScreen) return;
    if (m_pEngine) m_pEngine->SetFullScreen(0);
    m_bFullScreen = FALSE;
    ShowFullScreenBar(FALSE);
    FocusForFullScreen();
}

void CQVPreviewDlg::OnEngineMouseMove(POINT pt) {
    if (!m_bFullScreen) return;
    if (abs(pt.x - m_nLastMouseX) <= kRevealThreshold || abs(pt.y - m_nLastMouseY) <= kRevealThreshold) return;
    m_nLastMouseX = pt.x;
    m_nLastMouseY = pt.y;
    QVCFullScreenBar* pBar = FullScreenBarWindow();
    if (!pBar) return;
    pBar->SetMouseOver(FALSE);
    pBar->SetIdleTime(0);
    // Shown and brought up again: the engine's full-screen window may have come over the bar
    // since it was placed (a load in full screen redraws it). Not activated, as on entry.
    pBar->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CQVPreviewDlg::OnEngineMouseWheel(UINT nKeys, short nDelta) {
    POINT ptCursor;
    RECT rcWindow;
    ::GetCursorPos(&ptCursor);
    GetWindowRect(&rcWindow);
    if (!::PtInRect(&rcWindow, ptCursor)) return;
    if (nKeys != MK_CONTROL) return;
    ZoomStep(nDelta >= 0);
}

void CQVPreviewDlg::ZoomStep(BOOL bIn) {
    SetFitMode(PV_FIT_WINDOW);
    RefreshZoomButton();
    if (g_bWheelZoomInProgress) return;
    g_bWheelZoomInProgress = true;
    if (bIn)
        ZoomIn();
    else
        ZoomOut();
    g_bWheelZoomInProgress = false;
}

void CQVPreviewDlg::RefreshZoomButton() {
    if (m_nMediaType == PV_MEDIA_PHOTO && m_pPhotoPanel) m_pPhotoPanel->RefreshZoomButton();
    if (m_nMediaType == PV_MEDIA_VIDEO && m_pVideoPanel) m_pVideoPanel->RefreshZoomButton();
}

void CQVPreviewDlg::OnDoubleClick(POINT) {
    if (!m_bCropMode) OnClosePreview();
}

void CQVPreviewDlg::OnClosePreview() {
    if (SaveCropIfNeeded(TRUE) == PV_CROP_CANCELLED || IsGone()) return;
    SaveSettings();
    Stop();
    if (!Notify(PV_EVENT_CLOSE, 0)) return;
    m_nFileCount = 0;
    m_nFileIndex = 0;
    m_bFullScreen = FALSE;
}
