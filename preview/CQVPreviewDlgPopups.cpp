// The zoom and volume popups of the preview window, and the volume and mute routing.
#include "CQVPreviewDlg.h"

#include "ResourceIds.h"
#include "fullscreen/QVCFullScreenBar.h"
#include "panels/CMixerVolume.h"
#include "panels/CVideoControlDlg.h"
#include "panels/CVolDlg.h"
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

void CQVPreviewDlg::ShowZoomPopup(const RECT* prcButton) {
    if (m_pZoomPopup) {
        // Later openings line up by the client height; the popup keeps its slider where it was.
        PlaceAboveButton(*m_pZoomPopup, *prcButton, ClientHeight(*m_pZoomPopup), SWP_SHOWWINDOW);
        return;
    }
    m_pZoomPopup =
        new (std::nothrow) CZoomDlg(this, prcButton->left, prcButton->top, prcButton->right, prcButton->bottom);
    if (!m_pZoomPopup) return;
    m_pZoomPopup->SetPreview(this);
    if (!m_pZoomPopup->Create(IDD_ZOOM, this)) {
        DestroyPopup(m_pZoomPopup);
        return;
    }
    m_pZoomPopup->SetRange(kZoomMin, kZoomMax);
    m_pZoomPopup->SetTicFreq(kZoomTicFreq);
    m_pZoomPopup->SetZoomPos(m_nZoomPercent);
    m_pZoomPopup->ShowWindow(SW_SHOW);
}

void CQVPreviewDlg::ShowVolumePopup(RECT rcButton) {
    if (!m_pVolumePopup && !CreateVolumePopup(rcButton)) return;
    if (!m_pVolumePopup->IsWindow()) return;
    // A second click closes it (the press before it may have hidden the popup already).
    if (m_pVolumePopup->IsWindowVisible() || m_pVolumePopup->TakeClosedByButtonPress()) {
        m_pVolumePopup->ShowWindow(SW_HIDE);
        return;
    }
    m_pVolumePopup->SetButtonRect(rcButton);
    if (const CMixerVolume* pMixer = GetMixer()) m_pVolumePopup->SetVolumePos(pMixer->GetStoredVolume());
    PlaceAboveButton(*m_pVolumePopup, rcButton, WindowHeight(*m_pVolumePopup), SWP_SHOWWINDOW);
}

BOOL CQVPreviewDlg::CreateVolumePopup(const RECT& rcButton) {
    m_pVolumePopup = new (std::nothrow) CVolDlg(this, rcButton.left, rcButton.top, rcButton.right, rcButton.bottom);
    if (!m_pVolumePopup) return FALSE;
    m_pVolumePopup->SetPreview(this);
    if (!m_pVolumePopup->Create(IDD_VOLUME, this)) {
        DestroyPopup(m_pVolumePopup);
        return FALSE;
    }
    if (const CMixerVolume* pMixer = GetMixer()) {
        m_pVolumePopup->SetVolumeRange(pMixer->Range());
        m_pVolumePopup->SetVolumePos(pMixer->GetStoredVolume());
    }
    return TRUE;
}

void CQVPreviewDlg::CloseZoomPopup() { DestroyPopup(m_pZoomPopup); }

void CQVPreviewDlg::CloseVolumePopup() {
    if (m_pVolumePopup && m_pVolumePopup->IsWindow()) m_pVolumePopup->ShowWindow(SW_HIDE);
    DestroyPopup(m_pVolumePopup);
}

const CMixerVolume* CQVPreviewDlg::GetMixer() const { return m_pVideoPanel ? &m_pVideoPanel->Mixer() : nullptr; }

BOOL CQVPreviewDlg::IsVolumeOffered() const { return m_pVideoPanel && m_pVideoPanel->IsVolumeOffered(); }

void CQVPreviewDlg::SetVolume(UINT nVolume, BOOL bApply) {
    if (!m_pVideoPanel) return;
    CMixerVolume& mixer = m_pVideoPanel->Mixer();
    mixer.SetStoredVolume(nVolume);
    if (!bApply) return;
    DWORD dwVolume = mixer.Range().Clamp(nVolume);
    mixer.SetStoredVolume(dwVolume);
    // The host may destroy this window, and the panel with it, while the mixer is written.
    CWnd::KeepAlive keepPanel(m_pVideoPanel);
    mixer.SetVolume(dwVolume);
}

void CQVPreviewDlg::ToggleMute() {
    if (m_pVideoPanel) {
        // The host may destroy this window, and the panel with it, while the mixer is written.
        CWnd::KeepAlive keepPanel(m_pVideoPanel);
        m_pVideoPanel->ToggleMute();
        if (IsGone()) return;
    }
    if (m_pVolumePopup) m_pVolumePopup->ToggleMuteCheck();
    if (QVCFullScreenBar* pBar = FullScreenBarWindow()) pBar->ToggleMuteCheck();
}
