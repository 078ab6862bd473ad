// A control panel's row of controls at the panel's width: controls on the left that stay where
// the template puts them, and a row on the right that keeps to the right edge. When the row would
// reach the left-hand controls, groups of it are hidden, the least important first, and the
// controls still shown close up toward the right edge; they come back when there is room again.
// Runs after the template's anchoring, on every resize.
#pragma once
#include <windows.h>

#include <vector>

class StripLayout {
public:
    // left: the controls that stay; row: the right-hand controls, left to right; hideFirst: groups
    // of the row, the first to be hidden first.
    StripLayout(std::vector<int> left, std::vector<int> row, std::vector<std::vector<int>> hideFirst);

    void Apply(HWND hPanel) const;
    // A control's rectangle in the panel's client coordinates; empty when there is no such control.
    static RECT ControlRect(HWND hPanel, int nID);

private:
    size_t HiddenGroups(HWND hPanel) const;
    bool IsHidden(int nID, size_t nHiddenGroups) const;
    // The left edge of the row packed toward the right edge with that many groups hidden.
    int PackedLeft(HWND hPanel, size_t nHiddenGroups, bool bPlace) const;

    std::vector<int> m_left;
    std::vector<int> m_row;
    std::vector<std::vector<int>> m_hideFirst;
};
