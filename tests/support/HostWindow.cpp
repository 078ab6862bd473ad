/*
 * Creates an overlapped window whose messages all go to DefWindowProc, and destroys it with the
 * object. The window class is registered on first use and shared by later instances.
 */
#include "HostWindow.h"

namespace {
const wchar_t kClassName[] = L"QVTestHostWindow";

void RegisterHostClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc);
    registered = true;
}
}  // namespace

HostWindow::HostWindow(int cx, int cy, bool bVisible) {
    RegisterHostClass();
    m_hWnd = CreateWindowExW(0, kClassName, L"Test host",
                             WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (bVisible ? WS_VISIBLE : 0), 0, 0, cx, cy, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
}

HostWindow::~HostWindow() {
    // A test may have destroyed the window already, with or without calling Forget.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}
