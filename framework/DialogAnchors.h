// Keeps a dialog's controls at their distance to the edges that the template's anchoring table
// names, as the dialog is resized.
#pragma once
#include <windows.h>

#include <vector>

class DialogAnchors {
public:
    // Reads the table for the template from the resource module and records where every listed
    // control stands now. Without a table nothing is recorded and Apply does nothing.
    void Load(HINSTANCE hResource, UINT nIDTemplate, HWND hDlg);
    void Apply(HWND hDlg) const;
    bool IsEmpty() const { return m_entries.empty(); }

private:
    struct Entry {
        HWND hControl;
        WORD wFlags;
        RECT rcStart;  // client coordinates when loaded
    };
    std::vector<Entry> m_entries;
    SIZE m_sizeStart = {};
};
