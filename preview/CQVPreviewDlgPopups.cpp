// The zoom and volume popups of the preview window, and the volume and mute routing.
#include "CQVPreviewDlg.h"

#include "ResourceIds.h"
#include "fullscreen/QVCFullScreenBar.h"
#include "panels/CVideoControlDlg.h"
#include "panels/CVolDlg.h"
#include "panels/CWindowSound.h"
#include "panels/CZoomDlg.h"
#include "panels/PopupPlacement.h"

namespace {
const int kZoomMin = 10;
const int kZoomMax = 300;
const int kZoomTicFreq = 10;

// A handler of the popup may still be on the stack (the host destroys the preview window while
// the popup's call runs): the object then goes when that handler returns.
template <class Popup>
void DestroyPopup(Popup*& pPopup) {
    if (!pPopup) return;
    pPopup->DestroyWindow();
    CWnd::DeleteWhenIdle(pPopup);
    pPopup = nullptr;
}
}  // namespace

void CQVPreviewDlg::ShowZoomPopup(const RECT& rcButton) {
    if (m_pZoomPopup) {
        // Later openings line up by the client height; the popup keeps its slider where it was.
        PlaceAboveButton(*m_pZoomPopup, rcButton, ClientHeight(*m_pZoomPopup), SWP_SHOWWINDOW);
        return;
    }
    m_pZoomPopup =
        new (std::nothrow) CZoomDlg(this, this, rcButton.left, rcButton.top, rcButton.right, rcButton.bottom);
    if (!m_pZoomPopup) return;
    if (!m_pZoomPopup->Create(IDD_ZOOM, this)) {
        DestroyPopup(m_pZoomPopup);
        return;
    }
    m_pZoomPopup->SetRange(kZoomMin, kZoomMax);
    m_pZoomPopup->SetTicFreq(kZoomTicFreq);
    m_pZoomPopup->SetZoomPos(m_nZoomPercent);
    m_pZoomPopup->ShowWindow(SW_SHOW);
}

void CQVPreviewDlg::ShowVolumePopup(const RECT& rcButton) {
    if (!m_pVolumePopup && !CreateVolumePopup(rcButton)) return;
    if (!m_pVolumePopup->IsWindow()) return;
    // A second click closes it (the press before it may have hidden the popup already).
    if (m_pVolumePopup->IsWindowVisible() || m_pVolumePopup->TakeClosedByButtonPress()) {
        m_pVolumePopup->ShowWindow(SW_HIDE);
        return;
    }
    m_pVolumePopup->SetButtonRect(rcButton);
    m_pVolumePopup->SetVolumePos(m_pSound->GetVolume());
    PlaceAboveButton(*m_pVolumePopup, rcButton, WindowHeight(*m_pVolumePopup), SWP_SHOWWINDOW);
}

BOOL CQVPreviewDlg::CreateVolumePopup(const RECT& rcButton) {
    m_pVolumePopup =
        new (std::nothrow) CVolDlg(this, this, rcButton.left, rcButton.top, rcButton.right, rcButton.bottom);
    if (!m_pVolumePopup) return FALSE;
    if (!m_pVolumePopup->Create(IDD_VOLUME, this)) {
        DestroyPopup(m_pVolumePopup);
        return FALSE;
    }
    m_pVolumePopup->SetVolumeRange(m_pSound->Range());
    m_pVolumePopup->SetVolumePos(m_pSound->GetVolume());
    m_pVolumePopup->ShowMute(m_pSound->IsMute());
    return TRUE;
}

void CQVPreviewDlg::ClosePopups() {
    CloseZoomPopup();
    CloseVolumePopup();
}

void CQVPreviewDlg::CloseZoomPopup() { DestroyPopup(m_pZoomPopup); }

void CQVPreviewDlg::CloseVolumePopup() {
    if (m_pVolumePopup && m_pVolumePopup->IsWindow()) m_pVolumePopup->ShowWindow(SW_HIDE);
    DestroyPopup(m_pVolumePopup);
}

// In both: the host may destroy this window while the mixer is written; the sound it owns stays
// for the call.
void CQVPreviewDlg::SetVolume(UINT nVolume, BOOL bApply) {
    CWnd::KeepAlive keep(this);
    m_pSound->SetVolume(nVolume, bApply);
}

void CQVPreviewDlg::ToggleMute() {
    CWnd::KeepAlive keep(this);
    m_pSound->ToggleMute();
    if (IsGone()) return;
    const BOOL bMute = m_pSound->IsMute();
    if (m_pVideoPanel) m_pVideoPanel->ShowMute(bMute);
    if (m_pVolumePopup) m_pVolumePopup->ShowMute(bMute);
    if (QVCFullScreenBar* pBar = FullScreenBarWindow()) pBar->ShowMute(bMute);
}
