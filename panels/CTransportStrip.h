// The transport of a video as the video panel and the full-screen bar both show it: the seek
// slider with its time text, the play/pause and stop buttons, and the commands that go to the
// preview window. The preview window tells the strip, through its owner, the length, the
// position and the play state.
#pragma once
#include "CSliderCtrl.h"
#include "CWnd.h"
#include "panels/CPreviewCommands.h"
#include "skin/CToolTipCtrlEx.h"

class CTransportStrip {
public:
    // How the play/pause button shows that the video plays: by the pause picture (the panel), or
    // by staying pressed (the bar).
    enum class PlayLook { Picture, Pressed };
    struct Controls {
        int nTime;
        int nPlayPause;
        int nStop;
        PlayLook look;
    };

    // pPreview: the owner's preview window; pTimeTip, when given, repeats the time text as the
    // label's tip.
    CTransportStrip(CWnd& owner, CSliderCtrl& seek, CPreviewCommands* pPreview, const Controls& controls,
                    CToolTipCtrlEx* pTimeTip);
    CTransportStrip(const CTransportStrip&) = delete;
    CTransportStrip& operator=(const CTransportStrip&) = delete;

    // The seek range in tenths of a second; nothing without a preview window.
    void SetLength(int nStart, int nLength);
    // For a video without a known length: no slider and no time text.
    void HideSeek();
    // Moves the thumb and shows position / length; nPos in tenths of a second.
    void UpdatePosition(int nPos);
    // The play/pause button and the stop button for the preview window's play state.
    void UpdatePlayState(int nState);
    // The seek part of WM_HSCROLL: the seeking codes from the seek slider hand its position to the
    // preview window.
    void OnHScroll(WPARAM wParam, LPARAM lParam);

    // The commands; each is FALSE when there is no preview window, or when it or the owner's window
    // went during the call: the owner then touches nothing more.
    BOOL Previous();
    BOOL PlayPause();
    BOOL Stop();
    BOOL Next();
    BOOL Snapshot();

private:
    template <class Fn>
    BOOL Forward(Fn fn);
    void SetTimeText(LPCWSTR pszText);

    CWnd& m_owner;
    CSliderCtrl& m_sliderSeek;
    CPreviewCommands* const m_pPreview;
    const Controls m_controls;
    CToolTipCtrlEx* const m_pTimeTip;
    // The slider's maximum; 0 while no length is known.
    unsigned int m_nLength = 0;
    // A position report that arrives while a seek is handed over must not move the thumb back.
    BOOL m_bSeeking = FALSE;
};
