// One table of messages per window class: each row names a message (or a command, a notification,
// a registered message) and the member that handles it; typed rows hand the handler the message's
// point, key or wheel step already taken apart. A class with a table overrides OnWndMsg:
//
//   const fw::MessageRow<CMyDlg> CMyDlg::kMessages[] = {
//       fw::OnCommand(IDC_CLOSE, &CMyDlg::OnClose),
//       fw::OnMessage(WM_SIZE, &CMyDlg::OnSize).DefaultFirst(),
//       fw::OnPoint(WM_LBUTTONDBLCLK, fw::Coords::Signed, &CMyDlg::OnDoubleClick),
//   };
//   BOOL CMyDlg::OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) {
//       return fw::Dispatch(this, kMessages, m, w, l, r) || CDialog::OnWndMsg(m, w, l, r);
//   }
//
// Rows whose handler returns void answer the message with 0.
#pragma once
#include <windows.h>

#include <cstddef>

#include "CWnd.h"

namespace fw {

enum class RowKind { Message, Command, Notify, Registered, SysCommand };

// How a point in lParam is read: client coordinates of mouse messages are signed (a captured
// pointer left of or above the window is negative); other senders pack unsigned values.
enum class Coords { Signed, Unsigned };

// What the handler receives.
enum class Shape { Raw, Code, Key, SignedPoint, UnsignedPoint, Wheel, Header };

constexpr UINT kAnyCode = 0xFFFFFFFF;

template <class T>
struct MessageRow {
    RowKind kind;
    UINT message;  // the message; for commands and notifications the code; for WM_SYSCOMMAND the command
    UINT idFirst;  // control IDs for commands and notifications
    UINT idLast;
    const UINT* pRegistered;  // registered messages are numbered at run time
    LRESULT (T::*pfnMessage)(WPARAM, LPARAM);
    void (T::*pfnCommand)();
    Shape shape = Shape::Raw;
    bool bAnyId = false;         // notifications from any idFrom (tooltips put a window handle there)
    bool bDefaultFirst = false;  // the window's default processing runs before the handler
    void (T::*pfnValue)(UINT) = nullptr;
    void (T::*pfnPoint)(POINT) = nullptr;
    void (T::*pfnWheel)(UINT, short) = nullptr;
    LRESULT (T::*pfnHeader)(NMHDR*) = nullptr;

    constexpr MessageRow DefaultFirst() const {
        MessageRow row = *this;
        row.bDefaultFirst = true;
        return row;
    }
};

template <class T>
constexpr MessageRow<T> OnMessage(UINT message, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    return {RowKind::Message, message, 0, 0, nullptr, pfn, nullptr};
}

// A message whose parameters the handler does not need.
template <class T>
constexpr MessageRow<T> OnMessage(UINT message, void (T::*pfn)()) {
    return {RowKind::Message, message, 0, 0, nullptr, nullptr, pfn};
}

// A button click (BN_CLICKED) from control nID; a menu item sends the same code. Accelerators
// (code 1) and other notification codes need one of the two rows below.
template <class T>
constexpr MessageRow<T> OnCommand(UINT nID, void (T::*pfn)()) {
    return {RowKind::Command, BN_CLICKED, nID, nID, nullptr, nullptr, pfn};
}

// WM_COMMAND with notification code nCode from control nID.
template <class T>
constexpr MessageRow<T> OnCommand(UINT nID, UINT nCode, void (T::*pfn)()) {
    return {RowKind::Command, nCode, nID, nID, nullptr, nullptr, pfn};
}

// WM_COMMAND with any notification code from control nID; the handler gets the code.
template <class T>
constexpr MessageRow<T> OnCommandAnyCode(UINT nID, void (T::*pfn)(UINT nCode)) {
    MessageRow<T> row = {RowKind::Command, kAnyCode, nID, nID, nullptr, nullptr, nullptr};
    row.shape = Shape::Code;
    row.pfnValue = pfn;
    return row;
}

// WM_SYSCOMMAND with this command in wParam; the system uses the low four bits for itself, so they are
// masked off. Other commands get default processing.
template <class T>
constexpr MessageRow<T> OnSysCommand(UINT nCommand, void (T::*pfn)()) {
    return {RowKind::SysCommand, nCommand, 0, 0, nullptr, nullptr, pfn};
}

// WM_NOTIFY with this code from any control in idFirst..idLast; the handler gets WM_NOTIFY's
// wParam and lParam.
template <class T>
constexpr MessageRow<T> OnNotify(UINT code, UINT idFirst, UINT idLast, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    return {RowKind::Notify, code, idFirst, idLast, nullptr, pfn, nullptr};
}

// WM_NOTIFY with this code whatever its idFrom; the handler gets the header.
template <class T>
constexpr MessageRow<T> OnNotifyAnyId(UINT code, LRESULT (T::*pfn)(NMHDR*)) {
    MessageRow<T> row = {RowKind::Notify, code, 0, 0, nullptr, nullptr, nullptr};
    row.shape = Shape::Header;
    row.bAnyId = true;
    row.pfnHeader = pfn;
    return row;
}

template <class T>
constexpr MessageRow<T> OnRegistered(const UINT& message, LRESULT (T::*pfn)(WPARAM, LPARAM)) {
    return {RowKind::Registered, 0, 0, 0, &message, pfn, nullptr};
}

// A message with x in the low and y in the high 16 bits of lParam.
template <class T>
constexpr MessageRow<T> OnPoint(UINT message, Coords coords, void (T::*pfn)(POINT pt)) {
    MessageRow<T> row = {RowKind::Message, message, 0, 0, nullptr, nullptr, nullptr};
    row.shape = coords == Coords::Signed ? Shape::SignedPoint : Shape::UnsignedPoint;
    row.pfnPoint = pfn;
    return row;
}

// A message with a virtual-key code in wParam.
template <class T>
constexpr MessageRow<T> OnKey(UINT message, void (T::*pfn)(UINT nVirtKey)) {
    MessageRow<T> row = {RowKind::Message, message, 0, 0, nullptr, nullptr, nullptr};
    row.shape = Shape::Key;
    row.pfnValue = pfn;
    return row;
}

// A message with key state in the low and a signed wheel delta in the high 16 bits of wParam.
template <class T>
constexpr MessageRow<T> OnWheel(UINT message, void (T::*pfn)(UINT nKeys, short nDelta)) {
    MessageRow<T> row = {RowKind::Message, message, 0, 0, nullptr, nullptr, nullptr};
    row.shape = Shape::Wheel;
    row.pfnWheel = pfn;
    return row;
}

// The table reaches the window's default processing, which only the window itself may call.
struct TableAccess {
    static LRESULT Default(CWnd* pWnd) { return pWnd->Default(); }
};

template <class T>
bool Matches(const MessageRow<T>& row, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (row.kind) {
        case RowKind::Message:
            return row.message == message;
        case RowKind::Registered:
            return *row.pRegistered != 0 && *row.pRegistered == message;
        case RowKind::SysCommand:
            return message == WM_SYSCOMMAND && (wParam & 0xFFF0) == row.message;
        case RowKind::Command:
            return message == WM_COMMAND && (row.message == kAnyCode || HIWORD(wParam) == row.message) &&
                   LOWORD(wParam) == row.idFirst;
        case RowKind::Notify: {
            if (message != WM_NOTIFY || !lParam) return false;
            const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
            return hdr->code == row.message &&
                   (row.bAnyId || (hdr->idFrom >= row.idFirst && hdr->idFrom <= row.idLast));
        }
    }
    return false;
}

template <class T>
LRESULT Call(T* self, const MessageRow<T>& row, WPARAM wParam, LPARAM lParam) {
    switch (row.shape) {
        case Shape::Raw:
            if (row.pfnMessage) return (self->*row.pfnMessage)(wParam, lParam);
            (self->*row.pfnCommand)();
            return 0;
        case Shape::Code:
            (self->*row.pfnValue)(HIWORD(wParam));
            return 0;
        case Shape::Key:
            (self->*row.pfnValue)(static_cast<UINT>(wParam));
            return 0;
        case Shape::SignedPoint:
            (self->*row.pfnPoint)(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        case Shape::UnsignedPoint:
            (self->*row.pfnPoint)(POINT{LOWORD(lParam), HIWORD(lParam)});
            return 0;
        case Shape::Wheel:
            (self->*row.pfnWheel)(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        case Shape::Header:
            return (self->*row.pfnHeader)(reinterpret_cast<NMHDR*>(lParam));
    }
    return 0;
}

template <class T, std::size_t N>
BOOL Dispatch(T* self, const MessageRow<T> (&rows)[N], UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    for (const MessageRow<T>& row : rows) {
        if (!Matches(row, message, wParam, lParam)) continue;
        if (row.bDefaultFirst) {
            TableAccess::Default(self);
            // Default processing may end the window; the handler then has nothing to act on.
            if (!self->m_hWnd) {
                *pResult = 0;
                return TRUE;
            }
        }
        *pResult = Call(self, row, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

}  // namespace fw
