/*
 * Keeps the seek slider, time label and play and stop buttons in step with a video, and passes
 * seeks and commands to the preview window. SetLength comes first: while m_nLength is zero,
 * reports do not move the thumb and OnHScroll seeks nothing. Reports arrive through UpdatePosition
 * and UpdatePlayState; OnHScroll and Forward carry requests the other way.
 */
#include "panels/CTransportStrip.h"

#include "panels/PlayTime.h"
#include "panels/PreviewCall.h"
#include "panels/PreviewState.h"
#include "skin/SkinMessages.h"

namespace {

// The trackbar codes that seek: paging, the thumb and the end of a drag; line steps and
// Home/End only move the thumb until one of these follows.
bool IsSeekingCode(int nCode) {
    return nCode == TB_PAGEUP || nCode == TB_PAGEDOWN || nCode == TB_THUMBPOSITION || nCode == TB_THUMBTRACK ||
           nCode == TB_ENDTRACK;
}

}  // namespace

CTransportStrip::CTransportStrip(CWnd& owner, CSliderCtrl& seek, CPreviewCommands* pPreview, const Controls& controls,
                                 CToolTipCtrlEx* pTimeTip)
    : m_owner(owner), m_sliderSeek(seek), m_pPreview(pPreview), m_controls(controls), m_pTimeTip(pTimeTip) {}

// With 0 and 900 the range becomes 0..900, the thumb goes to 0 and the slider appears, for 90
// seconds of video. A zero length keeps the old range and does not hide a slider already shown.
void CTransportStrip::SetLength(int nStart, int nLength) {
    if (!m_pPreview) return;
    m_nLength = static_cast<unsigned int>(nLength);
    if (nLength != 0) m_sliderSeek.SetRange(nStart, nLength, FALSE);
    if (nLength != nStart) m_sliderSeek.SetPos(nStart);
    if (m_nLength != 0) m_sliderSeek.ShowWindow(SW_SHOWNORMAL);
}

void CTransportStrip::HideSeek() {
    // A length left from the previous video would come back in the time text with the next report.
    m_nLength = 0;
    m_sliderSeek.ShowWindow(SW_HIDE);
    SetTimeText(L"");
}

void CTransportStrip::UpdatePosition(int nPos) {
    if (m_bSeeking) return;
    if (m_nLength != 0) m_sliderSeek.SetPos(nPos);
    if (!m_pPreview) return;
    SetTimeText(FormatPlayTime(nPos, m_nLength));
}

void CTransportStrip::SetTimeText(LPCWSTR pszText) {
    m_owner.SetDlgItemText(m_controls.nTime, pszText);
    if (m_pTimeTip) m_pTimeTip->UpdateControlTipText(m_owner.GetDlgItem(m_controls.nTime), pszText);
}

void CTransportStrip::UpdatePlayState(int nState) {
    if (!m_pPreview) return;
    const bool bPlaying = nState == PV_PLAY_PLAYING;
    if (CWnd* pPlay = m_owner.GetDlgItem(m_controls.nPlayPause)) {
        if (m_controls.look == PlayLook::Picture)
            SetButtonPicture(pPlay->m_hWnd, bPlaying ? "Pause_Btn.png" : "Play_Btn.png");
        else
            pPlay->SendMessage(BM_SETCHECK, bPlaying ? BST_CHECKED : BST_UNCHECKED);
    }
    CWnd* pStop = m_owner.GetDlgItem(m_controls.nStop);
    if (bPlaying && pStop) pStop->EnableWindow(TRUE);
    // A state that is neither playing nor stopped leaves the stop button and the thumb as they
    // are.
    if (nState == PV_PLAY_STOPPED) {
        if (pStop) pStop->EnableWindow(FALSE);
        UpdatePosition(0);
    }
}

void CTransportStrip::OnHScroll(WPARAM wParam, LPARAM lParam) {
    // Without a length the slider is hidden and has nothing to seek.
    if (!IsSeekingCode(LOWORD(wParam)) || m_nLength == 0 || reinterpret_cast<HWND>(lParam) != m_sliderSeek.m_hWnd)
        return;
    CallPreview(m_pPreview, [this](CPreviewCommands& preview) {
        // The message itself carries a position only for the two thumb codes, and in 16 bits:
        // 65535 tenths end at about 109 minutes. The cap turns 950 into 900 when the length is
        // 900.
        unsigned int nPos = static_cast<unsigned int>(m_sliderSeek.GetPos());
        if (nPos > m_nLength) nPos = m_nLength;
        m_bSeeking = TRUE;
        preview.SeekTo(static_cast<int>(nPos));
        m_bSeeking = FALSE;
    });
}

template <class Fn>
BOOL CTransportStrip::Forward(Fn fn) {
    // The handle is noted first because the owner's window may go during the call. The && order
    // matters: when CallPreview returns FALSE, m_owner is not read again.
    const HWND hOwner = m_owner.m_hWnd;
    return CallPreview(m_pPreview, fn) && hOwner && m_owner.m_hWnd == hOwner;
}

BOOL CTransportStrip::Previous() {
    return Forward([](CPreviewCommands& preview) { preview.ShowPrevious(); });
}

BOOL CTransportStrip::PlayPause() {
    return Forward([](CPreviewCommands& preview) { preview.TogglePlayPause(); });
}

BOOL CTransportStrip::Stop() {
    // The result of the preview's Stop is dropped; the BOOL returned here tells only whether the
    // windows survived.
    return Forward([](CPreviewCommands& preview) { preview.Stop(); });
}

BOOL CTransportStrip::Next() {
    return Forward([](CPreviewCommands& preview) { preview.ShowNext(); });
}

BOOL CTransportStrip::Snapshot() {
    return Forward([](CPreviewCommands& preview) { preview.SnapshotVideo(); });
}
