// The preview window a host embeds: hosts the view engine's drawing window, loads media, keeps the
// play state, zooms, crops, switches to full screen and reports to the host through its callback.
#pragma once
#include <memory>

#include "CDialog.h"
#include "CString.h"
#include "MessageTable.h"
#include "QVPreview.h"
#include "interface/CHostedPreview.h"
#include "panels/CPreviewCommands.h"
#include "panels/PreviewState.h"
#include "settings/QVMediaExtensions.h"
#include "skin/CStaticEx.h"
#include "skin/CToolTipCtrlEx.h"
#include "skin/HookWndWC.h"

class QVPVViewEngWp;
class QVSettingsInfo;
class CPhotoControlDlg;
class CVideoControlDlg;
class QVCFullScreenBar;
class CCropApplyDlg;
class CZoomDlg;
class CVolDlg;
class CWindowSound;

// Results of the question about an unsaved crop.
enum {
    PV_CROP_CANCELLED = 0,      // nothing changed; the caller stops what it was doing
    PV_CROP_SAVED = 1,          // the saved file is now the shown photo
    PV_CROP_DECLINED = 2,       // the uncropped photo is shown again
    PV_CROP_NOTHINGTOSAVE = 3,  // no question was asked
};

// "VIEWHOST close popup dialog notify", registered when the library starts.
extern UINT WM_PV_CLOSEPOPUP;

// Members that only the window and its tests touch; the tests reach them through this.
struct CQVPreviewDlgTestAccess;

class CQVPreviewDlg : public CDialog, public CHostedPreview, public CPreviewCommands {
public:
    CQVPreviewDlg();
    ~CQVPreviewDlg() override;

    BOOL DestroyWindow() override;
    // Before DestroyWindow when our library is unloaded with the window open: nothing that waits
    // for another thread may run then (the loader lock is held), so the engine's window is left
    // to the host's message loop instead of being torn down with this one.
    void ReleaseEngineForUnload() override;
    HWND Handle() const override { return m_hWnd; }
    void DeleteWhenIdle() override { CWnd::DeleteWhenIdle(this); }

    // TRUE once the window is destroyed (the host may do so from inside any callback); a caller
    // that holds the object alive must then touch nothing of it.
    BOOL IsGone() const override { return m_hWnd == nullptr; }
    CWnd::KeepAlive HoldAlive() override { return CWnd::KeepAlive(this); }
    BOOL IsParentOf(HWND hChild) const override;

    // Media and playback: the exports, the panels, the popups and the full-screen bar call these.
    BOOL LoadFile(LPCWSTR pszPath, BOOL bThumbnail) override;
    // By the extension: the built-in lists first, then those the host added in its "App.vni".
    int GetMediaType(LPCWSTR pszPath) const;
    BOOL Play() override;
    BOOL Pause() override;
    BOOL Stop() override;
    void TogglePlayPause() override;
    int GetStatus() const override;
    void FitToWnd(int nMode) override;
    void ToggleFitMode() override;
    void Zoom(int nPercent) override;
    // Records the percent as the scale before it zooms, as the zoom popup's slider does.
    void ZoomToPercent(int nPercent) override;
    void ZoomIn();
    void ZoomOut();
    void SeekTo(int nPos) override;
    void ShowNext() override;
    void ShowPrevious() override;
    void Clear() override;
    void UnloadFile() override;
    BOOL SetCallback(PV_CALLBACK pfn, void* pUserData) override;

    // What the full-screen bar opens on.
    PreviewState State() const;
    // What the tests read.
    int GetPlayState() const { return m_nPlayState; }
    int GetFitMode() const { return m_nFitMode; }
    int GetSizePercent() const override { return m_nZoomPercent; }
    const CString& GetFilePath() const { return m_strFilePath; }
    BOOL IsThumbnailMode() const { return m_bThumbnailMode; }
    BOOL IsCropUnsaved() const { return m_bCropUnsaved; }
    int GetPosition() const { return m_nPosition; }

    // Cropping
    void BeginCrop() override;
    void ApplyCrop() override;
    void CancelCrop() override;

    // Snapshots
    void SnapshotVideo() override;

    // Full screen: the bar's exit button sends the window its message.
    void ExitFullScreen() override;

    // Popups; rcButton: the opening button's rectangle in screen coordinates.
    void ShowZoomPopup(const RECT& rcButton) override;
    void ShowVolumePopup(const RECT& rcButton) override;

    // Volume and mute of the window's sound, from the volume popup and the full-screen bar.
    // bApply: the volume, kept within the mixer's bounds, is written too; otherwise it is only
    // stored.
    void SetVolume(UINT nVolume, BOOL bApply) override;
    // Inverts the mute state and shows it on every mute button.
    void ToggleMute() override;
    const CWindowSound& GetSound() const { return *m_pSound; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    friend struct CQVPreviewDlgTestAccess;
    static const fw::MessageRow<CQVPreviewDlg> kMessages[];

    // Construction and layout
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnClosePopups(WPARAM wParam, LPARAM lParam);
    // The zoom popup, then the volume popup.
    void ClosePopups();
    void CloseZoomPopup();
    void CloseVolumePopup();
    // Also when Windows destroys the window with its parent: the popups belong to the host's
    // top-level window, the engine's full-screen window and the full-screen bar to the desktop;
    // they would outlive it.
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
    // Constructs and creates the volume popup, with the sound's range, volume and mute state.
    BOOL CreateVolumePopup(const RECT& rcButton);
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    void PlaceEngineWindow(int nWidthReduction);
    void CreatePanels();
    // Every change of the fit mode goes through here: the panels draw it.
    void SetFitMode(int nFitMode);
    void DeletePanelsAndBar();
    // What every way of going shares (DestroyWindow, Windows destroying the window, the
    // destructor), in this order: the media stopped and unloaded, the popups closed, the panels
    // and the bar deleted, the engine binding released. What an earlier way released is skipped.
    void TearDown();
    // Moves the three panels to the panel area at the window's full width, pShown shown and the
    // other two hidden.
    void ShowPanel(const CWnd* pShown);
    // nShowFlag: SWP_SHOWWINDOW, SWP_HIDEWINDOW, or 0 to keep the panel's visibility.
    void MovePanel(CWnd* pPanel, UINT nShowFlag);
    RECT ControlRectInClient(int nID) const;
    void InvalidateChildren();

    // Media and playback
    BOOL LoadPhoto(LPCWSTR pszPath);
    BOOL LoadVideo(LPCWSTR pszPath, BOOL bThumbnail);
    void ChooseFitForPicture(int nResolution);
    // A photo whose scale is still the one its load chose is chosen again for the new size:
    // fitted when it is larger than the drawing area, at actual size when it fits.
    void RefitPhoto();
    void TakeEngineScale();
    // The video panel's seek range, or no slider for a video without a length or a thumbnail.
    void ShowSeekRange();
    void ShowFileName(LPCWSTR pszPath);
    void UpdateFileCounter();
    // Next or previous: the host is asked for the file, unless an unsaved crop is kept.
    void ShowNeighbour(int nEvent, BOOL& bPendingFlag);
    BOOL RequestFile(int nEvent, BOOL& bPendingFlag);
    BOOL ApplyPlayResult(int nEngineResult, int nNewState);
    // The play state on the video panel, and on the bar for a video.
    void ShowPlayState();
    void OnPlayStopped();
    LRESULT OnPosition(WPARAM wParam, LPARAM lParam);
    void OnPlayProbe();
    LRESULT OnPlayPause(WPARAM wParam, LPARAM lParam);

    // Full screen and input
    void OnToggleFullScreen();
    // Keys of the engine's window and of this one: Escape, Space, Enter and F11, plus and minus,
    // Tab and Shift+Tab.
    void OnEngineKeyDown(UINT nVirtKey);
    void OnEscape();
    // One zoom step of a photo in or out, as the wheel takes it.
    void ZoomStep(BOOL bIn);
    // Tab from the engine's window, which the dialog manager cannot leave: the next control of the
    // host's window, or of the full-screen bar in full screen.
    void MoveFocusOn(BOOL bBackwards);
    // Full screen gives the keys to the engine's full-screen window; leaving gives them back.
    void FocusForFullScreen();
    void OnEngineMouseMove(POINT pt);
    void OnEngineMouseWheel(UINT nKeys, short nDelta);
    void OnDoubleClick(POINT pt);
    void OnClosePreview();
    void ShowFullScreenBar(BOOL bShow);
    void LeaveFullScreen();
    void OpenFullScreenBar();
    void CloseFullScreenBar();
    // Top-most, centred at the bottom of the screen that shows the window.
    void PlaceFullScreenBar();
    // The bar while full screen is on and its window exists, else NULL.
    QVCFullScreenBar* FullScreenBarWindow() const;
    // The fit button of the panel for the media type.
    void RefreshZoomButton();

    // Cropping
    int SaveCropIfNeeded(BOOL bAllowCancel);
    void EnableCloseButton(BOOL bEnable);
    BOOL AskForCropName(CString& strPath);

    // Settings
    BOOL LoadSettings();
    void SaveSettings();

    // Calls the host; FALSE when the host destroyed this window from inside the call, after which
    // the caller must touch nothing.
    BOOL Notify(int nEvent, INT_PTR pParam);

    int m_nLastMouseX = 0;
    int m_nLastMouseY = 0;
    CStaticEx m_stcFileName;
    std::unique_ptr<QVPVViewEngWp> m_pEngine;
    // Before the panels: the video panel opens it.
    std::unique_ptr<CWindowSound> m_pSound;
    HookWndWC m_hookWnd;
    CPhotoControlDlg* m_pPhotoPanel = nullptr;
    CVideoControlDlg* m_pVideoPanel = nullptr;
    QVCFullScreenBar* m_pFullScreenBar = nullptr;
    CCropApplyDlg* m_pCropDlg = nullptr;
    int m_nZoomPercent = -1;
    int m_nFitMode = PV_FIT_WINDOW;
    BOOL m_bInitialized = FALSE;
    RECT m_rcView = {};
    RECT m_rcPanel = {};
    PV_CALLBACK m_pfnCallback = nullptr;
    void* m_pCallbackUser = nullptr;
    int m_nDisplayTime = 0;
    int m_nPlayState = PV_PLAY_STOPPED;
    int m_nSavedPlayState = PV_PLAY_STOPPED;
    int m_nDuration = 0;
    std::unique_ptr<QVSettingsInfo> m_pSettings;
    CToolTipCtrlEx m_toolTip;
    CString m_strFilePath;
    CZoomDlg* m_pZoomPopup = nullptr;
    int m_nFileCount = 0;
    int m_nFileIndex = 0;
    BOOL m_bCropMode = FALSE;
    BOOL m_bCropUnsaved = FALSE;
    CVolDlg* m_pVolumePopup = nullptr;
    BOOL m_bFullScreen = FALSE;
    int m_nPosition = 0;
    BOOL m_bThumbnailMode = FALSE;
    int m_nMediaType = PV_MEDIA_NONE;
    BOOL m_bNextPending = FALSE;
    BOOL m_bPrevPending = FALSE;
    CString m_strSnapshotFolder;
    QVMediaExtensions m_hostMedia;
    // The last load failed: the engine holds no media, and the path names a file it could not show.
    BOOL m_bLoadFailed = FALSE;
    HWND m_hFocusBeforeFullScreen = nullptr;
    // No one has zoomed or switched the fit since the photo was loaded.
    BOOL m_bScaleByLoad = FALSE;
};
