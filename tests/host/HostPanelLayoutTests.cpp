// The panels as a user sees them at the window sizes hosts use, in English and in German: every
// visible control inside its panel, none on top of another, captions and the longest counter and
// time texts not cut, and the strip reaching the panel's right edge with the seek slider stretched.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "PanelWindows.h"
#include "ScopedDC.h"
#include "ScopedSelectObject.h"

namespace {

// The controls a host's user reads or clicks.
enum {
    IDC_PREVIOUS = 1005,
    IDC_CROP = 1009,
    IDC_COUNTER = 1013,
    IDC_SEEK = 1019,
    IDC_TIME = 1023,
    IDC_CROP_CANCEL = 1032
};

// Room that a push button's frame and focus rectangle take from its caption.
const int kButtonMargin = 8;
// The strip's last control ends this close to the panel's right edge.
const int kRightMargin = 12;

struct Control {
    int nID;
    HWND hWnd;
    RECT rc;  // in the panel's client coordinates
};

std::vector<Control> VisibleControls(HWND hPanel) {
    std::vector<Control> controls;
    for (HWND h = GetWindow(hPanel, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h)) continue;
        RECT rc = {};
        GetWindowRect(h, &rc);
        MapWindowPoints(nullptr, hPanel, reinterpret_cast<LPPOINT>(&rc), 2);
        controls.push_back({GetDlgCtrlID(h), h, rc});
    }
    return controls;
}

// Width of the text in the control's own font.
int TextWidth(HWND hControl, const std::wstring& text) {
    ScopedDC dc(hControl);
    ScopedSelectObject font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageW(hControl, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

bool IsButton(HWND hWnd) {
    wchar_t szClass[32] = L"";
    GetClassNameW(hWnd, szClass, 32);
    return lstrcmpiW(szClass, L"Button") == 0;
}

class PanelLayout : public HostFixture {
protected:
    // The library loaded again with the German resource library in place of the English one.
    void UseGermanResources() {
        library.Reset();
        ASSERT_TRUE(stage.CopyFromBin(L"..\\de-DE\\QVPreview.crl"));
        library.Reset(LoadLibraryExW(stage.PathOf(L"QVPreview.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        ASSERT_NE(library.Get(), nullptr);
        ASSERT_TRUE(api.Resolve(library.Get()));
    }

    void CheckEveryPanelAtEverySize(const wchar_t* pszPreviousCaption);
};

// The longest texts the labels are to show in full: four-digit counters, a video of 100 hours.
void FillLongestTexts(HWND hPanel) {
    SetDlgItemTextW(hPanel, IDC_COUNTER, L"1000/1000");
    if (GetDlgItem(hPanel, IDC_TIME)) SetDlgItemTextW(hPanel, IDC_TIME, L"100:00:00 / 100:00:00");
}

void CheckPanel(HWND hPanel) {
    RECT rcClient = {};
    GetClientRect(hPanel, &rcClient);
    std::vector<Control> controls = VisibleControls(hPanel);
    ASSERT_FALSE(controls.empty()) << "an empty panel";
    int nRightmost = 0;
    for (const Control& c : controls) {
        SCOPED_TRACE(c.nID);
        RECT rcInside = {};
        IntersectRect(&rcInside, &c.rc, &rcClient);
        EXPECT_TRUE(EqualRect(&rcInside, &c.rc)) << "cut by the panel's edge";
        for (const Control& other : controls) {
            RECT rcBoth = {};
            if (other.hWnd == c.hWnd) continue;
            EXPECT_FALSE(IntersectRect(&rcBoth, &c.rc, &other.rc)) << "on " << other.nID;
        }
        wchar_t szText[128] = L"";
        GetWindowTextW(c.hWnd, szText, 128);
        int nRoom = c.rc.right - c.rc.left - (IsButton(c.hWnd) ? kButtonMargin : 0);
        EXPECT_LE(TextWidth(c.hWnd, szText), nRoom)
            << "\"" << std::string(szText, szText + lstrlenW(szText)) << "\" is cut";
        nRightmost = std::max(nRightmost, static_cast<int>(c.rc.right));
    }
    EXPECT_GE(nRightmost, rcClient.right - kRightMargin) << "the strip does not reach the right edge";
}

void PanelLayout::CheckEveryPanelAtEverySize(const wchar_t* pszPreviousCaption) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    HWND photo = FindPanel(h, kPhotoPanelText), video = FindPanel(h, kVideoPanelText),
         crop = FindPanel(h, kCropPanelText);
    ASSERT_TRUE(photo && video && crop);
    EXPECT_EQ(ItemText(photo, IDC_PREVIOUS), pszPreviousCaption) << "not the resources of the language";
    std::wstring jpg = MediaFile(L"Holiday.jpg"), avi = MediaFile(L"clip.avi");
    const SIZE sizes[] = {{640, 480}, {1280, 800}};
    for (const SIZE& size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        SetWindowPos(h, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        // Each panel as its media shows it: a playing video, a photo, a crop selection.
        ASSERT_EQ(api.LoadFile(h, avi.c_str(), 0), 1);
        FillLongestTexts(video);
        CheckPanel(video);
        ASSERT_EQ(api.LoadFile(h, jpg.c_str(), 0), 1);
        FillLongestTexts(photo);
        CheckPanel(photo);
        ClickButton(photo, IDC_CROP);
        ASSERT_TRUE(IsWindowVisible(crop));
        CheckPanel(crop);
        ClickButton(crop, IDC_CROP_CANCEL);
    }
    // The seek slider takes the width the strip gains.
    RECT rcSlider = RectInParent(GetDlgItem(video, IDC_SEEK)), rcTime = RectInParent(GetDlgItem(video, IDC_TIME));
    EXPECT_GE(rcSlider.right, rcTime.left - kRightMargin);
    EXPECT_GT(rcSlider.right - rcSlider.left, 1280 / 2);
}

}  // namespace

TEST_F(PanelLayout, EnglishPanelsFitAt640x480And1280x800) { CheckEveryPanelAtEverySize(L"Prev"); }

TEST_F(PanelLayout, GermanPanelsFitAt640x480And1280x800) {
    UseGermanResources();
    CheckEveryPanelAtEverySize(
        L"Zur\x00fc"
        L"ck");
}
