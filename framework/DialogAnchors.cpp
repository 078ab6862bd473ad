#include "DialogAnchors.h"

#include "AnchorFlags.h"

void DialogAnchors::Load(HINSTANCE hResource, UINT nIDTemplate, HWND hDlg) {
    m_entries.clear();
    HRSRC hRes = ::FindResourceW(hResource, MAKEINTRESOURCEW(nIDTemplate), RT_QV_ANCHORS);
    if (!hRes) return;
    HGLOBAL hData = ::LoadResource(hResource, hRes);
    const WORD* words = hData ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
    if (!words) return;
    DWORD nPairs = ::SizeofResource(hResource, hRes) / (2 * sizeof(WORD));

    RECT rcClient;
    ::GetClientRect(hDlg, &rcClient);
    m_sizeStart = {rcClient.right, rcClient.bottom};
    for (DWORD i = 0; i < nPairs; ++i) {
        HWND hControl = ::GetDlgItem(hDlg, words[2 * i]);
        if (!hControl) continue;
        Entry e = {hControl, words[2 * i + 1], {}};
        ::GetWindowRect(hControl, &e.rcStart);
        ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<LPPOINT>(&e.rcStart), 2);
        m_entries.push_back(e);
    }
}

void DialogAnchors::Apply(HWND hDlg) const {
    if (m_entries.empty()) return;
    RECT rcClient;
    ::GetClientRect(hDlg, &rcClient);
    int dx = rcClient.right - m_sizeStart.cx;
    int dy = rcClient.bottom - m_sizeStart.cy;
    for (const Entry& e : m_entries) {
        RECT rc = e.rcStart;
        if (e.wFlags & ANCHOR_RIGHT) {
            rc.right += dx;
            if (!(e.wFlags & ANCHOR_LEFT)) rc.left += dx;
        }
        if (e.wFlags & ANCHOR_BOTTOM) {
            rc.bottom += dy;
            if (!(e.wFlags & ANCHOR_TOP)) rc.top += dy;
        }
        if (rc.right < rc.left) rc.right = rc.left;
        if (rc.bottom < rc.top) rc.bottom = rc.top;
        ::SetWindowPos(e.hControl, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
