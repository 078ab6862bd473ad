// Cropping with the real buttons: the crop panel replaces the photo panel while selecting, the
// photo panel comes back with the crop unsaved, and close, next and unload ask the question.
#include <gtest/gtest.h>

#include <functional>

#include "DialogAnswerer.h"
#include "PanelFixture.h"

namespace {
// The tests click the real panel buttons and watch panels, status, engine loads and dialogs: 1009
// on the photo panel starts a selection, 1031 on the crop panel applies it and 1032 cancels it.
// The first test walks one window through these states in a row. The second builds a fresh unsaved
// crop for each case with OpenWithUnsavedCrop, makes one gesture and destroys the window again.
class PanelCrop : public PanelFixture {
protected:
    // A photo with a crop applied through the buttons: cropped and unsaved.
    void OpenWithUnsavedCrop() {
        h = OpenPreview();
        ASSERT_NE(h, nullptr);
        jpg = MediaFile(L"Holiday.jpg");
        // This is the file the double hands over as the result of the crop; applying loads it in
        // place of the original.
        Engine().SetCropPath(MediaFile(L"cropped.jpg").c_str());
        ASSERT_EQ(api.LoadFile(h, jpg.c_str(), 0), 1);
        ClickButton(photo, 1009);
        ClickButton(crop, 1031);
        ASSERT_EQ(api.GetStatus(h), PV_STATUS_CROPUNSAVED);
        // Setting up has itself loaded files and raised events, which must not count as results of
        // the gesture.
        ClearLog();
        events.clear();
    }
    bool Raised(int nEvent) const {
        for (const Event& e : events)
            if (e.nEvent == nEvent) return true;
        return false;
    }
    HWND h = nullptr;
    std::wstring jpg;
};
}  // namespace

TEST_F(PanelCrop, SelectionSwapsThePanelsAndApplyOrCancelBringsThePhotoPanelBack) {
    HWND hWnd = OpenPreview();
    ASSERT_NE(hWnd, nullptr);
    std::wstring photoPath = MediaFile(L"Holiday.jpg");
    Engine().SetCropPath(MediaFile(L"cropped.jpg").c_str());
    ASSERT_EQ(api.LoadFile(hWnd, photoPath.c_str(), 0), 1);
    HWND hClose = GetDlgItem(hWnd, 1000);
    struct Step {
        const char* name;
        HWND* pPanel;
        int nButton;
        HWND* pShown;
        bool bCloseEnabled;
        int nStatus;
        const wchar_t* pszLoaded;  // the file the engine was asked to load, if any
    };
    // Each step starts where the one before ended. Selecting again on an unsaved crop keeps its
    // status and loads nothing; cancelling then drops that crop too and goes back to the original
    // file.
    const Step steps[] = {
        {"crop clicked", &photo, 1009, &crop, false, PV_STATUS_STOPPED, nullptr},
        {"applied", &crop, 1031, &photo, true, PV_STATUS_CROPUNSAVED, L"cropped.jpg"},
        {"cropped again", &photo, 1009, &crop, false, PV_STATUS_CROPUNSAVED, nullptr},
        {"cancelled", &crop, 1032, &photo, true, PV_STATUS_STOPPED, L"Holiday.jpg"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ClearLog();
        ClickButton(*step.pPanel, step.nButton);
        for (HWND hPanel : {photo, video, crop}) EXPECT_EQ(Shown(hPanel), hPanel == *step.pShown);
        EXPECT_EQ(IsWindowEnabled(hClose) != FALSE, step.bCloseEnabled);
        EXPECT_EQ(api.GetStatus(hWnd), step.nStatus);
        std::vector<std::wstring> loads = Only(Log(), {L"LoadFile"});
        if (step.pszLoaded) {
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_NE(loads[0].find(step.pszLoaded), std::wstring::npos) << loads[0];
        } else {
            EXPECT_TRUE(loads.empty());
        }
    }
}

TEST_F(PanelCrop, CloseNextAndUnloadAskAboutTheUnsavedCrop) {
    struct Case {
        const char* name;
        // The gesture reads the window and panel handles when it is called, after the set-up has
        // stored those of this case's window.
        std::function<void()> gesture;
        int nAnswer;
        bool bSaveAs;  // Yes: the file dialog is answered with a name
        bool bCancelOffered;
        bool bStillUnsaved;
        int nEvent;  // raised afterwards, 0 for none
    };
    // Only closing offers Cancel, and only Cancel leaves the crop unsaved.
    const Case cases[] = {
        {"close, Cancel", [&] { ClickButton(h, 1000); }, IDCANCEL, false, true, true, 0},
        {"close, No", [&] { ClickButton(h, 1000); }, IDNO, false, true, false, PV_EVENT_CLOSE},
        {"next, No", [&] { ClickButton(photo, 1008); }, IDNO, false, false, false, PV_EVENT_NEXT},
        {"previous, No", [&] { ClickButton(photo, 1005); }, IDNO, false, false, false, PV_EVENT_PREVIOUS},
        {"unload, No", [&] { api.UnloadFile(h, 0); }, IDNO, false, false, false, 0},
        {"next, Yes, saved", [&] { ClickButton(photo, 1008); }, IDYES, true, false, false, PV_EVENT_CROPSAVED},
        {"previous, Yes, saved", [&] { ClickButton(photo, 1005); }, IDYES, true, false, false, PV_EVENT_CROPSAVED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithUnsavedCrop();
        DialogAnswerer answerer;
        answerer.Press(c.nAnswer);
        if (c.bSaveAs) answerer.ChooseFile(stage.PathOf(L"saved.jpg"));
        c.gesture();
        // Yes opens the file dialog after the question, so two dialogs are shown; otherwise the
        // question is the only one.
        ASSERT_EQ(answerer.shown.size(), c.bSaveAs ? 2u : 1u);
        EXPECT_EQ(answerer.shown[0].bHasCancel, c.bCancelOffered);
        EXPECT_EQ(api.GetStatus(h) == PV_STATUS_CROPUNSAVED, c.bStillUnsaved);
        EXPECT_TRUE(Shown(photo));
        EXPECT_FALSE(Shown(crop));
        // One matching event is enough, as a reload may raise others beside it.
        EXPECT_EQ(Raised(c.nEvent), c.nEvent != 0);
        api.DestroyWnd(h);
    }
}
