// The control strip of full-screen mode: a top-most modeless dialog at the bottom of the screen
// with the transport buttons, seek and volume sliders, the file's full path, the time text and
// the file counter. It hides itself once the mouse has rested for two seconds; the preview window
// shows it again. Every action goes to the preview window that made the bar, which in turn tells
// the bar the shown file, the length, the position, the play state, the mute state and the counter.
#pragma once
#include "CButton.h"
#include "CDialog.h"
#include "CStatic.h"
#include "CString.h"
#include "MessageTable.h"
#include "ResourceIds.h"
#include "panels/CLBtnSliderCtrl.h"
#include "panels/CPreviewCommands.h"
#include "panels/PreviewState.h"
#include "panels/CTransportStrip.h"
#include "skin/CStaticEx.h"
#include "skin/HookWndWC.h"

class QVCFullScreenBar : public CDialog {
public:
    // pPreview: the window the bar's buttons act on; a bar without one only sets up its look.
    explicit QVCFullScreenBar(CPreviewCommands* pPreview);

    // The modeless bar from its template; the preview window passes the desktop window.
    BOOL Create(CWnd* pParent);
    // The seek range in tenths of a second.
    void SetLength(int nStart, int nLength) { m_transport.SetLength(nStart, nLength); }
    // For a video without a length, or a thumbnail: no slider and no time text.
    void HideSeekSlider() { m_transport.HideSeek(); }
    // Moves the thumb and shows position / length; nPos in tenths of a second.
    void UpdatePosition(int nPos) { m_transport.UpdatePosition(nPos); }
    int GetSeekPos() const { return m_sliderSeek.GetPos(); }
    // The play and stop buttons for the preview window's play state.
    void UpdatePlayState(int nPlayState) { m_transport.UpdatePlayState(nPlayState); }
    void SetCounterText(LPCWSTR pszText) { m_stcCounter.SetWindowText(pszText); }
    // Shows the path shortened to the label; its tip shows it whole.
    void SetFileName(LPCWSTR pszPath);
    // The sound's mute state on the mute button.
    void ShowMute(BOOL bMute) { m_btnMute.SetCheck(bMute ? BST_CHECKED : BST_UNCHECKED); }
    // The file the bar opens on, or one loaded while it is open (a host may load one at any
    // time): its path and the controls of its kind of media.
    void ShowLoadedFile(const PreviewState& state);
    // With an unsaved crop the bar offers no other file: previous, next and the counter go.
    void HideNavigation();
    // The preview window restarts the hide countdown with these.
    void SetMouseOver(BOOL bMouseOver) { m_bMouseOver = bMouseOver; }
    void SetIdleTime(int nIdleTime) { m_nIdleTime = nIdleTime; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Escape with the focus in the bar leaves full screen, as the exit button does.
    void OnCancel() override { OnExit(); }
    // The text of the tip about to show, worked out from the control under the cursor; nID is
    // that of the requesting tooltip control.
    virtual BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

private:
    friend struct QVCFullScreenBarTestAccess;
    static const fw::MessageRow<QVCFullScreenBar> kMessages[];

    void ShowMediaControls(const PreviewState& state);
    // A photo has no transport: the bar loses the seek row, the buttons close up in its place and
    // the bottom edge stays; a video gets the template's layout back.
    void ArrangeRows(bool bPhoto);
    RECT ChildRect(int nID) const;
    void MoveChild(int nID, const RECT& rc);
    void ShowVideoControls(const PreviewState& state);
    // Mute and volume as the window's sound has them; neither without a mute control.
    void ShowSound();
    CString TipTextFor(int nID) const;
    int ControlUnder(POINT ptClient) const;

    void OnExit();
    // The preview window names the file the host chose on this bar.
    void OnPrevious() { m_transport.Previous(); }
    void OnNext() { m_transport.Next(); }
    void OnPlayPause() { m_transport.PlayPause(); }
    void OnStop() { m_transport.Stop(); }
    void OnSnapshot() { m_transport.Snapshot(); }
    void OnMute();
    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
    LRESULT OnNeedText(NMHDR* pNMHDR);

    CButton m_btnPrev;
    CButton m_btnNext;
    HookWndWC m_hookWnd;
    CButton m_btnExit;
    CButton m_btnStop;
    CButton m_btnSnapshot;
    CButton m_btnPlay;
    CButton m_btnMute;
    CLBtnSliderCtrl m_sliderSeek;
    CLBtnSliderCtrl m_sliderVolume;
    CStaticEx m_stcFileName;
    CStatic m_stcTime;
    CStatic m_stcCounter;
    CPreviewCommands* const m_pPreview;
    // The window's sound, as the preview window told it.
    const CWindowSound* m_pSound = nullptr;
    CString m_strTipText;
    CString m_strFileName;
    CTransportStrip m_transport{*this,
                                m_sliderSeek,
                                m_pPreview,
                                {IDC_FS_TIME, IDC_FS_PLAY, IDC_FS_STOP, CTransportStrip::PlayLook::Pressed},
                                nullptr};
    int m_nIdleTime = 0;
    // The window is laid out for a photo (ArrangeRows); where the template puts the next button and
    // the time text, in client coordinates.
    bool m_bPhotoRows = false;
    RECT m_rcNextInVideo = {};
    RECT m_rcTimeInVideo = {};
    BOOL m_bMouseOver = FALSE;
};
