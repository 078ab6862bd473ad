// Full-screen mode and user input of the preview window.
#include "CQVPreviewDlg.h"
#include "ResourceIds.h"
#include "engine/QVPVViewEngWp.h"
#include "panels/CPhotoControlDlg.h"
#include "panels/CVideoControlDlg.h"

namespace {
// Shared by every preview window: suppresses a wheel step that arrives while one is applied.
bool g_bWheelZoomInProgress = false;
// The full-screen bar reappears only after the pointer moved more than this along both axes.
const int kRevealThreshold = 3;
}  // namespace

LRESULT CQVPreviewDlg::OnToggleFullScreen(WPARAM, LPARAM) {
    if (m_bCropMode) return 0;
    if (m_pEngine) m_pEngine->SetFullScreen(m_bFullScreen ? 0 : 1);
    m_bFullScreen = !m_bFullScreen;
    // The bar played the video to its end: the windowed controls catch up.
    if (m_nMediaType == PV_MEDIA_VIDEO && !m_bFullScreen && m_nPlayState == PV_PLAY_STOPPED && m_pVideoPanel)
        m_pVideoPanel->UpdatePlayState();
    ShowFullScreenBar(m_bFullScreen);
    return 0;
}

void CQVPreviewDlg::ShowFullScreenBar(BOOL bShow) {
    if (!bShow || !m_pEngine) return;
    // Redraws the picture at its new size.
    LONGLONG llPosition = m_pEngine->GetLLCurrentFrame();
    if (m_nDuration != 0) m_pEngine->SetLLCurrentFrame(llPosition);
}

LRESULT CQVPreviewDlg::OnEngineKeyDown(WPARAM wParam, LPARAM) {
    if (wParam != VK_ESCAPE) return 0;
    ::OutputDebugStringW(L"CQVPreviewDlg::OnFSKeyDown VK_ESCAPE\n");
    if (m_bCropMode) return 0;
    if (!m_bFullScreen) {
        OnClosePreview();
        return 0;
    }
    if (m_pEngine) m_pEngine->SetFullScreen(0);
    m_bFullScreen = FALSE;
    ShowFullScreenBar(FALSE);
    return 0;
}

LRESULT CQVPreviewDlg::OnEngineMouseMove(WPARAM, LPARAM lParam) {
    if (!m_bFullScreen) return 0;
    int x = LOWORD(lParam);
    int y = HIWORD(lParam);
    if (abs(x - m_nLastMouseX) <= kRevealThreshold || abs(y - m_nLastMouseY) <= kRevealThreshold) return 0;
    m_nLastMouseX = x;
    m_nLastMouseY = y;
    return 0;
}

LRESULT CQVPreviewDlg::OnEngineMouseWheel(WPARAM wParam, LPARAM) {
    POINT pt;
    RECT rcWindow;
    ::GetCursorPos(&pt);
    GetWindowRect(&rcWindow);
    if (!::PtInRect(&rcWindow, pt)) return 0;
    if (LOWORD(wParam) != MK_CONTROL) return 0;
    m_nFitMode = PV_FIT_WINDOW;
    RefreshZoomButton();
    if (g_bWheelZoomInProgress) return 0;
    g_bWheelZoomInProgress = true;
    if (static_cast<short>(HIWORD(wParam)) < 0)
        ZoomOut();
    else
        ZoomIn();
    g_bWheelZoomInProgress = false;
    return 0;
}

void CQVPreviewDlg::RefreshZoomButton() {
    if (m_nMediaType == PV_MEDIA_PHOTO && m_pPhotoPanel) m_pPhotoPanel->RefreshZoomButton();
    if (m_nMediaType == PV_MEDIA_VIDEO && m_pVideoPanel) m_pVideoPanel->RefreshZoomButton();
}

LRESULT CQVPreviewDlg::OnDoubleClick(WPARAM, LPARAM) {
    if (!m_bCropMode) OnClosePreview();
    return 0;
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
