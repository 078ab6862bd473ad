/*
 * Watches window activations on the constructing thread through a CBT hook and answers the modal
 * dialogs among them. CbtProc passes an activation to OnActivate, which records a new dialog, runs
 * onShown and takes the next answer from the queue. Button answers are posted and keys typed from
 * a timer, so both take effect once the dialog's own loop runs. The hook and timer callbacks reach
 * the object through g_pActive, so only one instance may live at a time.
 */
#include "DialogAnswerer.h"

#include <algorithm>

namespace {
DialogAnswerer* g_pActive = nullptr;

// Control IDs of the common dialogs: the file name box (combo or edit) and a message box's text.
const int kFileNameCombo = 0x47C;
const int kFileNameEdit = 0x480;
const int kMessageBoxText = 0xFFFF;
// Long enough for the dialog's own loop to have given the focus to its first control.
const UINT kTypingDelayMs = 250;

std::wstring TextOf(HWND hWnd) {
    wchar_t sz[1024] = {};
    GetWindowTextW(hWnd, sz, 1024);
    return sz;
}

// Message boxes and file dialogs have a caption; the library's popups, dialogs too, have none.
bool IsModalDialog(HWND hWnd) {
    wchar_t szClass[32] = {};
    GetClassNameW(hWnd, szClass, 32);
    // WS_CAPTION consists of two style bits, one of them WS_BORDER, so the whole mask is compared;
    // a window with only a border does not pass.
    return lstrcmpW(szClass, L"#32770") == 0 && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

HWND FileNameBox(HWND hDlg) {
    if (HWND h = GetDlgItem(hDlg, kFileNameCombo)) return h;
    if (HWND h = GetDlgItem(hDlg, kFileNameEdit)) return h;
    return nullptr;
}
}  // namespace

DialogAnswerer::DialogAnswerer() {
    g_pActive = this;
    m_hHook = SetWindowsHookExW(WH_CBT, &DialogAnswerer::CbtProc, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
    if (m_hHook) UnhookWindowsHookEx(m_hHook);
    g_pActive = nullptr;
}

void DialogAnswerer::Press(int nButton) { m_answers.push_back({nButton, L"", {}}); }

void DialogAnswerer::ChooseFile(const std::wstring& path) { m_answers.push_back({IDOK, path, {}}); }

void DialogAnswerer::Type(const std::vector<Key>& keys) { m_answers.push_back({0, L"", keys}); }

void DialogAnswerer::TypeOnReturn(const std::vector<Key>& keys) { m_answers.push_back({0, L"", keys, true}); }

LRESULT CALLBACK DialogAnswerer::CbtProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_ACTIVATE && g_pActive) g_pActive->OnActivate(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void DialogAnswerer::OnActivate(HWND hWnd) {
    if (!IsModalDialog(hWnd)) return;
    // A dialog is activated again when a question above it closes. It is not recorded twice, and
    // only an answer from TypeOnReturn may be used up here.
    if (std::find(m_seen.begin(), m_seen.end(), hWnd) != m_seen.end()) {
        if (!m_answers.empty() && m_answers.front().bOnReturn) {
            TypeOnceFocused(m_answers.front().keys);
            m_answers.pop_front();
        }
        return;
    }
    m_seen.push_back(hWnd);
    Shown s;
    s.caption = TextOf(hWnd);
    HWND hName = FileNameBox(hWnd);
    s.bFileDialog = hName != nullptr;
    if (hName) s.fileName = TextOf(hName);
    if (HWND hText = GetDlgItem(hWnd, kMessageBoxText)) s.text = TextOf(hText);
    s.bHasCancel = GetDlgItem(hWnd, IDCANCEL) != nullptr;
    s.bHasNo = GetDlgItem(hWnd, IDNO) != nullptr;
    shown.push_back(s);
    // Runs after the record is stored and before the queue is looked at, so the callback can read
    // shown.back() and still queue an answer.
    if (onShown) onShown();
    if (m_answers.empty()) return;
    // Such an answer stays at the front until a dialog seen before comes back; the new dialog is
    // left unanswered.
    if (m_answers.front().bOnReturn) return;
    Answer a = m_answers.front();
    m_answers.pop_front();
    if (!a.keys.empty()) {
        TypeOnceFocused(a.keys);
        return;
    }
    if (hName && !a.path.empty()) SetWindowTextW(hName, a.path.c_str());
    // Posted, because the hook runs while the activation is still under way.
    PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(a.nButton, BN_CLICKED), 0);
}

void DialogAnswerer::TypeOnceFocused(const std::vector<Key>& keys) {
    // Copied, since the caller's answer is gone from the queue before the timer fires.
    m_typing = keys;
    // Without a window the system picks the timer's ID, which TypeLater receives and needs to stop
    // it after one run.
    SetTimer(nullptr, 0, kTypingDelayMs, &DialogAnswerer::TypeLater);
}

void CALLBACK DialogAnswerer::TypeLater(HWND, UINT, UINT_PTR nTimer, DWORD) {
    KillTimer(nullptr, nTimer);
    if (g_pActive) TypeKeys(g_pActive->m_typing);
}
