// The strip of controls shown with a video: previous, play/pause, stop and next, the seek slider
// with its time text, fit / actual size, the volume popup, frame extraction and the file counter.
// Every action goes to the preview window, which in turn tells the panel the length, the
// position and the play state.
#pragma once
#include "CButton.h"
#include "ResourceIds.h"
#include "CDialog.h"
#include "CSliderCtrl.h"
#include "MessageTable.h"
#include "panels/StripLayout.h"
#include "panels/CPreviewCommands.h"
#include "panels/CTransportStrip.h"
#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"

class CWindowSound;

class CVideoControlDlg : public CDialog {
public:
    // The panel opens the window's sound when it initialises and closes it with its window.
    CVideoControlDlg(CPreviewCommands* pPreview, CWindowSound& sound);

    // Creates the modeless panel as a child of the preview window, which it then calls.
    BOOL CreatePanel(HWND hwndPreview);
    // The seek range in tenths of a second.
    void SetLength(int nStart, int nLength) { m_transport.SetLength(nStart, nLength); }
    // Moves the thumb and shows position / length; nPos in tenths of a second.
    void UpdatePosition(int nPos) { m_transport.UpdatePosition(nPos); }
    // The play/pause picture and the stop button for the preview window's play state.
    void UpdatePlayState(int nPlayState) { m_transport.UpdatePlayState(nPlayState); }
    // The preview window's fit mode, which a click on the fit button leaves.
    void SetFitMode(int nFitMode) { m_nFitMode = nFitMode; }
    // Redraws the fit button from that fit mode.
    void RefreshZoomButton();
    // For a video without a known length: no slider and no time text.
    void HideSeek() { m_transport.HideSeek(); }
    // Frame extraction is offered only for a video that loaded.
    void EnableSnapshot(BOOL bEnable);
    // The counter label and its tip.
    void SetCounterText(LPCWSTR pszText);
    // The volume button's check shows the sound's mute state.
    void ShowMute(BOOL bMute) { m_btnVolume.SetCheck(bMute ? BST_CHECKED : BST_UNCHECKED); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static const fw::MessageRow<CVideoControlDlg> kMessages[];

    // Opens the sound; without a mute control to offer, the volume button is disabled.
    void InitMixer();
    void SetZoomButton(BOOL bOfferFit);
    void AddLabelTool(int nID);

    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    // The time text goes when the seek slider would be too narrow beside it; the slider then
    // takes its place.
    void FitTimeText();
    void OnPrevious() { m_transport.Previous(); }
    void OnPlayPause() { m_transport.PlayPause(); }
    void OnStop() { m_transport.Stop(); }
    void OnNext() { m_transport.Next(); }
    void OnSnapshot() { m_transport.Snapshot(); }
    void OnFit();
    void OnVolume();

    CSliderCtrl m_sliderSeek;
    // The counter goes first, then the picture tools (fit and snapshot, as zoom and crop go on
    // the photo panel); playing and the volume stay.
    const StripLayout m_strip{{IDC_PREVIOUS, IDC_PLAYPAUSE, IDC_STOP, IDC_NEXT},
                              {IDC_FIT, IDC_VOLUME, IDC_SNAPSHOT, IDC_COUNTER},
                              {{IDC_COUNTER}, {IDC_FIT, IDC_SNAPSHOT}}};
    CButton m_btnVolume;
    HookWndWC m_hookWnd;
    CWindowSound& m_sound;
    CToolTipCtrlEx m_toolTip;
    CPreviewCommands* const m_pPreview;
    int m_nFitMode;
    CTransportStrip m_transport{*this,
                                m_sliderSeek,
                                m_pPreview,
                                {IDC_TIME, IDC_PLAYPAUSE, IDC_STOP, CTransportStrip::PlayLook::Picture},
                                &m_toolTip};
};
