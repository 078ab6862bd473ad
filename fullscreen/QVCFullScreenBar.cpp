#include "QVCFullScreenBar.h"

#include "ResourceIds.h"
#include "panels/CWindowSound.h"
#include "panels/PreviewCall.h"
#include "skin/SkinPaths.h"

// Last: its SubclassWindow macro would rename the framework's member.
#include <windowsx.h>

namespace {

const UINT_PTR IDT_FSBAR_HIDE = 100;
const UINT kHideTickMs = 500;
// The bar hides once the mouse has rested this long.
const int kIdleLimitMs = 2000;
const int kTipWidth = 300;
const int kTipShownMs = 32767;

// The controls the skin library is told about, in the order it is told.
const int kSkinnedControls[] = {IDC_FS_PLAY, IDC_FS_STOP, IDC_FS_PREVIOUS, IDC_FS_NEXT, IDC_SNAPSHOT,
                                IDC_MUTE,    IDC_FS_EXIT, IDC_FS_FILENAME, IDC_FS_SEEK, IDC_FS_VOLUME};
// Tested in this order for the control under a tip; the last one containing the point wins.
const int kTipControls[] = {IDC_FS_SEEK, IDC_FS_VOLUME, IDC_FS_EXIT,  IDC_FS_PREVIOUS, IDC_FS_NEXT,
                            IDC_FS_PLAY, IDC_FS_STOP,   IDC_SNAPSHOT, IDC_MUTE,        IDC_FS_FILENAME};

CString LoadText(UINT nID) {
    CString text;
    text.LoadString(nID);
    return text;
}

}  // namespace

const fw::MessageRow<QVCFullScreenBar> QVCFullScreenBar::kMessages[] = {
    fw::OnCommand(IDC_FS_EXIT, &QVCFullScreenBar::OnExit),
    fw::OnCommand(IDC_FS_PREVIOUS, &QVCFullScreenBar::OnPrevious),
    fw::OnCommand(IDC_FS_NEXT, &QVCFullScreenBar::OnNext),
    fw::OnCommand(IDC_FS_PLAY, &QVCFullScreenBar::OnPlayPause),
    fw::OnCommand(IDC_FS_STOP, &QVCFullScreenBar::OnStop),
    fw::OnCommand(IDC_MUTE, &QVCFullScreenBar::OnMute),
    fw::OnCommand(IDC_SNAPSHOT, &QVCFullScreenBar::OnSnapshot),
    fw::OnMessage(WM_HSCROLL, &QVCFullScreenBar::OnHScroll),
    fw::OnMessage(WM_TIMER, &QVCFullScreenBar::OnTimer),
    fw::OnMessage(WM_MOUSEMOVE, &QVCFullScreenBar::OnMouseMove),
    fw::OnMessage(WM_DESTROY, &QVCFullScreenBar::OnDestroy),
    fw::OnNotifyAnyId(TTN_NEEDTEXTW, &QVCFullScreenBar::OnNeedText),
    fw::OnNotifyAnyId(TTN_NEEDTEXTA, &QVCFullScreenBar::OnNeedText),
};

QVCFullScreenBar::QVCFullScreenBar(CPreviewCommands* pPreview) : CDialog(IDD_FULLSCREENBAR), m_pPreview(pPreview) {}

BOOL QVCFullScreenBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL QVCFullScreenBar::Create(CWnd* pParent) { return CDialog::Create(IDD_FULLSCREENBAR, pParent); }

void QVCFullScreenBar::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FS_EXIT, m_btnExit);
    DDX_Control(pDX, IDC_FS_PREVIOUS, m_btnPrev);
    DDX_Control(pDX, IDC_FS_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_FS_STOP, m_btnStop);
    DDX_Control(pDX, IDC_SNAPSHOT, m_btnSnapshot);
    DDX_Control(pDX, IDC_FS_PLAY, m_btnPlay);
    DDX_Control(pDX, IDC_MUTE, m_btnMute);
    DDX_Control(pDX, IDC_FS_SEEK, m_sliderSeek);
    DDX_Control(pDX, IDC_FS_VOLUME, m_sliderVolume);
    DDX_Control(pDX, IDC_FS_FILENAME, m_stcFileName);
    DDX_Control(pDX, IDC_FS_TIME, m_stcTime);
    DDX_Control(pDX, IDC_COUNTER, m_stcCounter);
}

BOOL QVCFullScreenBar::OnInitDialog() {
    CDialog::OnInitDialog();
    // The bar keeps its template's window text.
    AttachSkin(m_hookWnd, m_hWnd, "IDD_FullScreenBar.ini", SkinSlot::FullScreenBar);
    EnableToolTips(TRUE);
    for (int nID : kSkinnedControls) m_hookWnd.SetControlParam(::GetDlgItem(m_hWnd, nID), kHookBarControlParam);
    if (CWnd* pSpare = GetDlgItem(IDC_FS_SPARE)) {
        pSpare->EnableWindow(FALSE);
        pSpare->ShowWindow(SW_HIDE);
    }
    // FALSE: the focus stays with the full-screen picture, whose window takes the keys (Escape).
    if (!m_pPreview) return FALSE;

    m_bPhotoRows = false;
    m_rcNextInVideo = ChildRect(IDC_FS_NEXT);
    m_rcTimeInVideo = ChildRect(IDC_FS_TIME);
    SetTimer(IDT_FSBAR_HIDE, kHideTickMs);
    return FALSE;
}

void QVCFullScreenBar::ShowLoadedFile(const PreviewState& state) {
    if (!m_pPreview) return;
    m_pSound = state.pSound;
    ShowMediaControls(state);
    SetFileName(state.pszPath);
}

void QVCFullScreenBar::ShowMediaControls(const PreviewState& state) {
    const bool bPhoto = state.nMediaType == PV_MEDIA_PHOTO;
    // A window made for a video shows these from its template; a video after a photo shows them again.
    CWnd* const videoOnly[] = {&m_sliderSeek, &m_sliderVolume, &m_btnMute, &m_btnPlay, &m_btnStop, &m_btnSnapshot};
    for (CWnd* pControl : videoOnly) pControl->ShowWindow(bPhoto ? SW_HIDE : SW_SHOW);
    ArrangeRows(bPhoto);
    if (bPhoto) {
        m_stcTime.SetWindowText(L"");
        return;
    }
    ShowVideoControls(state);
}

void QVCFullScreenBar::ArrangeRows(bool bPhoto) {
    if (bPhoto == m_bPhotoRows) return;
    m_bPhotoRows = bPhoto;
    // The play button and the seek slider never move: they measure the seek row.
    const RECT rcPlay = ChildRect(IDC_FS_PLAY);
    const int nRow = rcPlay.top - ChildRect(IDC_FS_SEEK).top;
    const int dy = bPhoto ? -nRow : nRow;
    for (int nID : {IDC_FS_PREVIOUS, IDC_FS_EXIT}) {
        RECT rc = ChildRect(nID);
        ::OffsetRect(&rc, 0, dy);
        MoveChild(nID, rc);
    }
    RECT rcNext = m_rcNextInVideo;
    if (bPhoto) ::OffsetRect(&rcNext, rcPlay.left - rcNext.left, dy);
    MoveChild(IDC_FS_NEXT, rcNext);
    // The empty time text leaves the exit button its room.
    RECT rcTime = m_rcTimeInVideo;
    if (bPhoto) rcTime.right = rcTime.left;
    MoveChild(IDC_FS_TIME, rcTime);
    RECT rcBar;
    GetWindowRect(&rcBar);
    SetWindowPos(nullptr, rcBar.left, rcBar.top - dy, rcBar.right - rcBar.left, rcBar.bottom - rcBar.top + dy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT QVCFullScreenBar::ChildRect(int nID) const {
    RECT rc = {};
    if (CWnd* pControl = GetDlgItem(nID)) pControl->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

void QVCFullScreenBar::MoveChild(int nID, const RECT& rc) {
    if (CWnd* pControl = GetDlgItem(nID))
        pControl->SetWindowPos(nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                               SWP_NOZORDER | SWP_NOACTIVATE);
}

void QVCFullScreenBar::ShowVideoControls(const PreviewState& state) {
    if (state.bThumbnail) {
        HideSeekSlider();
    } else {
        m_transport.SetLength(0, state.nDuration * 10);
        m_sliderSeek.SetPos(state.nPosition);
        // Shown from the template even for a video without a known length.
        m_sliderSeek.ShowWindow(SW_SHOW);
    }
    m_btnPlay.SetCheck(state.nPlayState == PV_PLAY_PLAYING ? BST_CHECKED : BST_UNCHECKED);
    if (state.nPlayState == PV_PLAY_STOPPED) m_btnStop.EnableWindow(FALSE);
    ShowSound();
}

void QVCFullScreenBar::ShowSound() {
    if (!m_pSound) return;
    const CWindowSound& sound = *m_pSound;
    ShowMute(sound.IsMute());
    if (!sound.IsOffered()) {
        m_btnMute.ShowWindow(SW_HIDE);
        m_sliderVolume.ShowWindow(SW_HIDE);
        return;
    }
    m_sliderVolume.SetRange(0, VolumeRange::kSliderMax, FALSE);
    m_sliderVolume.SetPos(sound.Range().ToSlider(sound.GetVolume()));
}

void QVCFullScreenBar::SetFileName(LPCWSTR pszPath) {
    m_strFileName = pszPath;
    m_stcFileName.SetFitText(m_strFileName);
}

void QVCFullScreenBar::HideNavigation() {
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    m_stcCounter.ShowWindow(SW_HIDE);
}

void QVCFullScreenBar::OnExit() {
    // The preview window leaves full screen and destroys this bar's window before the call
    // returns: nothing of the window may be touched afterwards.
    CallPreview(m_pPreview, [](CPreviewCommands& preview) { preview.ExitFullScreen(); });
}

void QVCFullScreenBar::OnMute() {
    // The preview window inverts the sound's mute state and shows it here (ShowMute).
    CallPreview(m_pPreview, [](CPreviewCommands& preview) { preview.ToggleMute(); });
}

LRESULT QVCFullScreenBar::OnHScroll(WPARAM wParam, LPARAM lParam) {
    m_transport.OnHScroll(wParam, lParam);
    const HWND hSlider = reinterpret_cast<HWND>(lParam);
    if (hSlider && hSlider == m_sliderVolume.m_hWnd) {
        const int nPos = m_sliderVolume.GetPos();
        CallPreview(m_pPreview, [this, nPos](CPreviewCommands& preview) {
            if (m_pSound) preview.SetVolume(m_pSound->Range().FromSlider(nPos), TRUE);
        });
    }
    return Default();
}

LRESULT QVCFullScreenBar::OnTimer(WPARAM wParam, LPARAM) {
    if (wParam == IDT_FSBAR_HIDE && IsWindow()) {
        if (m_bMouseOver) {
            m_nIdleTime = 0;
        } else {
            m_nIdleTime += kHideTickMs;
            if (m_nIdleTime >= kIdleLimitMs) {
                m_nIdleTime = kIdleLimitMs;
                if (IsWindowVisible()) ShowWindow(SW_HIDE);
            }
        }
    }
    return Default();
}

LRESULT QVCFullScreenBar::OnMouseMove(WPARAM, LPARAM) {
    m_bMouseOver = TRUE;
    return Default();
}

LRESULT QVCFullScreenBar::OnDestroy(WPARAM, LPARAM) {
    KillTimer(IDT_FSBAR_HIDE);
    return Default();
}

LRESULT QVCFullScreenBar::OnNeedText(NMHDR* pNMHDR) {
    LRESULT result = 0;
    OnToolTipText(static_cast<UINT>(::GetDlgCtrlID(pNMHDR->hwndFrom)), pNMHDR, &result);
    return result;
}

BOOL QVCFullScreenBar::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT*) {
    ::SendMessageW(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, kTipWidth);
    ::SendMessageW(pNMHDR->hwndFrom, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTipShownMs);
    DWORD dwPos = ::GetMessagePos();
    POINT pt = {GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos)};
    ScreenToClient(&pt);
    const int nID = ControlUnder(pt);
    if (nID == 0 || pNMHDR->code != TTN_NEEDTEXTW) return FALSE;
    // The tooltip reads the text after this returns: it stays in a member.
    m_strTipText = TipTextFor(nID);
    reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = const_cast<LPWSTR>(m_strTipText.GetString());
    return FALSE;
}

int QVCFullScreenBar::ControlUnder(POINT ptClient) const {
    int nFound = 0;
    for (int nID : kTipControls) {
        const RECT rc = ChildRect(nID);
        if (::PtInRect(&rc, ptClient)) nFound = nID;
    }
    return nFound;
}

CString QVCFullScreenBar::TipTextFor(int nID) const {
    switch (nID) {
        case IDC_SNAPSHOT:
            return LoadText(IDS_SNAPSHOT);
        case IDC_FS_EXIT:
            return LoadText(IDS_EXIT_FULLSCREEN);
        case IDC_FS_PREVIOUS:
            return LoadText(IDS_PREVIOUS);
        case IDC_FS_NEXT:
            return LoadText(IDS_NEXT);
        case IDC_FS_PLAY:
            return LoadText(IDS_PLAYPAUSE);
        case IDC_MUTE:
            return LoadText(m_btnMute.GetCheck() == BST_CHECKED ? IDS_UNMUTE : IDS_MUTE);
        case IDC_FS_FILENAME:
            return m_strFileName;
        case IDC_FS_STOP:
            return LoadText(IDS_STOP);
    }
    // The sliders: an empty text shows no tip.
    return CString();
}
