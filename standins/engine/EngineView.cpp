/*
 * Keeps the views in a map by id and runs each one's window, from loading and painting to full
 * screen and cropping. Create stores a view only once its window exists; from then on callers
 * reach it through Find, and window messages reach it through the pointer kept in the window's
 * user data. LoadFile unloads first and then opens either a photo or a video, so layout, size and
 * zoom work on whichever is present. Two scales exist, one for the window and one for full screen,
 * and ShownScale picks between them. Progress and input go out through Notify as posted messages.
 */
#include "EngineView.h"

#include <shlwapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>

#include "CPathBuffer.h"
#include "ModuleOfCode.h"
#include "PaintScope.h"
#include "ScopedGdiObject.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"
#include "engine/EngineMessages.h"

namespace {

const wchar_t kClassName[] = L"QVViewEngineWnd";
const UINT kGraphEvent = WM_APP + 1;
// Posted after a quick first scale of a photo: the fine scale follows once the picture is shown.
const UINT kFineScale = WM_APP + 2;
const UINT_PTR kPositionTimer = 1;
const UINT_PTR kFrameTimer = 2;
const UINT kPositionIntervalMs = 200;
// Every fifth position report is followed by a probe (about once a second).
const int kTicksPerProbe = 5;
// Media times count 100-nanosecond units, so a second is 10,000,000 of them and a tenth is
// 1,000,000.
const LONGLONG kUnitsPerTenth = 1000000;
const LONGLONG kUnitsPerSecond = 10000000;

using ViewMap = std::map<int, std::unique_ptr<EngineView>>;
// Made on first use and deleted only by a real unload: at process exit the platform's threads are
// gone already, and closing a graph that was still running then crashed on them.
ViewMap* g_pViews = nullptr;

ViewMap& Views() {
    if (!g_pViews) g_pViews = new ViewMap;
    return *g_pViews;
}

// Compares without regard to case. A path without an extension yields an empty string, matches
// nothing and is therefore opened as a video.
bool IsPhotoPath(LPCWSTR pszPath) {
    static const wchar_t* const kPhotoExtensions[] = {L".bmp", L".jpg", L".jpeg", L".png", L".tif", L".tiff", L".gif"};
    LPCWSTR pszExtension = PathFindExtensionW(pszPath);
    return std::any_of(std::begin(kPhotoExtensions), std::end(kPhotoExtensions),
                       [&](const wchar_t* p) { return _wcsicmp(pszExtension, p) == 0; });
}

}  // namespace

// Ids only go up and are not reused, so the id of a destroyed view finds nothing instead of a
// newer view. The counter moves only after the window was made.
int EngineView::Create(HWND hParent, COLORREF crBackground) {
    static int s_nLastId = 0;
    if (!hParent || !IsWindow(hParent) || !RegisterWindowClass()) return -1;
    auto view = std::make_unique<EngineView>(crBackground);
    if (!view->CreateWindowIn(hParent)) return -1;
    Views()[++s_nLastId] = std::move(view);
    return s_nLastId;
}

// The map keeps ownership; the pointer is good only until the view is destroyed.
EngineView* EngineView::Find(int nId) {
    auto it = Views().find(nId);
    return it == Views().end() ? nullptr : it->second.get();
}

void EngineView::Destroy(int nId) { Views().erase(nId); }

void EngineView::DestroyAll() {
    delete g_pViews;
    g_pViews = nullptr;
}

bool EngineView::RegisterWindowClass() {
    WNDCLASSEXW wc = {};
    // Registering the same class twice would fail, so later views use the registration made for
    // the first.
    if (GetClassInfoExW(ModuleOfThisCode(), kClassName, &wc)) return true;
    wc.cbSize = sizeof(wc);
    // Without this style the window would get a second plain press instead of WM_LBUTTONDBLCLK,
    // and full screen could not be toggled by mouse.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &EngineView::WndProc;
    wc.hInstance = ModuleOfThisCode();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
}

void EngineView::UnregisterWindowClass() { UnregisterClassW(kClassName, ModuleOfThisCode()); }

EngineView::EngineView(COLORREF crBackground) : m_com(COINIT_APARTMENTTHREADED), m_crBackground(crBackground) {}

// The video is closed while its owner window still exists. DestroyWindow then sends WM_DESTROY,
// which closes it again, so Close has to tolerate a repeated call. If the parent already took the
// window down, m_hWnd is null and the call is skipped.
EngineView::~EngineView() {
    m_video.Close();
    if (m_hWnd) DestroyWindow(m_hWnd);
    ForgetCropFile();
}

// The window starts hidden and with no size; SetWndPos and ShowWnd bring it into view. WndProc
// stores the handle during WM_NCCREATE, so the messages sent while the window is being created
// already find it in m_hWnd.
bool EngineView::CreateWindowIn(HWND hParent) {
    m_hParent = hParent;
    CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, hParent, nullptr,
                    ModuleOfThisCode(), this);
    return m_hWnd != nullptr;
}

LRESULT CALLBACK EngineView::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_NCCREATE) {
        auto* pView = static_cast<EngineView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        pView->m_hWnd = hWnd;
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pView));
    }
    auto* pView = reinterpret_cast<EngineView*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (!pView) return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    // An exception must not travel through the system code that called the window procedure; the
    // message gets default handling instead.
    try {
        return pView->HandleMessage(uMsg, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }
}

LRESULT EngineView::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_SIZE:
            Layout();
            return 0;
        case WM_TIMER:
            if (wParam == kPositionTimer) OnTimer();
            if (wParam == kFrameTimer) OnNextFrame();
            return 0;
        case kGraphEvent:
            OnGraphEvent();
            return 0;
        case kFineScale:
            OnFineScale();
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_CAPTURECHANGED:
            OnMouse(uMsg, wParam, lParam);
            return 0;
        case WM_MOUSEWHEEL:
            Notify(WM_PV_MOUSEWHEEL, wParam, 0);
            return 0;
        case WM_KEYDOWN:
            Notify(WM_PV_KEYDOWN, wParam, 0);
            return 0;
        case WM_GETDLGCODE:
            // Asks a dialog-style message loop to pass on arrows, Tab and Enter as key presses
            // instead of using them for navigation.
            return DLGC_WANTALLKEYS;
        case WM_SETCURSOR:
            if (m_selection.IsActive() && LOWORD(lParam) == HTCLIENT) {
                SetCursor(LoadCursorW(nullptr, IDC_CROSS));
                return TRUE;
            }
            break;
        case WM_DESTROY:
            // Before the video's own window, a child of this one, is taken down with it.
            StopPositionReports();
            m_video.Close();
            break;
        case WM_NCDESTROY:
            m_hWnd = nullptr;
            break;
    }
    return DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
}

void EngineView::OnPaint() {
    PaintScope paint(m_hWnd);
    SIZE client = ClientSize();
    if (client.cx <= 0 || client.cy <= 0) return;
    if (m_photo.IsLoaded()) {
        PaintPhoto(paint.Dc(), client);
        return;
    }
    // WS_CLIPCHILDREN keeps this fill off the video's own child window, so only the area around
    // the picture is painted.
    ScopedBrush background(CreateSolidBrush(m_crBackground));
    RECT rc = {0, 0, client.cx, client.cy};
    FillRect(paint.Dc(), &rc, background.Get());
}

void EngineView::PaintPhoto(HDC hdc, SIZE client) {
    bool bFineToCome = false;
    if (!m_selection.IsActive()) {
        bFineToCome = m_photo.Paint(hdc, PhotoPlacement(), client, m_crBackground);
    } else {
        // The selection is drawn over the picture off screen, so that dragging does not flicker.
        ScopedMemoryDC memory(hdc);
        // Made from the target DC because a new memory DC holds a monochrome bitmap, and a buffer
        // compatible with that would lose the colours.
        ScopedBitmap buffer(CreateCompatibleBitmap(hdc, client.cx, client.cy));
        ScopedSelectObject select(memory.Get(), buffer.Get());
        bFineToCome = m_photo.Paint(memory.Get(), PhotoPlacement(), client, m_crBackground);
        DrawSelection(memory.Get());
        BitBlt(hdc, 0, 0, client.cx, client.cy, memory.Get(), 0, 0, SRCCOPY);
    }
    // The flag keeps repeated paints, as during a drag, from queueing more than one request. If
    // posting fails it stays false and the next paint tries again.
    if (bFineToCome && !m_bFineScalePosted) m_bFineScalePosted = PostMessageW(m_hWnd, kFineScale, 0, 0) != FALSE;
}

void EngineView::DrawSelection(HDC hdc) const {
    RECT rc = m_selection.Rect();
    Gdiplus::Graphics graphics(hdc);
    // A black line under thinner white dashes shows up on both light and dark pictures.
    Gdiplus::Pen outline(Gdiplus::Color(255, 0, 0, 0), 3);
    Gdiplus::Pen dashes(Gdiplus::Color(255, 255, 255, 255), 1);
    dashes.SetDashStyle(Gdiplus::DashStyleDash);
    Gdiplus::Rect band(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    graphics.DrawRectangle(&outline, band);
    graphics.DrawRectangle(&dashes, band);
}

void EngineView::OnFineScale() {
    // Cleared first so that the next paint can ask again. The photo may have been unloaded while
    // the message waited, hence the check.
    m_bFineScalePosted = false;
    if (m_photo.IsLoaded() && m_photo.RenderFine(PhotoPlacement(), ClientSize(), m_crBackground)) Redraw();
}

void EngineView::OnNextFrame() {
    m_photo.NextFrame();
    Redraw();
    // Setting a timer with the same id replaces it, so each frame gets its own delay, read after
    // the step to that frame.
    SetTimer(m_hWnd, kFrameTimer, m_photo.FrameDelayMs(), nullptr);
}

void EngineView::OnTimer() {
    if (!m_video.IsOpen()) {
        StopPositionReports();
        return;
    }
    // Reported in tenths of a second: a position of 25,000,000 units goes out as 25.
    Notify(WM_PV_POSITION, WPARAM(m_video.Position() / kUnitsPerTenth), 0);
    if (++m_nTicks % kTicksPerProbe == 0) Notify(WM_PV_PLAYPROBE, 0, 0);
}

void EngineView::OnGraphEvent() {
    // Other graph events end here; only a finished playback goes on.
    if (!m_video.TakeCompletion()) return;
    StopPositionReports();
    // Calls the player directly, because the view's own Stop would also report position 0.
    m_video.Stop();
    Notify(WM_PV_PLAYSTOPPED, 0, 0);
}

void EngineView::OnMouse(UINT uMsg, WPARAM, LPARAM lParam) {
    // The coordinates are signed: while the mouse is captured, a drag left of or above the window
    // gives negative values.
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (uMsg) {
        case WM_LBUTTONDOWN:
            SetFocus(m_hWnd);  // keys and the wheel come to the focused window
            if (m_selection.IsActive()) {
                SetCapture(m_hWnd);
                m_selection.Press(pt);
            }
            break;
        case WM_MOUSEMOVE:
            if (m_selection.IsDragging()) {
                m_selection.Drag(pt);
                Redraw();
            }
            Notify(WM_PV_MOUSEMOVE, 0, lParam);
            break;
        case WM_LBUTTONUP:
            if (m_selection.IsDragging()) {
                // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once and would
                // stop the drag before its last point was taken.
                m_selection.Release(pt);
                ReleaseCapture();
                Redraw();
            }
            break;
        case WM_CAPTURECHANGED:
            m_selection.StopDragging();  // capture taken away: keep what was dragged so far
            break;
        case WM_LBUTTONDBLCLK:
            Notify(WM_PV_TOGGLEFULLSCREEN, 0, 0);
            break;
    }
}

int EngineView::PutMessageDrain(HWND hDrain) {
    m_hDrain = hDrain;
    return 0;
}

int EngineView::LoadFile(LPCWSTR pszPath, bool bThumbnail) {
    // Unloading comes before any check, so a failed load leaves the window empty rather than
    // showing the old file.
    UnloadFile();
    // The window loads an applied crop from its temporary file; any other load ends that crop.
    if (!pszPath || m_cropFile != pszPath) ForgetCropFile();
    if (!pszPath || !*pszPath || GetFileAttributesW(pszPath) == INVALID_FILE_ATTRIBUTES) return -1;
    m_scale.FitToWindow();
    m_fullScreenScale.FitToWindow();
    if (IsPhotoPath(pszPath)) {
        if (!m_photo.Load(pszPath)) return -1;
        if (m_photo.IsAnimated()) SetTimer(m_hWnd, kFrameTimer, m_photo.FrameDelayMs(), nullptr);
    } else {
        // Opening does not start playback; that waits for Play.
        if (!m_video.Open(pszPath, m_hWnd, kGraphEvent)) return -1;
        m_bThumbnail = bThumbnail;
    }
    Layout();
    return 0;
}

// Leaves the applied crop alone, because LoadFile calls this just before it may load that very
// file.
int EngineView::UnloadFile() {
    StopPositionReports();
    if (m_hWnd) KillTimer(m_hWnd, kFrameTimer);
    m_video.Close();
    m_photo.Reset();
    m_selection.End();
    m_bThumbnail = false;
    Redraw();
    return 0;
}

// A thumbnail is a still picture: it does not play until it is loaded normally.
int EngineView::Play() {
    // Here and in Stop and Pause, 1 means done and 0 means refused, unlike the operations that
    // return 0 for success.
    if (!m_video.IsOpen() || m_bThumbnail || !m_video.Run()) return 0;
    StartPositionReports();
    return 1;
}

int EngineView::Stop() {
    if (!m_video.IsOpen() || !m_video.Stop()) return 0;
    StopPositionReports();
    Notify(WM_PV_POSITION, 0, 0);
    return 1;
}

int EngineView::Pause() {
    if (!m_video.IsOpen() || !m_video.Pause()) return 0;
    StopPositionReports();
    return 1;
}

int EngineView::ShowWnd(int nShow) {
    // SW_SHOWNA shows the window without taking activation from the host.
    ShowWindow(m_hWnd, nShow ? SW_SHOWNA : SW_HIDE);
    return 0;
}

int EngineView::SetWndPos(int x, int y, int cx, int cy) {
    // Negative sizes count as zero: x 10 with cx -5 gives left and right both 10.
    RECT rc = {x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
    // In full screen the window returns to this place later.
    m_rcWindowed = rc;
    if (!m_bFullScreen) MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    return 0;
}

int EngineView::SetFullScreen(int nFullScreen) {
    if (nFullScreen && !m_bFullScreen) EnterFullScreen();
    if (!nFullScreen && m_bFullScreen) LeaveFullScreen();
    return 0;
}

void EngineView::EnterFullScreen() {
    // Set before the window is resized, because the resulting WM_SIZE runs Layout, which chooses
    // the scale by this flag.
    m_bFullScreen = true;
    m_fullScreenScale.FitToWindow();
    LONG_PTR style = GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    SetWindowLongPtrW(m_hWnd, GWL_STYLE, (style & ~WS_CHILD) | WS_POPUP);
    SetParent(m_hWnd, nullptr);
    SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    SetForegroundWindow(m_hWnd);
    SetFocus(m_hWnd);
}

void EngineView::LeaveFullScreen() {
    // Cleared first for the same reason: the layout on the way back must use the window's scale.
    m_bFullScreen = false;
    SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    LONG_PTR style = GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    SetWindowLongPtrW(m_hWnd, GWL_STYLE, (style & ~WS_POPUP) | WS_CHILD);
    SetParent(m_hWnd, m_hParent);
    // Holds the latest SetWndPos request, including one that arrived during full screen.
    const RECT& rc = m_rcWindowed;
    SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

int EngineView::GetResolution() const {
    SIZE size = ContentSize();
    if (size.cx <= 0 || size.cy <= 0) return 0;
    if (size.cx > 0xFFFF || size.cy > 0xFFFF) return -1;  // does not fit the 16-bit halves
    // Width goes in the low half and height in the high half: 1920 by 1080 gives 1080 * 65536 +
    // 1920 = 70,780,800.
    return int(MAKELONG(size.cx, size.cy));
}

int EngineView::SetCurrentFrame(int nTenths) {
    // Widened before multiplying, since an int would overflow from 2148 tenths on.
    m_video.Seek(LONGLONG(nTenths) * kUnitsPerTenth);
    return 0;
}

int EngineView::GetFrameCount() const {
    LONGLONG llDuration = m_video.Duration();
    if (llDuration <= 0) return 0;
    // Rounds to the nearest second but never below 1 for a known duration: 2.5 seconds gives 3,
    // and 0.2 seconds gives 1.
    return int(std::max<LONGLONG>(1, (llDuration + kUnitsPerSecond / 2) / kUnitsPerSecond));
}

int EngineView::Zoom(int nPercent) {
    // Zooming in full screen changes only that scale, so the window keeps its own.
    ShownScale().SetPercent(nPercent);
    Layout();
    return 0;
}

int EngineView::FitToWnd(int nFit) {
    if (nFit)
        m_scale.FitToWindow();
    else
        m_scale.SetPercent(100);
    // Full screen shows a picture fitted to the screen whatever its size; the window's scale is
    // taken up again when full screen ends.
    m_fullScreenScale.FitToWindow();
    Layout();
    return 0;
}

int EngineView::IsPlaying() const { return m_video.IsRunning() ? 1 : 0; }

int EngineView::GetImageSizePercent() const {
    SIZE size = ContentSize();
    if (size.cx <= 0 || size.cy <= 0) return 100;
    return ShownScale().Percent(size, ClientSize());
}

int EngineView::Crop() {
    if (!m_photo.IsLoaded()) return -1;
    m_selection.Begin();
    Redraw();
    return 0;
}

int EngineView::ApplyCrop(LPWSTR pszBuffer) {
    // Emptied up front so that the caller finds an empty string after a failure.
    if (pszBuffer) pszBuffer[0] = L'\0';
    if (!m_photo.IsLoaded()) return -1;
    RECT rc = SelectionInPicture();
    SIZE size = m_photo.Size();
    if (IsRectEmpty(&rc)) rc = RECT{0, 0, size.cx, size.cy};  // no selection: the whole photo
    m_selection.End();
    Redraw();
    // The previous file has to be deleted before m_cropFile is overwritten, or its path would be
    // lost and the file left behind.
    ForgetCropFile();
    m_cropJpeg = m_photo.EncodeJpeg(rc);
    m_cropFile = NewCropFilePath();
    if (m_cropJpeg.empty() || m_cropFile.empty() || !PhotoFile::Write(m_cropFile.c_str(), m_cropJpeg)) {
        ForgetCropFile();
        return -1;
    }
    // Copies at most 259 characters; wstring::copy adds no terminator but returns the count, which
    // is where the terminator goes.
    if (pszBuffer) pszBuffer[m_cropFile.copy(pszBuffer, MAX_PATH - 1)] = L'\0';
    return 0;
}

int EngineView::SaveCropFile(LPCWSTR pszPath) {
    // Writes the bytes kept by ApplyCrop, so the saved picture equals the applied crop; without
    // one the whole photo is encoded.
    if (!m_cropJpeg.empty()) return PhotoFile::Write(pszPath, m_cropJpeg) ? 0 : -1;
    SIZE size = m_photo.Size();
    return PhotoFile::Write(pszPath, m_photo.EncodeJpeg(RECT{0, 0, size.cx, size.cy})) ? 0 : -1;
}

int EngineView::CancelCrop() {
    m_selection.End();
    Redraw();
    return 0;
}

int EngineView::SetLLCurrentFrame(LONGLONG llTime) {
    m_video.Seek(llTime);
    return 0;
}

LONGLONG EngineView::GetLLCurrentFrame() const { return m_video.Position(); }

void EngineView::Layout() {
    if (m_video.IsOpen()) {
        SIZE size = ContentSize();
        SIZE client = ClientSize();
        // A video that reports no width gets the whole client area.
        m_video.Place(size.cx > 0 ? ShownScale().Place(size, client) : RECT{0, 0, client.cx, client.cy});
    }
    Redraw();
}

void EngineView::Redraw() {
    // The check matters, because a null handle would make InvalidateRect redraw every window on
    // the desktop.
    if (m_hWnd) InvalidateRect(m_hWnd, nullptr, FALSE);
}

DisplayScale& EngineView::ShownScale() { return m_bFullScreen ? m_fullScreenScale : m_scale; }

const DisplayScale& EngineView::ShownScale() const { return m_bFullScreen ? m_fullScreenScale : m_scale; }

RECT EngineView::PhotoPlacement() const { return ShownScale().Place(m_photo.Size(), ClientSize()); }

// A partly written file goes as well as a finished one.
void EngineView::ForgetCropFile() {
    if (!m_cropFile.empty()) DeleteFileW(m_cropFile.c_str());
    m_cropFile.clear();
    std::vector<uint8_t>().swap(m_cropJpeg);
}

SIZE EngineView::ContentSize() const { return m_photo.IsLoaded() ? m_photo.Size() : m_video.VideoSize(); }

SIZE EngineView::ClientSize() const {
    RECT rc = {};
    if (m_hWnd) GetClientRect(m_hWnd, &rc);
    // A client rectangle starts at 0, 0, so its right and bottom are the size; without a window
    // both are zero.
    return SIZE{rc.right, rc.bottom};
}

RECT EngineView::SelectionInPicture() const {
    RECT rcSel = m_selection.Rect();
    SIZE size = m_photo.Size(), client = ClientSize();
    RECT rcPlaced = ShownScale().Place(size, client);
    double factor = ShownScale().Factor(size, client);
    // Undoes the placement and rounds: with the picture placed at 100 and a factor of 0.5, a
    // selection edge at 150 becomes (150 - 100) / 0.5 = 100 in the picture.
    auto toPicture = [&](LONG v, LONG origin) { return LONG((v - origin) / factor + 0.5); };
    return RECT{toPicture(rcSel.left, rcPlaced.left), toPicture(rcSel.top, rcPlaced.top),
                toPicture(rcSel.right, rcPlaced.left), toPicture(rcSel.bottom, rcPlaced.top)};
}

std::wstring EngineView::NewCropFilePath() {
    wchar_t szFolder[MAX_PATH];
    DWORD n = GetTempPathW(MAX_PATH, szFolder);
    // A result of MAX_PATH or more means the folder did not fit. The empty path returned makes
    // ApplyCrop fail.
    if (n == 0 || n >= MAX_PATH) return std::wstring();
    // Shared by all views of the process; together with the process id it keeps names from
    // clashing between views and between running processes.
    static unsigned s_nCrop = 0;
    std::wstring name =
        L"QVCrop_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++s_nCrop) + L".jpg";
    CPathBuffer path;
    if (!path.Assign(szFolder) || !path.Append(name.c_str())) return std::wstring();
    return path.Get();
}

// Posted, not sent: the drain may call back into the engine or destroy it while handling them.
void EngineView::Notify(UINT uMsg, WPARAM wParam, LPARAM lParam) const {
    if (m_hDrain && IsWindow(m_hDrain)) PostMessageW(m_hDrain, uMsg, wParam, lParam);
}

void EngineView::StartPositionReports() {
    // Restarting the count puts the first probe a full five ticks after playback begins.
    m_nTicks = 0;
    if (m_hWnd) SetTimer(m_hWnd, kPositionTimer, kPositionIntervalMs, nullptr);
}

void EngineView::StopPositionReports() {
    // With a null window KillTimer would look for a timer of the thread instead, so it is skipped
    // once the window is gone.
    if (m_hWnd) KillTimer(m_hWnd, kPositionTimer);
}
