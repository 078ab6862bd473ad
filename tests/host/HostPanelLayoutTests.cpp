// The panels as a user sees them at the window sizes hosts use, in English and in German: every
// visible control inside its panel, none on top of another, captions and the longest counter and
// time texts not cut, and the strip reaching the panel's right edge with the seek slider stretched.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "UserHostFixture.h"
#include "PanelWindows.h"
#include "ScopedDC.h"
#include "ScopedSelectObject.h"
#include "resources/ResourceIds.h"

namespace {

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

// What a user would find wrong with the panel: a control cut by its edge or lying on another, a
// text that does not fit its control, the strip not reaching the right edge.
std::vector<std::string> PanelFaults(HWND hPanel) {
    std::vector<std::string> faults;
    RECT rcClient = {};
    GetClientRect(hPanel, &rcClient);
    std::vector<Control> controls = VisibleControls(hPanel);
    if (controls.empty()) return {"an empty panel"};
    int nRightmost = 0;
    for (const Control& c : controls) {
        const std::string id = std::to_string(c.nID);
        RECT rcInside = {};
        IntersectRect(&rcInside, &c.rc, &rcClient);
        if (!EqualRect(&rcInside, &c.rc)) faults.push_back(id + " cut by the panel's edge");
        for (const Control& other : controls) {
            RECT rcBoth = {};
            if (other.hWnd != c.hWnd && IntersectRect(&rcBoth, &c.rc, &other.rc))
                faults.push_back(id + " on " + std::to_string(other.nID));
        }
        wchar_t szText[128] = L"";
        GetWindowTextW(c.hWnd, szText, 128);
        int nRoom = c.rc.right - c.rc.left - (IsButton(c.hWnd) ? kButtonMargin : 0);
        if (TextWidth(c.hWnd, szText) > nRoom)
            faults.push_back(id + " \"" + std::string(szText, szText + lstrlenW(szText)) + "\" is cut");
        nRightmost = std::max(nRightmost, static_cast<int>(c.rc.right));
    }
    if (nRightmost < rcClient.right - kRightMargin) faults.push_back("the strip does not reach the right edge");
    return faults;
}

void CheckPanel(HWND hPanel) { EXPECT_EQ(PanelFaults(hPanel), std::vector<std::string>{}); }

// The smallest preview window, in dialog units: the video panel's play buttons beside its volume
// button, and the file name, a picture and the panel one above the other.
const SIZE kSmallestDlu = {216, 64};

// The visible children of the preview window (the file name, the close button, the engine's
// window, the panel) inside it and each clear of the others.
std::vector<std::string> PreviewFaults(HWND hPreview) {
    std::vector<std::string> faults;
    RECT rcClient = {};
    GetClientRect(hPreview, &rcClient);
    std::vector<Control> controls = VisibleControls(hPreview);
    for (const Control& c : controls) {
        RECT rcInside = {};
        IntersectRect(&rcInside, &c.rc, &rcClient);
        if (!EqualRect(&rcInside, &c.rc)) faults.push_back(std::to_string(c.nID) + " cut by the window's edge");
        for (const Control& other : controls) {
            RECT rcBoth = {};
            if (other.hWnd != c.hWnd && IntersectRect(&rcBoth, &c.rc, &other.rc))
                faults.push_back(std::to_string(c.nID) + " on " + std::to_string(other.nID));
        }
    }
    return faults;
}

// Which of the controls that give way to others the panels show, hidden panel or not: the photo
// panel's counter, zoom and crop, the video panel's counter, fit, snapshot and time text.
std::string ShownOptional(HWND photo, HWND video) {
    auto shown = [](HWND hPanel, int nID) {
        return (GetWindowLongW(GetDlgItem(hPanel, nID), GWL_STYLE) & WS_VISIBLE) ? '1' : '0';
    };
    std::string text;
    for (int nID : {IDC_COUNTER, IDC_ZOOM, IDC_CROP}) text += shown(photo, nID);
    text += ' ';
    for (int nID : {IDC_COUNTER, IDC_FIT, IDC_SNAPSHOT, IDC_TIME}) text += shown(video, nID);
    return text;
}

void PanelLayout::CheckEveryPanelAtEverySize(const wchar_t* pszPreviousCaption) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    HWND photo = FindPanel(h, kPhotoPanelText), video = FindPanel(h, kVideoPanelText),
         crop = FindPanel(h, kCropPanelText);
    ASSERT_TRUE(photo && video && crop);
    EXPECT_EQ(ItemText(photo, IDC_PREVIOUS), pszPreviousCaption) << "not the resources of the language";
    std::wstring jpg = MediaFile(L"Holiday.jpg"), avi = MediaFile(L"clip.avi");
    RECT rcSmallest = {0, 0, kSmallestDlu.cx, kSmallestDlu.cy};
    MapDialogRect(h, &rcSmallest);
    struct Size {
        const char* name;
        int cx, cy;
        bool bVideo;        // the video panel holds at this size too
        const char* shown;  // ShownOptional's answer
    };
    const Size sizes[] = {
        {"1280 x 800", 1280, 800, true, "111 1111"},
        {"640 x 480", 640, 480, true, "111 1111"},
        {"560 x 400", 560, 400, true, "111 0111"},
        {"480 x 320", 480, 320, true, "111 0001"},
        {"420 x 260", 420, 260, true, "011 0001"},
        {"one over the smallest", rcSmallest.right + 1, rcSmallest.bottom + 1, true, "011 0001"},
        {"the smallest", rcSmallest.right, rcSmallest.bottom, true, "000 0001"},
        {"300 x 200, photos", 300, 200, false, "000 0001"},
    };
    std::vector<const Size*> down, up;
    for (const Size& size : sizes) down.push_back(&size);
    up.assign(down.rbegin(), down.rend());
    for (const std::vector<const Size*>* pass : {&down, &up}) {
        for (const Size* size : *pass) {
            SCOPED_TRACE(std::string(size->name) + (pass == &down ? ", shrinking" : ", growing"));
            SetWindowPos(h, nullptr, 0, 0, size->cx, size->cy, SWP_NOZORDER | SWP_NOACTIVATE);
            // Each panel as its media shows it: a playing video, a photo, a crop selection.
            ASSERT_EQ(api.LoadFile(h, avi.c_str(), 0), 1);
            FillLongestTexts(video);
            if (size->bVideo) {
                CheckPanel(video);
                EXPECT_EQ(PreviewFaults(h), std::vector<std::string>{});
            }
            ASSERT_EQ(api.LoadFile(h, jpg.c_str(), 0), 1);
            FillLongestTexts(photo);
            CheckPanel(photo);
            EXPECT_EQ(PreviewFaults(h), std::vector<std::string>{});
            EXPECT_EQ(ShownOptional(photo, video), size->shown);
            ClickButton(photo, IDC_CROP);
            ASSERT_TRUE(IsWindowVisible(crop));
            CheckPanel(crop);
            ClickButton(crop, IDC_CROP_CANCEL);
        }
    }
    // The seek slider takes the width the strip gains.
    SetWindowPos(h, nullptr, 0, 0, 1280, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT rcSlider = RectInParent(GetDlgItem(video, IDC_SEEK)), rcTime = RectInParent(GetDlgItem(video, IDC_TIME));
    EXPECT_GE(rcSlider.right, rcTime.left - kRightMargin);
    EXPECT_GT(rcSlider.right - rcSlider.left, 1280 / 2);
}

}  // namespace

TEST_F(PanelLayout, EnglishPanelsHoldAtEverySizeFromTheSmallestUp) { CheckEveryPanelAtEverySize(L"Prev"); }

TEST_F(PanelLayout, GermanPanelsHoldAtEverySizeFromTheSmallestUp) {
    UseGermanResources();
    CheckEveryPanelAtEverySize(
        L"Zur\x00fc"
        L"ck");
}

namespace {
// The working engine, which scales the photo to its window.
class PhotoLayout : public UserHostFixture {};
}  // namespace

// A photo shown as its load chose (fitted when larger than the drawing area, else at actual size)
// is chosen again whenever the window's size changes; once zoomed it keeps its scale.
TEST_F(PhotoLayout, PhotoAtTheScaleItsLoadChoseIsFittedAgainOnEveryResize) {
    ASSERT_NE(OpenPreview(), nullptr);
    ASSERT_EQ(api.LoadFile(preview, WritePhoto(L"photo.bmp", 320, 240).c_str(), 0), 1);
    auto fitted = [&] {
        SIZE area = DrawingArea(preview);
        return std::min(100, std::min(int(area.cx * 100 / 320), int(area.cy * 100 / 240)));
    };
    const SIZE sizes[] = {{640, 480}, {300, 200}, {420, 260}, {640, 480}, {300, 200}};
    for (const SIZE& size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        SetWindowPos(preview, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        Pump(100);
        EXPECT_NEAR(api.GetSizePercent(preview), fitted(), 1);
    }
    api.Zoom(preview, 150);
    const int nZoomed = api.GetSizePercent(preview);
    SetWindowPos(preview, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(100);
    EXPECT_EQ(api.GetSizePercent(preview), nZoomed) << "a zoomed photo keeps its scale";
    api.DestroyWnd(preview);
}
