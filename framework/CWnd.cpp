#include "CWnd.h"

#include <map>
#include <memory>
#include <mutex>

#include "AFX_MAINTAIN_STATE2.h"

namespace {

const wchar_t kObjectProp[] = L"QVFw.Object";
const wchar_t kSuperProp[] = L"QVFw.Super";

struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
thread_local CurrentMessage t_current = {};

// Wrappers for windows we do not own, dropped once their window is gone. Not thread_local: a
// thread_local object with a destructor pins the DLL in memory until the thread ends.
std::map<HWND, std::unique_ptr<CWnd>>& TemporaryWrappers() {
    static std::map<HWND, std::unique_ptr<CWnd>> wrappers;
    return wrappers;
}

std::mutex& TemporaryWrappersLock() {
    static std::mutex lock;
    return lock;
}

void PruneTemporaryWrappers() {
    auto& wrappers = TemporaryWrappers();
    for (auto it = wrappers.begin(); it != wrappers.end();) {
        if (::IsWindow(it->first)) {
            ++it;
        } else {
            it->second->m_hWnd = nullptr;
            it = wrappers.erase(it);
        }
    }
}

}  // namespace

const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() = default;

CWnd::CWnd(HWND hSpecial) : m_hWnd(hSpecial) {}

CWnd::~CWnd() { Unbind(); }

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) return nullptr;
    return static_cast<CWnd*>(::GetPropW(hWnd, kObjectProp));
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* p = FromHandlePermanent(hWnd)) return p;
    std::lock_guard<std::mutex> guard(TemporaryWrappersLock());
    auto& wrappers = TemporaryWrappers();
    auto it = wrappers.find(hWnd);
    if (it != wrappers.end()) return it->second.get();
    if (wrappers.size() >= 32) PruneTemporaryWrappers();
    std::unique_ptr<CWnd> wrapper(new CWnd(hWnd));
    CWnd* p = wrapper.get();
    wrappers[hWnd] = std::move(wrapper);
    return p;
}

CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

void CWnd::Bind(HWND hWnd) {
    m_hWnd = hWnd;
    ::SetPropW(hWnd, kObjectProp, this);
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StdWndProc)));
    ::SetPropW(hWnd, kSuperProp, reinterpret_cast<HANDLE>(m_pfnSuper));
}

void CWnd::Unbind() {
    if (!m_hWnd) return;
    if (::GetPropW(m_hWnd, kObjectProp) == this) {
        ::RemovePropW(m_hWnd, kObjectProp);
        // Someone who subclassed after us still calls StdWndProc; it then forwards to kSuperProp.
        if (::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CWnd::StdWndProc)) {
            ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
            ::RemovePropW(m_hWnd, kSuperProp);
        }
    }
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd || !::IsWindow(hWnd) || FromHandlePermanent(hWnd)) return FALSE;
    Bind(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, nID));
}

HWND CWnd::UnsubclassWindow() {
    HWND h = m_hWnd;
    Unbind();
    return h;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

CWnd::KeepAlive::KeepAlive(CWnd* pWnd) : m_pWnd(pWnd) {
    if (m_pWnd) ++m_pWnd->m_nKeepAlive;
}

CWnd::KeepAlive::~KeepAlive() {
    if (m_pWnd && --m_pWnd->m_nKeepAlive == 0 && m_pWnd->m_bDeletePending) delete m_pWnd;
}

void CWnd::DeleteWhenIdle(CWnd* pWnd) {
    if (!pWnd) return;
    if (pWnd->m_nKeepAlive == 0)
        delete pWnd;
    else
        pWnd->m_bDeletePending = true;
}

LRESULT CALLBACK CWnd::StdWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd) return Dispatch(pWnd, hWnd, message, wParam, lParam);
    auto pfnSuper = reinterpret_cast<WNDPROC>(::GetPropW(hWnd, kSuperProp));
    if (message == WM_NCDESTROY) ::RemovePropW(hWnd, kSuperProp);
    if (pfnSuper) return ::CallWindowProcW(pfnSuper, hWnd, message, wParam, lParam);
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

LRESULT CWnd::Dispatch(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    KeepAlive keep(pWnd);
    CurrentMessage saved = t_current;
    t_current = {message, wParam, lParam};
    LRESULT result = 0;
    try {
        result = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        result = 0;
    }
    if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd) {
        pWnd->Unbind();
        pWnd->PostNcDestroy();
    }
    t_current = saved;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }

BOOL CWnd::IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pInsertAfter ? pInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint) { ::MoveWindow(m_hWnd, x, y, cx, cy, bRepaint); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::SetWindowText(LPCWSTR pszText) { ::SetWindowTextW(m_hWnd, pszText); }

CString CWnd::GetWindowText() const {
    CString text;
    int n = ::GetWindowTextLengthW(m_hWnd);
    ::GetWindowTextW(m_hWnd, text.GetBuffer(n), n + 1);
    text.ReleaseBuffer();
    return text;
}

void CWnd::SetDlgItemText(int nID, LPCWSTR pszText) { ::SetDlgItemTextW(m_hWnd, nID, pszText); }

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) { return ::SetTimer(m_hWnd, nIDEvent, nElapse, nullptr); }

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd) {
    DWORD dwStyle = GetStyle();
    DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
    if (dwNew == dwStyle) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwNew));
    return TRUE;
}

HFONT CWnd::GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }

int CWnd::MessageBox(LPCWSTR pszText, LPCWSTR pszCaption, UINT nType) {
    return ::MessageBoxW(m_hWnd, pszText, pszCaption, nType);
}
