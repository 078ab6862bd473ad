/*
 * Decides how many groups of the row to hide, then packs and shows the rest. PackedLeft serves
 * both steps: HiddenGroups calls it only to measure, Apply to place.
 */
#include "panels/StripLayout.h"

#include <algorithm>

namespace {

// The template's space between neighbouring controls of the row.
int Spacing(HWND hPanel) {
    // MapDialogRect turns these 2 horizontal dialog units into pixels for the panel's font.
    RECT rc = {0, 0, 2, 0};
    ::MapDialogRect(hPanel, &rc);
    return rc.right;
}

}  // namespace

RECT StripLayout::ControlRect(HWND hPanel, int nID) {
    RECT rc = {};
    HWND hControl = ::GetDlgItem(hPanel, nID);
    if (!hControl) return rc;
    ::GetWindowRect(hControl, &rc);
    ::MapWindowPoints(nullptr, hPanel, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

StripLayout::StripLayout(std::vector<int> left, std::vector<int> row, std::vector<std::vector<int>> hideFirst)
    : m_left(std::move(left)), m_row(std::move(row)), m_hideFirst(std::move(hideFirst)) {}

bool StripLayout::IsHidden(int nID, size_t nHiddenGroups) const {
    for (size_t i = 0; i < nHiddenGroups && i < m_hideFirst.size(); ++i)
        if (std::find(m_hideFirst[i].begin(), m_hideFirst[i].end(), nID) != m_hideFirst[i].end()) return true;
    return false;
}

// Walks from right to left with x as the next control's right edge: at x 300, a control 40 wide
// goes to 260.
int StripLayout::PackedLeft(HWND hPanel, size_t nHiddenGroups, bool bPlace) const {
    RECT rcClient;
    ::GetClientRect(hPanel, &rcClient);
    // The anchoring keeps the row's last control at the template's distance from the right edge.
    int x = m_row.empty() ? rcClient.right : ControlRect(hPanel, m_row.back()).right;
    for (auto it = m_row.rbegin(); it != m_row.rend(); ++it) {
        // A hidden control is neither moved nor counted, so the row's last one still marks the
        // right edge for the next call.
        if (IsHidden(*it, nHiddenGroups)) continue;
        RECT rc = ControlRect(hPanel, *it);
        const int cx = rc.right - rc.left;
        if (bPlace)
            ::SetWindowPos(::GetDlgItem(hPanel, *it), nullptr, x - cx, rc.top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        x -= cx + Spacing(hPanel);
    }
    // The loop also took off a spacing after the leftmost shown control; this puts it back.
    return x + Spacing(hPanel);
}

size_t StripLayout::HiddenGroups(HWND hPanel) const {
    int nLeftEnd = 0;
    // A missing control has an empty rectangle, whose right of 0 changes nothing here.
    for (int nID : m_left) nLeftEnd = std::max(nLeftEnd, int(ControlRect(hPanel, nID).right));
    const int nLimit = nLeftEnd + Spacing(hPanel);
    size_t nHidden = 0;
    while (nHidden < m_hideFirst.size() && PackedLeft(hPanel, nHidden, false) < nLimit) ++nHidden;
    return nHidden;
}

void StripLayout::Apply(HWND hPanel) const {
    const size_t nHidden = HiddenGroups(hPanel);
    // Controls are placed before they are shown, so a returning one appears in its new place.
    PackedLeft(hPanel, nHidden, true);
    for (int nID : m_row)
        if (HWND hControl = ::GetDlgItem(hPanel, nID))
            ::ShowWindow(hControl, IsHidden(nID, nHidden) ? SW_HIDE : SW_SHOWNA);
}
