// The strip of buttons shown with a photo: previous and next file, fit / actual size, the zoom
// popup, crop, and the file counter. Every click goes to the preview window that made the panel,
// while the panel is its child; the window tells the panel its fit mode.
#pragma once
#include "CButton.h"
#include "ResourceIds.h"
#include "CDialog.h"
#include "MessageTable.h"
#include "panels/CPreviewCommands.h"
#include "panels/StripLayout.h"
#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"

class CPhotoControlDlg : public CDialog {
public:
    explicit CPhotoControlDlg(CPreviewCommands* pPreview);

    // Creates the modeless panel as a child of the preview window.
    BOOL CreatePanel(HWND hwndPreview);
    // The preview window's fit mode, which a click on the fit button leaves.
    void SetFitMode(int nFitMode) { m_nFitMode = nFitMode; }
    // Redraws the fit button from that fit mode.
    void RefreshZoomButton();
    // The zoom and crop buttons work only on a picture whose size is known.
    void EnablePictureTools(BOOL bEnable);
    void SetCounterText(LPCWSTR pszText);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static const fw::MessageRow<CPhotoControlDlg> kMessages[];
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);

    void SetZoomButton(BOOL bOfferFit);
    void OnFit();
    void OnZoom();
    void OnPrevious();
    void OnNext();
    // Stops playback, then asks for the other file unless the host destroyed the window meanwhile.
    void StopAndShow(void (CPreviewCommands::*pfnShow)());
    void OnCrop();
    LRESULT OnDestroy(WPARAM, LPARAM);

    CPreviewCommands* const m_pPreview;
    int m_nFitMode;
    CButton m_btnZoom;
    HookWndWC m_hookWnd;
    CToolTipCtrlEx m_toolTip;
    // The counter goes first, then zoom and crop; fit stays.
    const StripLayout m_strip{
        {IDC_PREVIOUS, IDC_NEXT}, {IDC_FIT, IDC_ZOOM, IDC_CROP, IDC_COUNTER}, {{IDC_COUNTER}, {IDC_ZOOM, IDC_CROP}}};
};
