#include "SampleTour.h"

#include <windows.h>

#include "DemoPictures.h"
#include "QVPreview.h"
#include "QVPreviewControls.h"

namespace {

struct Search {
    int nControlId;
    HWND hHolder;
};

BOOL CALLBACK FindInChildren(HWND hChild, LPARAM lParam) {
    auto* pSearch = reinterpret_cast<Search*>(lParam);
    if (GetDlgCtrlID(hChild) != pSearch->nControlId || !IsWindowVisible(hChild)) return TRUE;
    pSearch->hHolder = GetParent(hChild);
    return FALSE;
}

BOOL CALLBACK FindInTopLevel(HWND hWnd, LPARAM lParam) {
    if (IsWindowVisible(hWnd)) EnumChildWindows(hWnd, &FindInChildren, lParam);
    return reinterpret_cast<Search*>(lParam)->hHolder == nullptr;
}

// The visible window of the viewer's thread (a panel inside it, or a popup or bar of its own)
// that shows a control with this ID; null when none does.
HWND HolderOf(int nControlId) {
    Search search = {nControlId, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &FindInTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.hHolder;
}

// Clicks the button as the mouse would; false when no visible window shows it enabled.
bool Click(int nControlId) {
    HWND hHolder = HolderOf(nControlId);
    HWND hButton = hHolder ? GetDlgItem(hHolder, nControlId) : nullptr;
    if (!hButton || !IsWindowEnabled(hButton)) return false;
    SendMessageW(hButton, BM_CLICK, 0, 0);
    return true;
}

// A key on the slider, which moves its thumb and tells its window as it does for a user.
void PressKey(int nSliderId, UINT vk) {
    HWND hHolder = HolderOf(nSliderId);
    if (!hHolder) return;
    HWND hSlider = GetDlgItem(hHolder, nSliderId);
    SendMessageW(hSlider, WM_KEYDOWN, vk, 0);
    SendMessageW(hSlider, WM_KEYUP, vk, 0);
}

// Gives the button the keyboard's focus with its cue shown, as Tab and Shift+Tab leave it; false
// when no visible window shows it.
bool FocusButton(int nControlId) {
    HWND hHolder = HolderOf(nControlId);
    HWND hButton = hHolder ? GetDlgItem(hHolder, nControlId) : nullptr;
    if (!hButton) return false;
    SendMessageW(GetAncestor(hButton, GA_ROOT), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(hButton);
    return true;
}

// The window under the middle of the picture area: the engine's drawing window.
HWND PictureWindow(HWND hPreview, POINT* pCentre) {
    RECT rc;
    GetClientRect(hPreview, &rc);
    POINT pt = {rc.right / 2, rc.bottom / 2};
    HWND hWnd = hPreview;
    for (;;) {
        HWND hChild = ChildWindowFromPointEx(hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!hChild || hChild == hWnd) break;
        MapWindowPoints(hWnd, hChild, &pt, 1);
        hWnd = hChild;
    }
    *pCentre = pt;
    return hWnd;
}

// A drag across the middle of the picture, as the crop selection takes it.
void DragAcrossPicture(HWND hPreview) {
    POINT c;
    HWND hPicture = PictureWindow(hPreview, &c);
    SendMessageW(hPicture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x - 220, c.y - 140));
    SendMessageW(hPicture, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.x + 60, c.y + 40));
    SendMessageW(hPicture, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.x + 180, c.y + 120));
    SendMessageW(hPicture, WM_LBUTTONUP, 0, MAKELPARAM(c.x + 180, c.y + 120));
}

void DoubleClickPicture(HWND hPreview) {
    POINT c;
    HWND hPicture = PictureWindow(hPreview, &c);
    SendMessageW(hPicture, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(c.x, c.y));
}

// The pointer crossing the full-screen picture, which the engine reports to the preview window.
void MovePointerOverPicture() {
    POINT pt = {GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 3};
    HWND hPicture = WindowFromPoint(pt);
    ScreenToClient(hPicture, &pt);
    for (int nStep = 0; nStep < 2; ++nStep)
        SendMessageW(hPicture, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x + 10 * nStep, pt.y + 10 * nStep));
}

// Names the windows of the list that no visible window shows.
struct Expected {
    int nControlId;
    const wchar_t* pszWindow;
};

std::wstring Missing(std::initializer_list<Expected> expected) {
    std::wstring missing;
    for (const Expected& e : expected) {
        if (HolderOf(e.nControlId)) continue;
        if (!missing.empty()) missing += L", ";
        missing += e.pszWindow;
    }
    return missing;
}

const Expected kPhotoPanel = {IDC_CROP, L"the photo panel"};
const Expected kVideoPanel = {IDC_PLAYPAUSE, L"the video panel"};
const Expected kZoomPopup = {IDC_ZOOM_SLIDER, L"the zoom popup"};
const Expected kVolumePopup = {IDC_VOLUME_SLIDER, L"the volume popup"};
const Expected kCropPanel = {IDC_CROP_APPLY, L"the crop panel"};
const Expected kFullScreenBar = {IDC_FS_EXIT, L"the full-screen bar"};

}  // namespace

std::vector<ScreenshotTour::State> SampleTour(DemoViewer& viewer, const std::wstring& folder) {
    auto png = [&folder](const wchar_t* pszName) { return folder + L"\\" + pszName + L".png"; };
    HWND hPreview = viewer.Preview();
    return {
        {png(L"01-photo-panel"), [&viewer] { viewer.ShowFileNamed(kSampleLarge); }, 1200,
         [] { return Missing({kPhotoPanel}); }},
        {png(L"01b-photo-panel-focused-button"), [] { FocusButton(IDC_NEXT); }, 600,
         [] {
             HWND hHolder = HolderOf(IDC_NEXT);
             return hHolder && GetFocus() == GetDlgItem(hHolder, IDC_NEXT) ? L"" : L"the next button with the focus";
         }},
        {png(L"02-video-panel"), [&viewer] { viewer.ShowFileNamed(kSampleVideo); }, 2500,
         [] { return Missing({kVideoPanel}); }},
        {png(L"03-zoom-popup"),
         [&viewer] {
             viewer.ShowFileNamed(kSamplePortrait);
             Click(IDC_ZOOM);
             PressKey(IDC_ZOOM_SLIDER, VK_END);
         },
         1000,
         [] {
             return Missing({kPhotoPanel, kZoomPopup});
         }},
        {png(L"03b-zoom-popup-300"), [] { PressKey(IDC_ZOOM_SLIDER, VK_HOME); }, 1000,
         [] {
             return Missing({kPhotoPanel, kZoomPopup});
         }},
        {png(L"04-volume-popup"),
         [&viewer] {
             viewer.ShowFileNamed(kSampleVideo);
             Click(IDC_VOLUME);
             PressKey(IDC_VOLUME_SLIDER, VK_NEXT);
         },
         1500,
         [] {
             return Missing({kVideoPanel, kVolumePopup});
         }},
        {png(L"04b-volume-popup-muted"), [] { Click(IDC_MUTE); }, 1000,
         [] {
             return Missing({kVideoPanel, kVolumePopup});
         }},
        {png(L"05-crop-selection"),
         [&viewer, hPreview] {
             viewer.ShowFileNamed(kSampleLarge);
             if (Click(IDC_CROP)) DragAcrossPicture(hPreview);
         },
         1000, [] { return Missing({kCropPanel}); }},
        {png(L"06-full-screen-bar"),
         [&viewer, hPreview] {
             Click(IDC_CROP_CANCEL);
             viewer.ShowFileNamed(kSampleVideo);
             DoubleClickPicture(hPreview);
         },
         1500,
         [hPreview] {
             return GetStatus(hPreview) == PV_STATUS_FULLSCREEN ? Missing({kFullScreenBar}) : L"full screen";
         },
         true},
        {png(L"06b-full-screen-bar-hidden"), [] {}, 2600,
         [] { return HolderOf(kFullScreenBar.nControlId) ? L"the bar hidden after two idle seconds" : L""; }, true},
        {png(L"06c-full-screen-bar-revealed"), [] { MovePointerOverPicture(); }, 600,
         [] { return Missing({kFullScreenBar}); }, true},
        {png(L"06d-full-screen-next-file"),
         [] {
             // The pointer rests on the bar's button and then moves on: the bar stays in view.
             if (Click(IDC_FS_NEXT)) MovePointerOverPicture();
         },
         800, [] { return Missing({kFullScreenBar}); }, true},
        {png(L"06e-full-screen-left"), [] { Click(IDC_FS_EXIT); }, 1200,
         [hPreview] {
             return GetStatus(hPreview) != PV_STATUS_FULLSCREEN && !HolderOf(kFullScreenBar.nControlId)
                        ? L""
                        : L"the window out of full screen";
         }},
        {png(L"07-phone-photo-upright"), [&viewer] { viewer.ShowFileNamed(kSamplePhone); }, 1000,
         [] { return Missing({kPhotoPanel}); }},
        {png(L"08-mp4-playing"), [&viewer] { viewer.ShowFileNamed(kSampleMp4); }, 2500,
         [hPreview] { return GetStatus(hPreview) == PV_STATUS_PLAYING ? Missing({kVideoPanel}) : L"the MP4 playing"; },
         false,
         [&viewer] {
             return viewer.HasFileNamed(kSampleMp4)
                        ? L""
                        : L"no MP4 among the samples (tools/run-demo.sh adds River.mp4 where the machine has ffmpeg)";
         }},
    };
}
