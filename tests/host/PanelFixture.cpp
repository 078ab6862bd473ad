#include "PanelFixture.h"

#include <windows.h>

#include <commctrl.h>

#include <ostream>

#include "HostStaging.h"

namespace {
// The tooltip that has a tool for the control; the panel's tooltip is owned by the panel's
// top-level ancestor, so it is found by its tool.
struct TipSearch {
    TOOLINFOW tool;
    bool bFound;
};

BOOL CALLBACK FindTip(HWND hWnd, LPARAM lParam) {
    auto* search = reinterpret_cast<TipSearch*>(lParam);
    wchar_t szClass[32] = L"";
    GetClassNameW(hWnd, szClass, 32);
    if (lstrcmpiW(szClass, TOOLTIPS_CLASSW) != 0) return TRUE;
    search->bFound = SendMessageW(hWnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&search->tool)) != 0;
    return !search->bFound;
}
}  // namespace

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
    photo = FindPanel(h, kPhotoPanelText);
    video = FindPanel(h, kVideoPanelText);
    crop = FindPanel(h, kCropPanelText);
    EXPECT_NE(photo, nullptr);
    EXPECT_NE(video, nullptr);
    EXPECT_NE(crop, nullptr);
    skin.reset(new SkinDoubleClient);
    EXPECT_TRUE(skin->IsLoaded()) << "the skin double was not loaded by the preview window";
    return h;
}

RECT PanelFixture::ExpectedPanelRect(HWND hPreview) const {
    RECT rcArea = RectInParent(GetDlgItem(hPreview, 1025));
    RECT rcWindow = {};
    GetWindowRect(hPreview, &rcWindow);
    return RECT{rcArea.left, rcArea.top, rcArea.left + rcWindow.right - rcWindow.left, rcArea.bottom};
}

std::wstring PanelFixture::TipText(HWND hPanel, int nID) const {
    wchar_t szText[256] = L"";
    TipSearch search = {};
    search.tool.cbSize = sizeof search.tool;
    search.tool.hwnd = hPanel;
    search.tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(hPanel, nID));
    search.tool.lpszText = szText;
    EnumThreadWindows(GetCurrentThreadId(), &FindTip, reinterpret_cast<LPARAM>(&search));
    return search.bFound ? szText : L"<no tool>";
}

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

std::ostream& operator<<(std::ostream& os, const RECT& rc) {
    return os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}
