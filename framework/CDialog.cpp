#include "CDialog.h"

#include "AFX_MAINTAIN_STATE2.h"
#include "ModelessDialogKeys.h"

namespace {

// A modal dialog without a parent is owned by the active top-level window of this thread, so
// that the host's window is disabled while it runs.
HWND SafeOwner(CWnd* pParentWnd) {
    if (pParentWnd) return pParentWnd->m_hWnd;
    HWND hActive = ::GetActiveWindow();
    return hActive ? ::GetAncestor(hActive, GA_ROOT) : nullptr;
}

}  // namespace

// Enter and the OK button, Escape and the Cancel button: the dialog manager sends both as clicks.
const fw::MessageRow<CDialog> CDialog::kMessages[] = {
    fw::OnCommand(IDOK, &CDialog::OnOK),
    fw::OnCommand(IDCANCEL, &CDialog::OnCancel),
};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    // Unbind first: the window's last messages then reach no half-destroyed object.
    HWND hWnd = m_hWnd;
    fw::RemoveModelessDialog(hWnd);
    Unbind();
    if (hWnd && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    HWND hWnd = ::CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDTemplate),
                                     pParentWnd ? pParentWnd->m_hWnd : nullptr, &CDialog::DialogProc,
                                     reinterpret_cast<LPARAM>(this));
    return hWnd != nullptr;
}

INT_PTR CDialog::DoModal() {
    m_bModal = true;
    INT_PTR nResult = ::DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDTemplate),
                                        SafeOwner(m_pParentWnd), &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    m_bModal = false;
    return nResult;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::EnableToolTips(BOOL bEnable) {
    m_childTips.DestroyWindow();
    if (!bEnable) return TRUE;
    // Tips show also while another window of the thread is active.
    if (!m_childTips.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX)) return FALSE;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        TOOLINFOW ti = {};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = m_hWnd;
        ti.uId = reinterpret_cast<UINT_PTR>(hChild);
        ti.lpszText = LPSTR_TEXTCALLBACKW;
        m_childTips.SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (m_bModal) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    if (m_bModal) EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The template's anchoring runs before the dialog's own size handling sees the new size.
    if (message == WM_SIZE) m_anchors.Apply(m_hWnd);
    // The tips' popup belongs to the top-level window, which may outlive a child dialog.
    if (message == WM_DESTROY) {
        m_childTips.DestroyWindow();
        fw::RemoveModelessDialog(m_hWnd);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CDialog::InitDialog(HWND hDlg) {
    Bind(hDlg);
    m_anchors.Load(AfxGetResourceHandle(), m_nIDTemplate, hDlg);
    // A child dialog is reached through its top-level window's navigation, a modal one has its own.
    if (!m_bModal && !(::GetWindowLongW(hDlg, GWL_STYLE) & WS_CHILD)) fw::AddModelessDialog(hDlg);
    KeepAlive keep(this);
    try {
        return OnInitDialog();
    } catch (...) {
        return FALSE;
    }
}

// The dialog manager calls this for every message, but InitDialog subclasses the window on the first
// one: from then on StdWndProc sees each message first, and what it passes on gets FALSE here.
INT_PTR CALLBACK CDialog::DialogProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    AFX_MAINTAIN_STATE2 state(AfxGetStaticModuleState());
    return reinterpret_cast<CDialog*>(lParam)->InitDialog(hDlg);
}
