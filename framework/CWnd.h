// A C++ object bound to a window. Windows that our code creates or subclasses route every message
// through WindowProc (and from there through the class's message table); anything not handled
// goes to the window's original procedure.
#pragma once
#include <windows.h>

#include "CString.h"

namespace fw {
struct TableAccess;
}

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object bound to hWnd; for a window of someone else's a wrapper that lives as long as the
    // window (it has no message handling of its own). NULL for a NULL handle.
    static CWnd* FromHandle(HWND hWnd);
    // Only objects bound by our code; NULL otherwise.
    static CWnd* FromHandlePermanent(HWND hWnd);

    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    static CWnd* GetDesktopWindow();

    // Binds the object to an existing window and routes its messages through WindowProc.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    virtual BOOL DestroyWindow();

    // Lifetime guard: while any scope holds an object, DeleteWhenIdle postpones the delete until the
    // last scope ends. Every message and every export entry holds its window.
    class KeepAlive {
    public:
        explicit KeepAlive(CWnd* pWnd);
        ~KeepAlive();
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;

    private:
        CWnd* m_pWnd;
    };
    static void DeleteWhenIdle(CWnd* pWnd);

    // Wrappers
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetWindow(UINT nCmd) const;
    BOOL IsWindow() const;
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint = TRUE);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void SetWindowText(LPCWSTR pszText);
    CString GetWindowText() const;
    void SetDlgItemText(int nID, LPCWSTR pszText);
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);
    HFONT GetFont() const;
    int MessageBox(LPCWSTR pszText, LPCWSTR pszCaption, UINT nType);

protected:
    // Every message of a bound window comes here first. The default asks OnWndMsg (the message
    // table) and passes the rest to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Overridden by each class with a message table; TRUE when handled.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window's original procedure for a message.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled now.
    LRESULT Default();
    // After the last message of the window; the object is unbound by then.
    virtual void PostNcDestroy() {}

    static LRESULT CALLBACK StdWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Bind(HWND hWnd);
    void Unbind();

private:
    friend class CDialog;
    friend struct fw::TableAccess;
    explicit CWnd(HWND hSpecial);
    static LRESULT Dispatch(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_pfnSuper = nullptr;
    int m_nKeepAlive = 0;
    bool m_bDeletePending = false;
};
