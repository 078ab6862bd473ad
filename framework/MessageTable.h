// One table of messages per window class: each row names a message (or a command, a notification,
// a registered message) and the member that handles it. A class with a table overrides OnWndMsg:
//
//   const fw::MessageRow<CMyDlg> CMyDlg::kMessages[] = {
//       fw::OnCommand(IDC_CLOSE, &CMyDlg::OnClose),
//       fw::OnMessage(WM_SIZE, &CMyDlg::OnSize),
//   };
//   BOOL CMyDlg::OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) {
//       return fw::Dispatch(this, kMessages, m, w, l, r) || CDialog::OnWndMsg(m, w, l, r);
//   }
#pragma once
#include <windows.h>

#include <cstddef>

namespace fw {

enum class RowKind { Message, Command, Notify, Registered };

template <class T>
struct MessageRow {
    RowKind kind;
    UINT message;  // the message; for commands and notifications the notification code
    UINT idFirst;  // control IDs for commands and notifications
    UINT idLast;
    const UINT* pRegistered;  // registered messages are numbered at run time
    LRESULT (T::*pfnMessage)(WPARAM, LPARAM);
    void (T::*pfnCommand)();
};

template <class T>
constexpr MessageRow<T> OnMessage(UINT message, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    return {RowKind::Message, message, 0, 0, nullptr, pfn, nullptr};
}

// A button click (BN_CLICKED) or menu/accelerator command from control nID.
template <class T>
constexpr MessageRow<T> OnCommand(UINT nID, void (T::*pfn)()) {
    return {RowKind::Command, BN_CLICKED, nID, nID, nullptr, nullptr, pfn};
}

// WM_NOTIFY with this code from any control in idFirst..idLast; the handler gets WM_NOTIFY's
// wParam and lParam.
template <class T>
constexpr MessageRow<T> OnNotify(UINT code, UINT idFirst, UINT idLast, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    return {RowKind::Notify, code, idFirst, idLast, nullptr, pfn, nullptr};
}

template <class T>
constexpr MessageRow<T> OnRegistered(const UINT& message, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    return {RowKind::Registered, 0, 0, 0, &message, pfn, nullptr};
}

template <class T>
bool Matches(const MessageRow<T>& row, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (row.kind) {
        case RowKind::Message:
            return row.message == message;
        case RowKind::Registered:
            return *row.pRegistered != 0 && *row.pRegistered == message;
        case RowKind::Command:
            return message == WM_COMMAND && HIWORD(wParam) == row.message && LOWORD(wParam) == row.idFirst;
        case RowKind::Notify: {
            if (message != WM_NOTIFY || !lParam) return false;
            const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
            return hdr->code == row.message && hdr->idFrom >= row.idFirst && hdr->idFrom <= row.idLast;
        }
    }
    return false;
}

template <class T, std::size_t N>
BOOL Dispatch(T* self, const MessageRow<T> (&rows)[N], UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    for (const MessageRow<T>& row : rows) {
        if (!Matches(row, message, wParam, lParam)) continue;
        if (row.pfnCommand) {
            (self->*row.pfnCommand)();
            *pResult = 0;
        } else {
            *pResult = (self->*row.pfnMessage)(wParam, lParam);
        }
        return TRUE;
    }
    return FALSE;
}

}  // namespace fw
