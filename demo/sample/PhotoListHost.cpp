// A C++ host of QVPreview.dll through QVPreview.hpp: one window, one preview window filling it,
// the photos and videos named on the command line as its list. The preview's previous and next
// step through the list round either end; closing the preview or the window ends the program.
// Build lines: README.md beside this file.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "QVPreview.hpp"

namespace {

// Owns the file list, the current index and the preview. The window procedure and the preview's
// callback both hold a pointer to this object, so it must stay at its address until the message
// loop ends.
class PhotoListHost {
public:
    explicit PhotoListHost(std::vector<std::wstring> files) : m_files(std::move(files)) {}

    bool Create(HINSTANCE hInstance) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &PhotoListHost::WndProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = L"QVPhotoListHost";
        RegisterClassW(&wc);
        // The last argument comes back in WM_NCCREATE, where WndProc stores it with the window.
        m_hMain = CreateWindowExW(0, wc.lpszClassName, L"Photo list host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, nullptr, nullptr, hInstance, this);
        if (!m_hMain) return false;

        RECT rc;
        GetClientRect(m_hMain, &rc);
        m_preview = qvpreview::Window(m_hMain, rc);
        if (!m_preview) return false;
        // Set before Show(0), so that the first file's events already reach the host.
        m_preview.SetCallback([this](const qvpreview::Event& event) { OnPreviewEvent(event); });
        // The preview window's first size comes from its template: size it to the client area.
        MoveWindow(m_preview.Handle(), 0, 0, rc.right, rc.bottom, TRUE);
        ShowWindow(m_preview.Handle(), SW_SHOW);
        ShowWindow(m_hMain, SW_SHOW);
        Show(0);
        return true;
    }

    HWND Main() const { return m_hMain; }

private:
    void Show(size_t nIndex) {
        // Stored before Load, because the file-loaded event reads it to report position and title.
        // It stays on a file that fails to load, so the next step goes on from there.
        m_nIndex = nIndex;
        if (!m_preview.Load(m_files[m_nIndex])) {
            fwprintf(stderr, L"cannot show %ls\n", m_files[m_nIndex].c_str());
            SetWindowTextW(m_hMain, (m_files[m_nIndex] + L" cannot be shown").c_str());
        }
    }

    void Step(int nDirection) {
        size_t nCount = m_files.size();
        // Adding the count keeps a step back from index 0 in range: with 3 files, 0 + 3 - 1 gives
        // 2, and a step on from 2 gives 6 % 3 = 0. The list must not be empty, or this divides by
        // zero.
        Show((m_nIndex + nCount + nDirection) % nCount);
    }

    void OnPreviewEvent(const qvpreview::Event& event) {
        switch (event.code) {
            case PV_EVENT_FILELOADED:
                event.Position()->nCount = static_cast<INT32>(m_files.size());
                event.Position()->nIndex = static_cast<INT32>(m_nIndex);
                SetWindowTextW(m_hMain, m_files[m_nIndex].c_str());
                break;
            case PV_EVENT_PREVIOUS:
                Step(-1);
                break;
            case PV_EVENT_NEXT:
                Step(+1);
                break;
            case PV_EVENT_CROPSAVED:
                wprintf(L"cropped photo saved: %ls\n", std::wstring(event.SavedCrop()).c_str());
                break;
            case PV_EVENT_CLOSE:
                // Posted rather than sent: WM_CLOSE resets the preview, which must wait until this
                // callback has returned.
                PostMessageW(m_hMain, WM_CLOSE, 0, 0);
                break;
        }
    }

    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        // Carries on to DefWindowProcW below, whose result lets the creation proceed.
        if (uMsg == WM_NCCREATE)
            SetWindowLongPtrW(hWnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* pHost = reinterpret_cast<PhotoListHost*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        switch (uMsg) {
            case WM_SIZE:
                // Sizes can arrive while the main window is still being created, before there is a
                // preview to move.
                if (pHost && pHost->m_preview)
                    MoveWindow(pHost->m_preview.Handle(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
                return 0;
            case WM_CLOSE:
                // The preview goes before its parent window, and the WM_SIZE check above then
                // finds none.
                if (pHost) pHost->m_preview.Reset();
                DestroyWindow(hWnd);
                return 0;
            case WM_DESTROY:
                PostQuitMessage(0);
                return 0;
        }
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }

    std::vector<std::wstring> m_files;
    size_t m_nIndex = 0;
    HWND m_hMain = nullptr;
    // Declared last and so destroyed first, while the list and index its callback reads still
    // exist.
    qvpreview::Window m_preview;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        fwprintf(stderr, L"usage: PhotoListHost photo-or-video ...\n");
        return 2;
    }
    // Leaves out argv[0], the program's name; the check above ensures at least one file, as
    // Show(0) and Step need.
    PhotoListHost host(std::vector<std::wstring>(argv + 1, argv + argc));
    if (!host.Create(GetModuleHandleW(nullptr))) {
        fwprintf(stderr, L"the preview window could not be created\n");
        return 1;
    }
    MSG msg;
    // Ends on WM_QUIT, which returns 0, and on an error, which returns -1.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab move through the preview window's buttons.
        if (IsDialogMessageW(host.Main(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
