/*
 * Runs the main window around a preview window and keeps the list of files with the current
 * position in it. Menu commands, keys and the preview's own next and previous events all end in
 * Step or Open, and from there in ShowIndex, which loads the file and updates the title. While
 * loading, the preview calls back into OnPreviewEvent to ask for the position, so the list and
 * index must already be right. Create must succeed before the other operations are used. Closing
 * goes through WM_CLOSE, which destroys the preview first and then the main window, ending the
 * message loop.
 */
#include "DemoViewer.h"

#include <commdlg.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstdio>

#include "MediaFiles.h"
#include "QVPreview.h"

namespace {

// Starting at 100 keeps clear of IDOK (1) and IDCANCEL (2), which IsDialogMessageW can send as
// WM_COMMAND for Enter and Escape.
enum : UINT { kCmdOpenFiles = 100, kCmdOpenFolder, kCmdPrevious, kCmdNext, kCmdExit };

const wchar_t kClassName[] = L"QVDemoViewer";
const wchar_t kAppTitle[] = L"QVPreview demo";

// The text after each tab is only a label; HandleKey acts on the keys. Popups belong to the bar
// and the bar to its window, which destroys them with itself.
HMENU MakeMenu() {
    HMENU hFile = CreatePopupMenu();
    AppendMenuW(hFile, MF_STRING, kCmdOpenFiles, L"&Open file(s)...\tCtrl+O");
    AppendMenuW(hFile, MF_STRING, kCmdOpenFolder, L"Open &folder...");
    AppendMenuW(hFile, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(hFile, MF_STRING, kCmdExit, L"E&xit\tEsc");
    HMENU hView = CreatePopupMenu();
    AppendMenuW(hView, MF_STRING, kCmdPrevious, L"&Previous\tLeft");
    AppendMenuW(hView, MF_STRING, kCmdNext, L"&Next\tRight");
    HMENU hBar = CreateMenu();
    AppendMenuW(hBar, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), L"&File");
    AppendMenuW(hBar, MF_POPUP, reinterpret_cast<UINT_PTR>(hView), L"&View");
    return hBar;
}

// The open dialog's multiple selection: the folder, then each name, each NUL-terminated; a single
// file comes as one full path.
std::vector<std::wstring> SplitSelection(const wchar_t* pszBuffer) {
    std::wstring first = pszBuffer;
    const wchar_t* pszName = pszBuffer + first.size() + 1;
    if (!*pszName) return {first};
    std::vector<std::wstring> files;
    for (; *pszName; pszName += wcslen(pszName) + 1) files.push_back(first + L"\\" + pszName);
    return files;
}

}  // namespace

bool DemoViewer::Create() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &DemoViewer::WndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // System colours are passed as index plus one, so that index 0 is not taken for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&wc);
    m_hMain = CreateWindowExW(0, kClassName, kAppTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 960, 700,
                              nullptr, MakeMenu(), wc.hInstance, this);
    if (!m_hMain) return false;

    RECT rc;
    GetClientRect(m_hMain, &rc);
    m_hPreview = CreateWnd(m_hMain, rc);
    if (!m_hPreview) return false;
    // Registered before any file is opened, so that the first load already finds its callback.
    SetCallback(m_hPreview, &DemoViewer::OnPreviewEvent, this);
    MoveWindow(m_hPreview, 0, 0, rc.right, rc.bottom, TRUE);
    ShowWindow(m_hPreview, SW_SHOW);
    ShowWindow(m_hMain, SW_SHOW);
    return true;
}

void DemoViewer::Open(std::vector<std::wstring> files) {
    m_files = std::move(files);
    if (m_files.empty()) {
        Clear(m_hPreview);
        SetWindowTextW(m_hMain, kAppTitle);
        return;
    }
    ShowIndex(0);
}

void DemoViewer::ShowIndex(size_t nIndex) {
    if (m_files.empty()) return;
    m_nCurrent = nIndex % m_files.size();
    // Set before the load: LoadFile raises PV_EVENT_FILELOADED, whose answer reads it.
    ShowTitle(LoadFile(m_hPreview, m_files[m_nCurrent].c_str(), 0) != 0);
}

bool DemoViewer::ShowFileNamed(const std::wstring& name) {
    size_t nIndex = IndexOfName(name);
    // Needed because ShowIndex would wrap the not-found value, the list's size, round to 0 and
    // show the first file.
    if (nIndex == m_files.size()) return false;
    ShowIndex(nIndex);
    return true;
}

size_t DemoViewer::IndexOfName(const std::wstring& name) const {
    size_t i = 0;
    while (i < m_files.size() && _wcsicmp(PathFindFileNameW(m_files[i].c_str()), name.c_str()) != 0) ++i;
    return i;
}

// Adding the size first keeps the sum from going negative for a step of -1. With 7 files, back
// from 0 is 0 + 7 - 1 = 6, and on from 6 is 14, which ShowIndex wraps to 0.
void DemoViewer::Step(int nDelta) {
    if (!m_files.empty()) ShowIndex(size_t(int(m_nCurrent + m_files.size()) + nDelta));
}

// Needs a non-empty list. The first of seven reads "Harbour.jpg (1/7) - QVPreview demo".
void DemoViewer::ShowTitle(bool bShown) {
    wchar_t szTitle[MAX_PATH + 64];
    swprintf(szTitle, MAX_PATH + 64, L"%ls (%u/%u)%ls - %ls", PathFindFileNameW(m_files[m_nCurrent].c_str()),
             unsigned(m_nCurrent + 1), unsigned(m_files.size()), bShown ? L"" : L" cannot be shown", kAppTitle);
    SetWindowTextW(m_hMain, szTitle);
}

// True means the key is used up and the message loop drops it. This runs ahead of
// IsDialogMessageW, which would otherwise take the arrows to move between buttons.
bool DemoViewer::HandleKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    // In full screen the keys go to the preview's full-screen windows, which are not ours.
    const bool bFullScreen = GetStatus(m_hPreview) == PV_STATUS_FULLSCREEN;
    if (msg.hwnd != m_hMain && !IsChild(m_hMain, msg.hwnd) && !bFullScreen) return false;
    switch (msg.wParam) {
        case VK_LEFT:
            Step(-1);
            return true;
        case VK_RIGHT:
            Step(1);
            return true;
        case VK_ESCAPE:
            // In full screen Escape belongs to the preview window: it leaves full screen.
            if (bFullScreen) return false;
            PostMessageW(m_hMain, WM_CLOSE, 0, 0);
            return true;
        case 'O':
            // GetKeyState sets the high bit while a key is down, which makes the value negative;
            // zero or more means Ctrl is up.
            if (GetKeyState(VK_CONTROL) >= 0) return false;
            OnOpenFiles();
            return true;
    }
    return false;
}

// pUserData is the viewer given to SetCallback. What pParam points to depends on the event: a
// position to fill in, or the path of a saved file.
int CALLBACK DemoViewer::OnPreviewEvent(int nEvent, INT_PTR pParam, int, void* pUserData) {
    auto* pViewer = static_cast<DemoViewer*>(pUserData);
    switch (nEvent) {
        case PV_EVENT_FILELOADED: {
            // The host fills every member, as the header asks: the window promises none of them.
            auto* pPosition = reinterpret_cast<PV_FILEPOSITION*>(pParam);
            pPosition->nReserved = 0;
            pPosition->nCount = static_cast<INT32>(pViewer->m_files.size());
            pPosition->nIndex = static_cast<INT32>(pViewer->m_nCurrent);
            pPosition->nFlag = 0;
            break;
        }
        case PV_EVENT_NEXT:
            pViewer->Step(1);
            break;
        case PV_EVENT_PREVIOUS:
            pViewer->Step(-1);
            break;
        case PV_EVENT_CLOSE:
            // Posted, not handled at once: OnClose destroys the preview window, which is still
            // inside this call.
            PostMessageW(pViewer->m_hMain, WM_CLOSE, 0, 0);
            break;
        case PV_EVENT_CROPSAVED:
            wprintf(L"cropped photo saved: %ls\n", reinterpret_cast<const wchar_t*>(pParam));
            fflush(stdout);
            break;
    }
    return 0;
}

LRESULT CALLBACK DemoViewer::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* pViewer = static_cast<DemoViewer*>(pCreate->lpCreateParams);
        // Stored here because OnMessage passes m_hMain to DefWindowProcW while CreateWindowExW has
        // not yet returned the handle.
        pViewer->m_hMain = hWnd;
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pViewer));
    }
    auto* pViewer = reinterpret_cast<DemoViewer*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no viewer and get
    // the default handling.
    if (pViewer) return pViewer->OnMessage(uMsg, wParam, lParam);
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

LRESULT DemoViewer::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_SIZE:
            // There is no preview yet while the main window is being created, and none after
            // OnClose.
            if (m_hPreview) MoveWindow(m_hPreview, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(m_hMain, uMsg, wParam, lParam);
}

void DemoViewer::OnCommand(UINT nId) {
    switch (nId) {
        case kCmdOpenFiles:
            OnOpenFiles();
            break;
        case kCmdOpenFolder:
            OnOpenFolder();
            break;
        case kCmdPrevious:
            Step(-1);
            break;
        case kCmdNext:
            Step(1);
            break;
        case kCmdExit:
            PostMessageW(m_hMain, WM_CLOSE, 0, 0);
            break;
    }
}

void DemoViewer::OnOpenFiles() {
    // The zeroed first character means no file name is suggested. If the selection outgrows the
    // buffer the dialog call returns false, as on cancel, and the current list stays.
    std::vector<wchar_t> buffer(32 * 1024, L'\0');
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_hMain;
    ofn.lpstrFilter = MediaFileFilter();
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = DWORD(buffer.size());
    // OFN_EXPLORER gives the NUL-separated names that SplitSelection expects; the old dialog style
    // separates them with spaces.
    ofn.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (GetOpenFileNameW(&ofn)) Open(SplitSelection(buffer.data()));
}

void DemoViewer::OnOpenFolder() {
    BROWSEINFOW info = {};
    info.hwndOwner = m_hMain;
    info.lpszTitle = L"Show the photos and videos of this folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    PIDLIST_ABSOLUTE pidl = SHBrowseForFolderW(&info);
    if (!pidl) return;
    wchar_t szFolder[MAX_PATH];
    // Fails for shell items with no file system path. The item list is ours to free either way, so
    // that comes before the test.
    bool bPath = SHGetPathFromIDListW(pidl, szFolder) != FALSE;
    CoTaskMemFree(pidl);
    if (bPath) Open(ListMediaFolder(szFolder));
}

void DemoViewer::OnClose() {
    DestroyWnd(m_hPreview);
    // Cleared before the main window goes, so that a late WM_SIZE does not move a destroyed
    // window.
    m_hPreview = nullptr;
    DestroyWindow(m_hMain);
}
