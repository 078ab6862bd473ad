/*
 * Stages the skin double before the base set-up runs, then opens a preview and attaches a client
 * to the double which that preview loaded. Pictures() reads through this client, so it needs an
 * OpenPreview that returned a window.
 */
#include "PanelFixture.h"

#include <windows.h>

#include <ostream>

#include "HostStaging.h"

void PanelFixture::SetUp() {
    ASSERT_TRUE(StageParts(stage, kStageSkin)) << "the skin double is not built";
    HostFixture::SetUp();
}

void PanelFixture::TearDown() {
    HostFixture::TearDown();
    skin.reset();
}

HWND PanelFixture::OpenPreview() {
    HWND h = CreatePreview();
    if (!h) return nullptr;
    Listen(h);
    FindPanels(h);
    skin.reset(new SkinDoubleClient);
    EXPECT_TRUE(skin->IsLoaded()) << "the skin double was not loaded by the preview window";
    return h;
}

RECT PanelFixture::ExpectedPanelRect(HWND hPreview) const {
    RECT rcArea = RectInParent(GetDlgItem(hPreview, 1025));
    RECT rcWindow = {};
    GetWindowRect(hPreview, &rcWindow);
    // The width is the whole window's, not the area's: with the area at left 10 in a 640 wide
    // window, right is 650.
    return RECT{rcArea.left, rcArea.top, rcArea.left + rcWindow.right - rcWindow.left, rcArea.bottom};
}

std::wstring PanelFixture::TipText(HWND hPanel, int nID) const { return ToolText(hPanel, nID); }

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

std::ostream& operator<<(std::ostream& os, const RECT& rc) {
    return os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}
