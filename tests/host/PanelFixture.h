// A host whose preview window has its skin double beside the library: the panels are found by
// their window texts and clicked like a user clicks them; the skin double records every button
// picture they ask for.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "PanelWindows.h"
#include "testdoubles/skin/SkinDouble.h"

class PanelFixture : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A 640 x 480 preview window with the host's callback; finds its three panels.
    HWND OpenPreview();
    bool Shown(HWND hPanel) const { return IsWindowVisible(hPanel) != FALSE; }
    std::vector<std::wstring> Pictures() const { return skin->ButtonLog(); }
    // The panel geometry: at control 1025, as wide as the preview window.
    RECT ExpectedPanelRect(HWND hPreview) const;
    // What the panel's own tooltip shows for one of its controls.
    std::wstring TipText(HWND hPanel, int nID) const;

    std::unique_ptr<SkinDoubleClient> skin;
};

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& os, const RECT& rc);
