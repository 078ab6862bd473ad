#include "EngineWindows.h"

#include "framework/ModuleOfCode.h"

namespace {
const wchar_t kClassName[] = L"QVEngineDoubleWnd";
}

EngineWindows& EngineWindows::Instance() {
    static EngineWindows windows;
    return windows;
}

bool EngineWindows::Create(int nId, HWND hParent, COLORREF crBackground) {
    if (!hParent || !IsWindow(hParent) || !RegisterWindowClass()) return false;
    HWND hWnd = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, hParent, nullptr,
                                ModuleOfThisCode(), nullptr);
    if (!hWnd) return false;
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, LONG_PTR(crBackground));
    Destroy(nId);
    m_windows[nId] = hWnd;
    return true;
}

void EngineWindows::Destroy(int nId) {
    if (HWND hWnd = Find(nId)) DestroyWindow(hWnd);  // WM_NCDESTROY forgets it
}

HWND EngineWindows::Find(int nId) const {
    auto it = m_windows.find(nId);
    return it == m_windows.end() ? nullptr : it->second;
}

void EngineWindows::Forget(HWND hWnd) {
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        if (it->second == hWnd) {
            m_windows.erase(it);
            return;
        }
    }
}

LRESULT CALLBACK EngineWindows::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_ERASEBKGND: {
            RECT rc;
            GetClientRect(hWnd, &rc);
            HDC hdc = reinterpret_cast<HDC>(wParam);
            SetDCBrushColor(hdc, COLORREF(GetWindowLongPtrW(hWnd, GWLP_USERDATA)));
            FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            return 1;
        }
        case WM_NCDESTROY:
            // Also reached when the parent goes first and takes this window with it.
            Instance().Forget(hWnd);
            break;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

bool EngineWindows::RegisterWindowClass() {
    WNDCLASSEXW wc = {};
    if (GetClassInfoExW(ModuleOfThisCode(), kClassName, &wc)) return true;
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &EngineWindows::WndProc;
    wc.hInstance = ModuleOfThisCode();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
}

void EngineWindows::UnregisterWindowClass() { UnregisterClassW(kClassName, ModuleOfThisCode()); }
