// A host that destroys the preview window from inside the callback a panel button raised, or
// while a modal loop that a button opened is running: the click ends without touching the
// window or the panel again, and nothing of the window is left.
#include <gtest/gtest.h>

#include <functional>

#include "DialogAnswerer.h"
#include "PanelFixture.h"

namespace {
enum Before { kPhoto, kVideo, kThumbnail, kSelecting, kUnsavedCrop };
}  // namespace

TEST_F(PanelFixture, HostDestroysThePreviewFromInsideEveryButtonsCallback) {
    struct Case {
        const char* name;
        Before before;
        HWND* pPanel;
        int nButton;
        int nDestroyOn;  // the event in whose callback the host destroys; 0: in the modal dialog
        int nAnswer;     // the answer to the modal dialog after the host destroyed the window
        bool bSaveAs;    // Yes to the crop question: the file dialog is answered with a name
    };
    const Case cases[] = {
        {"photo next", kPhoto, &photo, 1008, PV_EVENT_NEXT, 0, false},
        {"photo previous", kPhoto, &photo, 1005, PV_EVENT_PREVIOUS, 0, false},
        {"video next", kVideo, &video, 1008, PV_EVENT_NEXT, 0, false},
        {"video previous", kVideo, &video, 1005, PV_EVENT_PREVIOUS, 0, false},
        {"thumbnail play reloads", kThumbnail, &video, 1006, PV_EVENT_FILELOADED, 0, false},
        {"crop apply reloads", kSelecting, &crop, 1031, PV_EVENT_FILELOADED, 0, false},
        {"crop cancel reloads", kSelecting, &crop, 1032, PV_EVENT_FILELOADED, 0, false},
        {"next after the crop question", kUnsavedCrop, &photo, 1008, PV_EVENT_NEXT, IDNO, false},
        {"reload after the crop question", kUnsavedCrop, &photo, 1008, PV_EVENT_FILELOADED, IDNO, false},
        {"during the crop question", kUnsavedCrop, &photo, 1008, 0, IDNO, false},
        {"during the frames dialog", kVideo, &video, 1039, 0, IDCANCEL, false},
        {"after the crop is saved", kUnsavedCrop, &photo, 1008, PV_EVENT_CROPSAVED, IDYES, true},
        {"reload of the saved crop", kUnsavedCrop, &photo, 1005, PV_EVENT_FILELOADED, IDYES, true},
        {"during the save dialog", kUnsavedCrop, &photo, 1005, 0, IDYES, true},
    };
    std::wstring jpg = MediaFile(L"Holiday.jpg"), avi = MediaFile(L"clip.avi");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = OpenPreview();
        ASSERT_NE(h, nullptr);
        Engine().SetCropPath(MediaFile(L"cropped.jpg").c_str());
        if (c.before == kThumbnail)
            api.AddFileThumbnail(h, avi.c_str());
        else
            ASSERT_EQ(api.LoadFile(h, c.before == kVideo ? avi.c_str() : jpg.c_str(), 0), 1);
        if (c.before == kSelecting || c.before == kUnsavedCrop) ClickButton(photo, 1009);
        if (c.before == kUnsavedCrop) ClickButton(crop, 1031);

        bool bDestroyed = false;
        auto destroy = [&] {
            if (bDestroyed) return;
            bDestroyed = true;
            api.DestroyWnd(h);
        };
        onEvent = [&](const Event& e) {
            if (c.nDestroyOn && e.nEvent == c.nDestroyOn) destroy();
        };
        DialogAnswerer answerer;
        if (c.nAnswer) answerer.Press(c.nAnswer);
        if (c.bSaveAs) answerer.ChooseFile(stage.PathOf(L"saved.jpg"));
        // In the modal loop: in the last dialog the click opens.
        size_t nDialogs = c.bSaveAs ? 2 : 1;
        if (!c.nDestroyOn)
            answerer.onShown = [&] {
                if (answerer.shown.size() == nDialogs) destroy();
            };

        ClickButton(*c.pPanel, c.nButton);
        EXPECT_TRUE(bDestroyed);
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(Engine().LiveWindowCount(), 0);
        EXPECT_EQ(api.GetSizePercent(h), 0) << "the registry no longer knows the window";
        onEvent = nullptr;
    }
}

TEST_F(PanelFixture, PanelsOutsideAPreviewWindowIgnoreClicks) {
    HWND h = OpenPreview();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(api.LoadFile(h, MediaFile(L"Holiday.jpg").c_str(), 0), 1);
    // A host that takes the panels into a window of its own.
    HWND hOther = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, host->Get(), nullptr, nullptr, nullptr);
    ASSERT_NE(hOther, nullptr);
    SetParent(photo, hOther);
    SetParent(crop, hOther);
    ClearLog();
    events.clear();
    for (int nButton : {1002, 1003, 1005, 1008, 1009}) ClickButton(photo, nButton);
    for (int nButton : {1031, 1032}) ClickButton(crop, nButton);
    EXPECT_EQ(Log(), std::vector<std::wstring>{});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(api.GetStatus(h), PV_STATUS_STOPPED);
    SetParent(photo, h);
    SetParent(crop, h);
    DestroyWindow(hOther);
}
