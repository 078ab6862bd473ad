// Construction, layout and destruction of the preview window.
#include "CQVPreviewDlg.h"

#include <new>

#include "ResourceIds.h"
#include "engine/EngineMessages.h"
#include "engine/QVPVViewEngWp.h"
#include "fullscreen/CCropApplyDlg.h"
#include "fullscreen/QVCFullScreenBar.h"
#include "panels/CPhotoControlDlg.h"
#include "panels/CVideoControlDlg.h"
#include "panels/CWindowSound.h"
#include "settings/QVSettingsInfo.h"
#include "skin/SkinPaths.h"

UINT WM_PV_CLOSEPOPUP = 0;

// Windows gives the same message number to every program that registers this exact string, so a
// changed text would cut off senders that use the old one.
void RegisterPreviewMessages() { WM_PV_CLOSEPOPUP = ::RegisterWindowMessageW(L"VIEWHOST close popup dialog notify"); }

CHostedPreview* MakePreviewWindow(HWND hParent) {
    auto* pDlg = new (std::nothrow) CQVPreviewDlg;
    if (!pDlg) return nullptr;
    // A window that cannot be created is deleted here, so the caller gets either a created window
    // or null.
    if (!pDlg->Create(IDD_PREVIEW, CWnd::FromHandle(hParent)) || !pDlg->m_hWnd) {
        delete pDlg;
        return nullptr;
    }
    return pDlg;
}

namespace {
// All three bytes are equal, so the blue-green-red order of COLORREF makes no difference: a dark
// grey.
const COLORREF kDefaultBackground = 0x222222;
// At set-up the engine window is this much narrower than the drawing area, until the first resize.
const int kInitialWidthReduction = 8;

// Constructs a panel that calls pPreview and creates its window; a panel that cannot be made
// stays null.
template <class Panel, class... Args>
Panel* MakePanel(CQVPreviewDlg* pPreview, Args&... args) {
    Panel* pPanel = new (std::nothrow) Panel(pPreview, args...);
    if (pPanel) pPanel->CreatePanel(pPreview->m_hWnd);
    return pPanel;
}

// A panel's click handler may still be on the stack (the host destroys the window from a
// callback the click raised): the object then goes when that handler returns.
template <class Panel>
void DestroyPanel(Panel*& pPanel) {
    if (!pPanel) return;
    pPanel->DestroyWindow();
    CWnd::DeleteWhenIdle(pPanel);
    pPanel = nullptr;
}
}  // namespace

// WM_PV_KEYDOWN and WM_KEYDOWN share one handler, so a key is treated alike by either route.
const fw::MessageRow<CQVPreviewDlg> CQVPreviewDlg::kMessages[] = {
    fw::OnCommand(IDC_CLOSE_PREVIEW, &CQVPreviewDlg::OnClosePreview),
    fw::OnMessage(WM_SIZE, &CQVPreviewDlg::OnSize).DefaultFirst(),
    fw::OnMessage(WM_GETDLGCODE, &CQVPreviewDlg::OnGetDlgCode),
    fw::OnPoint(WM_LBUTTONDBLCLK, fw::Coords::Signed, &CQVPreviewDlg::OnDoubleClick),
    fw::OnMessage(WM_PV_TOGGLEFULLSCREEN, &CQVPreviewDlg::OnToggleFullScreen),
    fw::OnKey(WM_PV_KEYDOWN, &CQVPreviewDlg::OnEngineKeyDown),
    fw::OnKey(WM_KEYDOWN, &CQVPreviewDlg::OnEngineKeyDown),
    fw::OnPoint(WM_PV_MOUSEMOVE, fw::Coords::Unsigned, &CQVPreviewDlg::OnEngineMouseMove),
    fw::OnWheel(WM_PV_MOUSEWHEEL, &CQVPreviewDlg::OnEngineMouseWheel),
    fw::OnMessage(WM_PV_PLAYSTOPPED, &CQVPreviewDlg::OnPlayStopped),
    fw::OnMessage(WM_PV_POSITION, &CQVPreviewDlg::OnPosition),
    fw::OnMessage(WM_PV_PLAYPROBE, &CQVPreviewDlg::OnPlayProbe),
    fw::OnMessage(WM_PV_PLAYPAUSE, &CQVPreviewDlg::OnPlayPause),
    fw::OnRegistered(WM_PV_CLOSEPOPUP, &CQVPreviewDlg::OnClosePopups),
    fw::OnMessage(WM_DESTROY, &CQVPreviewDlg::OnDestroy),
};

// The sound exists from construction on, because CreatePanels passes it by reference to the video
// panel.
CQVPreviewDlg::CQVPreviewDlg() : CDialog(IDD_PREVIEW), m_pSound(new CWindowSound) {}

// Covers an object deleted without DestroyWindow, as MakePreviewWindow does after a failed Create.
CQVPreviewDlg::~CQVPreviewDlg() { TearDown(); }

// Without the test of m_hWnd, a preview with no window would match a child with no parent, since
// both handles would be null.
BOOL CQVPreviewDlg::IsParentOf(HWND hChild) const { return m_hWnd && hChild && ::GetParent(hChild) == m_hWnd; }

// A message reaches CDialog only when the table does not handle it; a handler that also wants the
// default handling has to ask for it, as OnDestroy does with Default.
BOOL CQVPreviewDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CQVPreviewDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILENAME, m_stcFileName);
}

// Keys reach the window instead of driving dialog navigation.
LRESULT CQVPreviewDlg::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }

// The order counts: the skin is attached before the background colour is read through m_hookWnd,
// and the settings are loaded before the engine is made. A FALSE return on the way leaves
// m_bInitialized unset.
BOOL CQVPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(L"{5C020DDD-0A6F-41af-842B-1B60F3CFD5A0}");
    AttachSkin(m_hookWnd, m_hWnd, "IDD_DIALOG_PREVIEW.ini", SkinSlot::Preview);

    CString strTip;
    strTip.LoadString(IDS_CLOSE_TIP);
    m_toolTip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX);
    m_toolTip.AddControlTool(GetDlgItem(IDC_CLOSE_PREVIEW), strTip);

    // No panel exists yet, so this only records the mode; CreatePanels calls SetFitMode again to
    // hand it to the panels.
    SetFitMode(PV_FIT_WINDOW);
    m_pSettings.reset(new (std::nothrow) QVSettingsInfo);
    if (!m_pSettings || !LoadSettings()) return FALSE;

    m_rcView = ControlRectInClient(IDC_VIEW_AREA);
    m_pEngine.reset(new (std::nothrow) QVPVViewEngWp);
    if (!m_pEngine) return FALSE;

    COLORREF crBackground =
        static_cast<COLORREF>(m_hookWnd.GetValue("Definition", "BKColour", kDefaultBackground, "Def.ini"));
    // Only the placing depends on Load; the panels are created either way.
    if (m_pEngine->Load(m_hWnd, crBackground)) PlaceEngineWindow(kInitialWidthReduction);
    m_pEngine->ShowWnd(1);
    CreatePanels();

    // Set last, so that OnSize ignores a WM_SIZE that arrives while the engine and the panels are
    // still being made.
    m_bInitialized = TRUE;
    return TRUE;
}

LRESULT CQVPreviewDlg::OnSize(WPARAM, LPARAM) {
    if (!m_bInitialized) return 0;
    if (!IsWindowVisible()) ClosePopups();
    m_rcView = ControlRectInClient(IDC_VIEW_AREA);
    if (m_pEngine) PlaceEngineWindow(0);
    // Read before the panels move, because MovePanel takes its position and height from m_rcPanel.
    // The flag 0 below leaves each panel shown or hidden as it was.
    m_rcPanel = ControlRectInClient(IDC_PANEL_AREA);
    MovePanel(m_pPhotoPanel, 0);
    MovePanel(m_pVideoPanel, 0);
    MovePanel(m_pCropDlg, 0);
    RefitPhoto();
    InvalidateChildren();
    return 0;
}

void CQVPreviewDlg::CreatePanels() {
    m_pPhotoPanel = MakePanel<CPhotoControlDlg>(this);
    m_pVideoPanel = MakePanel<CVideoControlDlg>(this, *m_pSound);
    m_pCropDlg = MakePanel<CCropApplyDlg>(this);
    // The panels start from the window's state.
    SetFitMode(m_nFitMode);
    if (m_pPhotoPanel) m_pPhotoPanel->RefreshZoomButton();
    if (m_pVideoPanel) {
        m_pVideoPanel->RefreshZoomButton();
        m_pVideoPanel->UpdatePlayState(m_nPlayState);
    }
}

void CQVPreviewDlg::SetFitMode(int nFitMode) {
    m_nFitMode = nFitMode;
    if (m_pPhotoPanel) m_pPhotoPanel->SetFitMode(nFitMode);
    if (m_pVideoPanel) m_pVideoPanel->SetFitMode(nFitMode);
}

void CQVPreviewDlg::DeletePanelsAndBar() {
    DestroyPanel(m_pPhotoPanel);
    DestroyPanel(m_pVideoPanel);
    DestroyPanel(m_pCropDlg);
    DestroyPanel(m_pFullScreenBar);
}

// Shows one of the three panels and hides the others; null hides all three. A panel that was never
// made equals a null pShown, but MovePanel skips it.
void CQVPreviewDlg::ShowPanel(const CWnd* pShown) {
    CWnd* const panels[] = {m_pPhotoPanel, m_pVideoPanel, m_pCropDlg};
    for (CWnd* pPanel : panels) MovePanel(pPanel, pPanel == pShown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
}

void CQVPreviewDlg::MovePanel(CWnd* pPanel, UINT nShowFlag) {
    // A panel object can exist without a window, since MakePanel keeps it whatever came of
    // CreatePanel.
    if (!pPanel || !pPanel->IsWindow()) return;
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    // The panel gets the full outer width of this window; only its position and height come from
    // m_rcPanel.
    pPanel->SetWindowPos(nullptr, m_rcPanel.left, m_rcPanel.top, rcWindow.right - rcWindow.left,
                         m_rcPanel.bottom - m_rcPanel.top, SWP_NOZORDER | nShowFlag);
}

LRESULT CQVPreviewDlg::OnClosePopups(WPARAM, LPARAM) {
    ClosePopups();
    return 0;
}

// Uses m_pEngine without a test, so the caller must have checked it, as OnSize does.
void CQVPreviewDlg::PlaceEngineWindow(int nWidthReduction) {
    m_pEngine->SetWndPos(m_rcView.left, m_rcView.top, m_rcView.right - m_rcView.left - nWidthReduction,
                         m_rcView.bottom - m_rcView.top);
}

RECT CQVPreviewDlg::ControlRectInClient(int nID) const {
    RECT rc = {};
    if (CWnd* pControl = GetDlgItem(nID)) {
        // GetWindowRect answers in screen coordinates, while child windows are placed in client
        // coordinates, hence the conversion. A missing control leaves the rectangle empty.
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CQVPreviewDlg::InvalidateChildren() {
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ::InvalidateRect(hChild, nullptr, TRUE);
}

// Settings are saved first, while the panels, the engine and m_pSettings still exist. Without a
// window this returns FALSE, but the saving and the release have been done all the same.
BOOL CQVPreviewDlg::DestroyWindow() {
    SaveSettings();
    TearDown();
    m_pSettings.reset();
    return m_hWnd ? CDialog::DestroyWindow() : FALSE;
}

// The registry keeps the entry of a window that Windows destroyed. Full screen is left and the
// tooltip (a popup of the host's top-level window) is closed before the rest goes.
LRESULT CQVPreviewDlg::OnDestroy(WPARAM, LPARAM) {
    LeaveFullScreen();
    m_toolTip.DestroyWindow();
    TearDown();
    return Default();
}

// Can run more than once for a window: from DestroyWindow, from the WM_DESTROY that follows, and
// from the destructor. DestroyPanel clears each pointer and the engine is reset, so later runs
// skip those parts.
void CQVPreviewDlg::TearDown() {
    if (m_pEngine) {
        // Playback is stopped while its file is still loaded; UnloadFile then runs whatever the
        // status was.
        if (GetStatus() == PV_STATUS_PLAYING) Stop();
        m_pEngine->UnloadFile();
    }
    ClosePopups();
    DeletePanelsAndBar();
    // Before the dialog's own window, to which the engine's window belongs.
    m_pEngine.reset();
}

void CQVPreviewDlg::ReleaseEngineForUnload() {
    // The handover needs the engine object, so it comes before the reset. With m_pEngine null
    // afterwards, OnSize and TearDown pass over the engine.
    if (m_pEngine) m_pEngine->HandOverToMessageLoop();
    m_pEngine.reset();
}

// FALSE means that the window went during the callback, and the caller must stop using it. IsGone
// is read after the callback, so the object itself has to outlive the call; CallPreview sees to
// that with HoldAlive. With no callback set there is nothing to call, and the answer is TRUE.
BOOL CQVPreviewDlg::Notify(int nEvent, INT_PTR pParam) {
    if (!m_pfnCallback) return TRUE;
    m_pfnCallback(nEvent, pParam, 0, m_pCallbackUser);
    return !IsGone();
}
