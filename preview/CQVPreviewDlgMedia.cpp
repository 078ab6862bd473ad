// Media loading and playback of the preview window.
#include <shlwapi.h>

#include <algorithm>
#include <cwchar>

#include "CQVPreviewDlg.h"
#include "ResourceIds.h"
#include "engine/QVPVViewEngWp.h"
#include "fullscreen/QVCFullScreenBar.h"
#include "panels/CPhotoControlDlg.h"
#include "panels/CVideoControlDlg.h"

namespace {

// Entries keep the leading dot because PathFindExtensionW returns the extension with it.
const wchar_t* const kPhotoExtensions[] = {L".bmp", L".jpg", L".jpeg", L".png", L".tif", L".tiff"};
const wchar_t* const kVideoExtensions[] = {L".wmv", L".avi", L".mpeg", L".asf", L".mpg"};

// Takes the array by reference so that N follows the list and no count has to be kept in step;
// case is ignored.
template <size_t N>
bool IsOneOf(LPCWSTR pszExtension, const wchar_t* const (&list)[N]) {
    for (const wchar_t* p : list)
        if (_wcsicmp(pszExtension, p) == 0) return true;
    return false;
}

// Display scales in percent.
const int kMinScale = 10;
const int kMaxScale = 300;
const int kScaleStep = 10;
const int kActualSize = 100;

// Keeps a scale within 10 to 300: 4 becomes 10, 450 becomes 300, 85 stays.
int LimitScale(int nPercent) { return nPercent < kMinScale ? kMinScale : nPercent > kMaxScale ? kMaxScale : nPercent; }

// Both 0 and -1 mean that there is no size to work with. Any other value packs the width in the
// low word and the height in the high word, so 1920 x 1080 is 0x04380780.
bool IsKnownSize(int nResolution) { return nResolution != 0 && nResolution != -1; }

}  // namespace

// Judges by the name alone; the file is not opened.
int CQVPreviewDlg::GetMediaType(LPCWSTR pszPath) const {
    LPCWSTR pszExtension = ::PathFindExtensionW(pszPath ? pszPath : L"");
    if (IsOneOf(pszExtension, kPhotoExtensions)) return PV_MEDIA_PHOTO;
    if (IsOneOf(pszExtension, kVideoExtensions)) return PV_MEDIA_VIDEO;
    if (m_hostMedia.IsPhoto(pszExtension)) return PV_MEDIA_PHOTO;
    if (m_hostMedia.IsVideo(pszExtension)) return PV_MEDIA_VIDEO;
    return PV_MEDIA_NONE;
}

// TRUE means that the engine took the media, even when the host then destroyed the window from its
// callback. Callers that go on must therefore test IsGone() whatever the result.
BOOL CQVPreviewDlg::LoadFile(LPCWSTR pszPath, BOOL bThumbnail) {
    // Paths in this system fit MAX_PATH; a longer one would be cut or overrun a fixed buffer
    // further on (the engine's, a save dialog's), so it is refused before anything changes.
    if (!pszPath || wcsnlen(pszPath, MAX_PATH) >= MAX_PATH) return FALSE;
    // Callers such as CancelCrop pass m_strFilePath itself, which LoadPhoto and LoadVideo assign;
    // the copy does not depend on that member.
    CString strPath(pszPath);
    m_nPosition = 0;
    ClosePopups();
    ShowFileName(strPath);
    if (!m_pEngine) return FALSE;
    // The old media goes before the new type is known, so a file of no known type leaves the
    // engine empty.
    m_pEngine->UnloadFile();
    m_nMediaType = GetMediaType(strPath);
    m_rcPanel = ControlRectInClient(IDC_PANEL_AREA);

    BOOL bLoaded = FALSE;
    if (m_nMediaType == PV_MEDIA_PHOTO) {
        bLoaded = LoadPhoto(strPath);
        // A photo load ends a crop selection even when it fails: the crop panel must not stay
        // and offer to apply a selection that is gone.
        if (!bLoaded && m_bCropMode) ShowPanel(m_pPhotoPanel);
        // ApplyCrop loads the cropped picture through here and sets this flag after the call; set
        // before it, the flag would be lost.
        m_bCropUnsaved = FALSE;
        m_bCropMode = FALSE;
        EnableCloseButton(TRUE);
    } else if (m_nMediaType == PV_MEDIA_VIDEO) {
        bLoaded = LoadVideo(strPath, bThumbnail);
    }
    m_bLoadFailed = !bLoaded;
    if (m_pVideoPanel) m_pVideoPanel->EnableSnapshot(bLoaded);
    if (!bLoaded) return FALSE;

    if (m_pfnCallback) {
        // Zeroed so that a host that fills nothing leaves an empty counter, not garbage.
        PV_FILEPOSITION position = {};
        // The load itself succeeded, so the result is TRUE, but the members below must not be
        // touched any more.
        if (!Notify(PV_EVENT_FILELOADED, reinterpret_cast<INT_PTR>(&position))) return TRUE;
        m_nFileCount = position.nCount;
        m_nFileIndex = position.nIndex;
        UpdateFileCounter();
    }
    return TRUE;
}

void CQVPreviewDlg::ShowFileName(LPCWSTR pszPath) { m_stcFileName.SetFitText(::PathFindFileNameW(pszPath)); }

// Needs m_pEngine, which LoadFile has checked. The path is stored before the engine tries it, so
// it also names a photo that failed to load.
BOOL CQVPreviewDlg::LoadPhoto(LPCWSTR pszPath) {
    m_strFilePath = pszPath;
    if (m_pEngine->LoadFile(m_strFilePath) == -1) return FALSE;
    int nResolution = m_pEngine->GetResolution();
    BOOL bKnownSize = IsKnownSize(nResolution);
    // The fit comes before TakeEngineScale, which reads the scale that the fit produced.
    if (bKnownSize) ChooseFitForPicture(nResolution);
    if (m_pPhotoPanel) m_pPhotoPanel->EnablePictureTools(bKnownSize);
    if (bKnownSize)
        TakeEngineScale();
    else
        m_nZoomPercent = 0;
    // Must follow the fit and the scale: FitToWnd and Zoom both clear this flag as if the user had
    // changed the view.
    m_bScaleByLoad = bKnownSize;
    m_pEngine->PutMessageDrain(m_hWnd);
    if (m_pPhotoPanel) m_pPhotoPanel->RefreshZoomButton();
    ShowPanel(m_pPhotoPanel);
    if (QVCFullScreenBar* pBar = FullScreenBarWindow()) pBar->ShowLoadedFile(State());
    return TRUE;
}

BOOL CQVPreviewDlg::LoadVideo(LPCWSTR pszPath, BOOL bThumbnail) {
    m_strFilePath = pszPath;
    // True when this load answers ShowNext or ShowPrevious. The thumbnail mode then carries over
    // from the previous file, bThumbnail is ignored, and the play state saved by RequestFile
    // decides whether the video starts.
    BOOL bPending = m_bNextPending || m_bPrevPending;
    if (!bPending) m_bThumbnailMode = bThumbnail;
    int nResult = m_bThumbnailMode ? m_pEngine->LoadFileThumbnail(m_strFilePath) : m_pEngine->LoadFile(m_strFilePath);
    if (nResult == -1) return FALSE;

    int nResolution = m_pEngine->GetResolution();
    if (IsKnownSize(nResolution)) {
        ChooseFitForPicture(nResolution);
        TakeEngineScale();
        // The engine's failure (-1) is no length, not a slider running backwards.
        m_nDuration = std::max(m_pEngine->GetFrameCount(), 0);
    } else {
        m_nDuration = 0;
        m_nZoomPercent = 0;
    }
    m_pEngine->PutMessageDrain(m_hWnd);
    if (m_pVideoPanel) m_pVideoPanel->RefreshZoomButton();
    ShowPanel(m_pVideoPanel);
    // State() carries the duration, so the bar is filled only after m_nDuration is set for this
    // file.
    if (QVCFullScreenBar* pBar = FullScreenBarWindow()) pBar->ShowLoadedFile(State());
    ShowSeekRange();

    if (!bPending) {
        Play();
    } else {
        // Only a video that was playing hands its state on; after a paused one the new file is
        // stopped.
        if (m_nSavedPlayState == PV_PLAY_PLAYING)
            Play();
        else
            Stop();
        m_bNextPending = FALSE;
        m_bPrevPending = FALSE;
    }
    return TRUE;
}

// One side too large is enough: in an 800 x 600 area a 1024 x 500 picture is fitted, while one of
// exactly 800 x 600 is shown at actual size.
void CQVPreviewDlg::ChooseFitForPicture(int nResolution) {
    int cx = LOWORD(nResolution);
    int cy = HIWORD(nResolution);
    RECT rcView = ControlRectInClient(IDC_VIEW_AREA);
    bool bLarger = cx > rcView.right - rcView.left || cy > rcView.bottom - rcView.top;
    FitToWnd(bLarger ? PV_FIT_WINDOW : PV_FIT_ACTUALSIZE);
}

void CQVPreviewDlg::RefitPhoto() {
    if (m_nMediaType != PV_MEDIA_PHOTO || !m_bScaleByLoad || m_bCropMode || !m_pEngine) return;
    const int nResolution = m_pEngine->GetResolution();
    if (!IsKnownSize(nResolution)) return;
    ChooseFitForPicture(nResolution);
    TakeEngineScale();
    // ChooseFitForPicture cleared the flag through FitToWnd; without this line only the first
    // resize would refit the photo.
    m_bScaleByLoad = TRUE;
    RefreshZoomButton();
}

// Needs m_pEngine. A fitted scale of 4 is recorded as 10 and the engine is zoomed to 10 to match;
// a scale of 80 is only recorded.
void CQVPreviewDlg::TakeEngineScale() {
    int nScale = m_pEngine->GetImageSizePercent();
    m_nZoomPercent = LimitScale(nScale);
    if (m_nZoomPercent != nScale) Zoom(m_nZoomPercent);
}

void CQVPreviewDlg::FitToWnd(int nMode) {
    SetFitMode(nMode);
    m_bScaleByLoad = FALSE;
    if (!m_pEngine) return;
    m_pEngine->FitToWnd(nMode);
    m_pEngine->ShowWnd(1);
}

void CQVPreviewDlg::ToggleFitMode() {
    ClosePopups();
    SetFitMode(m_nFitMode == PV_FIT_ACTUALSIZE ? PV_FIT_WINDOW : PV_FIT_ACTUALSIZE);
    if (m_nFitMode == PV_FIT_ACTUALSIZE) {
        m_nZoomPercent = kActualSize;
        Zoom(kActualSize);
    }
    FitToWnd(m_nFitMode);
    // The fit may have changed the scale, so the record follows the engine and the next zoom step
    // starts from there: from 45, ZoomIn goes to 55.
    if (m_nMediaType == PV_MEDIA_PHOTO && m_pEngine) m_nZoomPercent = LimitScale(m_pEngine->GetImageSizePercent());
}

void CQVPreviewDlg::Zoom(int nPercent) {
    m_bScaleByLoad = FALSE;
    if (m_pEngine) m_pEngine->Zoom(nPercent);
}

// The percent is taken as given, without the limits that ZoomIn and ZoomOut apply, so the caller
// keeps it in range.
void CQVPreviewDlg::ZoomToPercent(int nPercent) {
    m_nZoomPercent = nPercent;
    Zoom(nPercent);
}

// The last step is shortened: 295 goes to 300. At 300 the engine is not called.
void CQVPreviewDlg::ZoomIn() {
    int nNew = m_nZoomPercent + kScaleStep > kMaxScale ? kMaxScale : m_nZoomPercent + kScaleStep;
    if (nNew == m_nZoomPercent) return;
    m_nZoomPercent = nNew;
    Zoom(nNew);
}

// Mirrors ZoomIn at the lower end: 15 goes to 10, and at 10 nothing happens.
void CQVPreviewDlg::ZoomOut() {
    int nNew = m_nZoomPercent - kScaleStep < kMinScale ? kMinScale : m_nZoomPercent - kScaleStep;
    if (nNew == m_nZoomPercent) return;
    m_nZoomPercent = nNew;
    Zoom(nNew);
}

// A frame count of 250 gives the range 0 to 2500. Panel and bar need the same range, because
// CloseFullScreenBar hands the bar's slider position to the panel.
void CQVPreviewDlg::ShowSeekRange() {
    QVCFullScreenBar* pBar = FullScreenBarWindow();
    if (m_nDuration != 0 && !m_bThumbnailMode) {
        if (m_pVideoPanel) m_pVideoPanel->SetLength(0, m_nDuration * 10);
        if (pBar) pBar->SetLength(0, m_nDuration * 10);
    } else {
        if (m_pVideoPanel) m_pVideoPanel->HideSeek();
        if (pBar) pBar->HideSeekSlider();
    }
}

// Only an engine result of 1 counts as success; after any other, the state and the buttons stay as
// they were.
BOOL CQVPreviewDlg::ApplyPlayResult(int nEngineResult, int nNewState) {
    if (nEngineResult != 1) return FALSE;
    m_nPlayState = nNewState;
    ShowPlayState();
    return TRUE;
}

BOOL CQVPreviewDlg::Play() { return m_pEngine && ApplyPlayResult(m_pEngine->Play(), PV_PLAY_PLAYING); }

BOOL CQVPreviewDlg::Pause() { return m_pEngine && ApplyPlayResult(m_pEngine->Pause(), PV_PLAY_PAUSED); }

BOOL CQVPreviewDlg::Stop() { return m_pEngine && ApplyPlayResult(m_pEngine->Stop(), PV_PLAY_STOPPED); }

// The order matters: full screen hides both an unsaved crop and the play state, and an unsaved
// crop hides the play state.
int CQVPreviewDlg::GetStatus() const {
    if (m_bFullScreen) return PV_STATUS_FULLSCREEN;
    if (m_bCropUnsaved) return PV_STATUS_CROPUNSAVED;
    return m_nPlayState;
}

void CQVPreviewDlg::TogglePlayPause() {
    if (m_bThumbnailMode) {
        // A thumbnail is replaced by the full video. With no request pending, LoadVideo ends
        // thumbnail mode and starts playing, so the next toggle pauses.
        LoadFile(m_strFilePath, FALSE);
    } else if (m_nPlayState == PV_PLAY_PLAYING) {
        Pause();
    } else {
        Play();
    }
}

void CQVPreviewDlg::SeekTo(int nPos) {
    if (m_nDuration != 0 && m_pEngine) m_pEngine->SetCurrentFrame(nPos);
}

void CQVPreviewDlg::ShowNext() { ShowNeighbour(PV_EVENT_NEXT, m_bNextPending); }

void CQVPreviewDlg::ShowPrevious() { ShowNeighbour(PV_EVENT_PREVIOUS, m_bPrevPending); }

// bPendingFlag refers to a member of this window, so it is as unusable as the rest once the host
// has destroyed the window. Although the question offers no Cancel here, PV_CROP_CANCELLED still
// comes back when the user leaves the file dialog without a name.
void CQVPreviewDlg::ShowNeighbour(int nEvent, BOOL& bPendingFlag) {
    if (SaveCropIfNeeded(FALSE) == PV_CROP_CANCELLED || IsGone()) return;
    if (m_pfnCallback && !RequestFile(nEvent, bPendingFlag)) return;
    UpdateFileCounter();
    // The bar names the file the host chose, also when it could not be shown.
    if (QVCFullScreenBar* pBar = FullScreenBarWindow()) pBar->SetFileName(m_strFilePath);
}

BOOL CQVPreviewDlg::RequestFile(int nEvent, BOOL& bPendingFlag) {
    // Flag and play state are set before the call because the host may load the file from inside
    // it, and LoadVideo reads both.
    bPendingFlag = TRUE;
    m_nSavedPlayState = m_nPlayState;
    return Notify(nEvent, m_bThumbnailMode ? 0 : 1);
}

void CQVPreviewDlg::UpdateFileCounter() {
    CString strCounter;
    // The host's index counts from 0: index 0 of 12 files shows "1/12".
    strCounter.Format(L"%d/%d", m_nFileIndex + 1, m_nFileCount);
    if (m_nMediaType == PV_MEDIA_PHOTO && m_pPhotoPanel) m_pPhotoPanel->SetCounterText(strCounter);
    if (m_nMediaType == PV_MEDIA_VIDEO && m_pVideoPanel) m_pVideoPanel->SetCounterText(strCounter);
    QVCFullScreenBar* pBar = FullScreenBarWindow();
    if (m_nMediaType != PV_MEDIA_NONE && pBar) pBar->SetCounterText(strCounter);
}

// Empties the engine only: no crop question is asked, and the path, media type and counter stay.
void CQVPreviewDlg::Clear() {
    if (m_pEngine) m_pEngine->UnloadFile();
}

void CQVPreviewDlg::UnloadFile() {
    if (!m_pEngine || m_bCropMode) return;
    int nResult = SaveCropIfNeeded(FALSE);
    // The question runs a message loop, in which the host may destroy the window.
    if (IsGone()) return;
    // A saved or declined crop has just loaded a photo, which stays.
    if ((nResult != PV_CROP_CANCELLED && nResult != PV_CROP_NOTHINGTOSAVE) || !m_pEngine) return;
    // As a load does: the popups would act on media that is gone.
    ClosePopups();
    m_pEngine->UnloadFile();
}

BOOL CQVPreviewDlg::SetCallback(PV_CALLBACK pfn, void* pUserData) {
    m_pfnCallback = pfn;
    m_pCallbackUser = pUserData;
    return TRUE;
}

// Records the stop without calling the engine, unlike Stop().
void CQVPreviewDlg::OnPlayStopped() {
    m_nPlayState = PV_PLAY_STOPPED;
    m_nPosition = 0;
    ShowPlayState();
}

void CQVPreviewDlg::ShowPlayState() {
    if (m_pVideoPanel) m_pVideoPanel->UpdatePlayState(m_nPlayState);
    QVCFullScreenBar* pBar = FullScreenBarWindow();
    if (pBar && m_nMediaType == PV_MEDIA_VIDEO) pBar->UpdatePlayState(m_nPlayState);
}

PreviewState CQVPreviewDlg::State() const {
    PreviewState state;
    state.nMediaType = m_nMediaType;
    state.nPlayState = m_nPlayState;
    state.bThumbnail = m_bThumbnailMode;
    state.nDuration = m_nDuration;
    state.nPosition = m_nPosition;
    state.pszPath = m_strFilePath;
    // The window keeps ownership of the sound; the receiver must not delete it or use it after the
    // window is gone.
    state.pSound = m_pSound.get();
    return state;
}

// The panel is updated in full screen too, so its slider does not fall behind the bar's.
LRESULT CQVPreviewDlg::OnPosition(WPARAM wParam, LPARAM) {
    m_nPosition = static_cast<int>(wParam);
    if (QVCFullScreenBar* pBar = FullScreenBarWindow()) pBar->UpdatePosition(m_nPosition);
    if (m_pVideoPanel) m_pVideoPanel->UpdatePosition(m_nPosition);
    return 0;
}

void CQVPreviewDlg::OnPlayProbe() {
    // Acts only while no position beyond 0 has been reported for a playing video. SeekTo ignores
    // the call when the video has no length.
    if (m_nPlayState == PV_PLAY_PLAYING && m_nPosition == 0) SeekTo(1);
}

LRESULT CQVPreviewDlg::OnPlayPause(WPARAM, LPARAM) {
    TogglePlayPause();
    // The result is 1 whether or not the engine accepted the change.
    return 1;
}
