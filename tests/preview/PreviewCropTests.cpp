// Cropping: the selection, the cropped-unsaved state and the save question with its four results,
// reached through close, next and unload. The question and the file dialog are the real ones,
// answered by DialogAnswerer.
#include <algorithm>

#include "DialogAnswerer.h"
#include "PreviewFixture.h"
#include "ResourceIds.h"
#include "engine/EngineMessages.h"

namespace {

bool HasLine(const std::vector<std::wstring>& log, const std::wstring& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

bool HasLineStarting(const std::vector<std::wstring>& log, const std::wstring& prefix) {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.rfind(prefix, 0) == 0; });
}

std::wstring Quoted(const std::wstring& s) { return L"\"" + s + L"\""; }

class PreviewCrop : public PreviewFixture {
protected:
    // Loads an existing photo and applies a crop: the window ends cropped and unsaved.
    void MakeUnsavedCrop() {
        photo = MakeFile(L"a.jpg");
        cropped = MakeFile(L"cropped.jpg");
        ASSERT_TRUE(dlg->LoadFile(photo.c_str(), FALSE));
        engine->SetCropPath(cropped.c_str());
        dlg->BeginCrop();
        dlg->ApplyCrop();
        ASSERT_EQ(dlg->GetStatus(), PV_STATUS_CROPUNSAVED);
        engine->ClearLog();
        events.clear();
    }
    bool HasEvent(int nEvent) const {
        return std::any_of(events.begin(), events.end(), [&](const Event& e) { return e.nEvent == nEvent; });
    }
    void Close() { dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOSE_PREVIEW, BN_CLICKED), 0); }
    std::wstring photo, cropped;
};

}  // namespace

TEST_F(PreviewCrop, SelectionStartsOnlyForAnExistingFile) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\no such folder\\gone.jpg", FALSE));
    engine->ClearLog();
    dlg->BeginCrop();
    EXPECT_FALSE(PreviewAccess::IsCropMode(dlg));
    EXPECT_FALSE(HasLineStarting(EngineLog(), L"Crop("));

    ASSERT_TRUE(dlg->LoadFile(MakeFile(L"here.jpg").c_str(), FALSE));
    engine->ClearLog();
    dlg->BeginCrop();
    EXPECT_TRUE(PreviewAccess::IsCropMode(dlg));
    EXPECT_EQ(EngineLog(), std::vector<std::wstring>{L"Crop(0, 0, 0, 0, 0, 1)"});
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg->m_hWnd, IDC_CLOSE_PREVIEW)));
}

TEST_F(PreviewCrop, SelectionIgnoresCloseFullScreenAndUnloadButNotClear) {
    ASSERT_TRUE(dlg->LoadFile(MakeFile(L"here.jpg").c_str(), FALSE));
    dlg->BeginCrop();
    engine->ClearLog();
    events.clear();

    engine->SendToDrain(WM_PV_KEYDOWN, VK_ESCAPE, 0);
    engine->SendToDrain(WM_PV_TOGGLEFULLSCREEN, 0, 0);
    dlg->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    dlg->UnloadFile();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(EngineLog().empty());
    EXPECT_NE(dlg->GetStatus(), PV_STATUS_FULLSCREEN);

    dlg->Clear();
    EXPECT_EQ(EngineLog(), std::vector<std::wstring>{L"UnloadFile(1)"});
}

TEST_F(PreviewCrop, ApplyShowsTheCroppedPictureUnsavedUnderTheOriginalName) {
    photo = MakeFile(L"a.jpg");
    cropped = MakeFile(L"cropped.jpg");
    ASSERT_TRUE(dlg->LoadFile(photo.c_str(), FALSE));
    engine->SetCropPath(cropped.c_str());
    dlg->BeginCrop();
    events.clear();
    engine->ClearLog();
    dlg->ApplyCrop();

    EXPECT_TRUE(HasLine(EngineLog(), L"LoadFile(" + Quoted(cropped) + L", 1, 1)"));
    EXPECT_EQ(dlg->GetStatus(), PV_STATUS_CROPUNSAVED);
    EXPECT_EQ(std::wstring(dlg->GetFilePath()), photo);
    EXPECT_EQ(std::wstring(PreviewAccess::FileNameLabel(dlg).GetWindowText()), L"a.jpg");
    EXPECT_FALSE(PreviewAccess::IsCropMode(dlg));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg->m_hWnd, IDC_CLOSE_PREVIEW)));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].nEvent, PV_EVENT_FILELOADED);
}

TEST_F(PreviewCrop, CancelReloadsTheOriginal) {
    photo = MakeFile(L"a.jpg");
    ASSERT_TRUE(dlg->LoadFile(photo.c_str(), FALSE));
    dlg->BeginCrop();
    engine->ClearLog();
    dlg->CancelCrop();
    std::vector<std::wstring> log = EngineLog();
    auto load = std::find(log.begin(), log.end(), L"LoadFile(" + Quoted(photo) + L", 1, 1)");
    auto cancel = std::find(log.begin(), log.end(), L"CancelCrop(1)");
    EXPECT_TRUE(load != log.end() && cancel != log.end() && load < cancel);
    EXPECT_FALSE(PreviewAccess::IsCropMode(dlg));
    EXPECT_EQ(dlg->GetStatus(), dlg->GetPlayState());
}

TEST_F(PreviewCrop, SaveQuestionResultsThroughCloseNextAndUnload) {
    enum Trigger { kClose, kNext, kUnload };
    struct Case {
        const char* name;
        Trigger trigger;
        int nAnswer;               // IDYES, IDNO, IDCANCEL
        const wchar_t* pszChosen;  // for Yes: the file name typed, or nullptr to cancel the file dialog
        const wchar_t* pszSaved;   // expected SaveCropFile target, or nullptr
        bool bStillUnsaved;
        bool bOriginalReloaded;
        int nHostEvent;  // event that follows, or 0
        bool bEngineUnloaded;
    } cases[] = {
        {"close, yes, no extension", kClose, IDYES, L"portrait", L"portrait.jpg", false, false, PV_EVENT_CLOSE, false},
        {"close, yes, own extension", kClose, IDYES, L"portrait.png", L"portrait.png", false, false, PV_EVENT_CLOSE,
         false},
        {"close, no", kClose, IDNO, nullptr, nullptr, false, true, PV_EVENT_CLOSE, false},
        {"close, cancel", kClose, IDCANCEL, nullptr, nullptr, true, false, 0, false},
        {"close, yes, file dialog cancelled", kClose, IDYES, nullptr, nullptr, true, false, 0, false},
        {"next, no", kNext, IDNO, nullptr, nullptr, false, true, PV_EVENT_NEXT, false},
        {"next, yes, file dialog cancelled", kNext, IDYES, nullptr, nullptr, true, false, 0, false},
        {"unload, no", kUnload, IDNO, nullptr, nullptr, false, true, 0, false},
        {"unload, yes, file dialog cancelled", kUnload, IDYES, nullptr, nullptr, true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeUnsavedCrop();
        std::wstring folder = photo.substr(0, photo.find_last_of(L'\\'));
        DialogAnswerer answerer;
        answerer.Press(c.nAnswer);
        if (c.nAnswer == IDYES) {
            if (c.pszChosen)
                answerer.ChooseFile(folder + L"\\" + c.pszChosen);
            else
                answerer.Press(IDCANCEL);
        }
        switch (c.trigger) {
            case kClose:
                Close();
                break;
            case kNext:
                dlg->ShowNext();
                break;
            case kUnload:
                dlg->UnloadFile();
                break;
        }
        EXPECT_EQ(answerer.Pending(), 0u);
        ASSERT_FALSE(answerer.shown.empty());
        EXPECT_EQ(answerer.shown[0].bHasCancel, c.trigger == kClose);  // only closing may be cancelled
        EXPECT_TRUE(answerer.shown[0].bHasNo);

        std::vector<std::wstring> log = EngineLog();
        if (c.pszSaved) {
            std::wstring saved = folder + L"\\" + c.pszSaved;
            EXPECT_TRUE(HasLine(log, L"SaveCropFile(" + Quoted(saved) + L", 1)"));
            EXPECT_TRUE(HasLine(log, L"LoadFile(" + Quoted(saved) + L", 1, 1)"));
            auto it = std::find_if(events.begin(), events.end(),
                                   [](const Event& e) { return e.nEvent == PV_EVENT_CROPSAVED; });
            EXPECT_TRUE(it != events.end());
        } else {
            EXPECT_FALSE(HasLineStarting(log, L"SaveCropFile("));
            EXPECT_FALSE(HasEvent(PV_EVENT_CROPSAVED));
        }
        EXPECT_EQ(dlg->IsCropUnsaved() != FALSE, c.bStillUnsaved);
        EXPECT_EQ(HasLine(log, L"LoadFile(" + Quoted(photo) + L", 1, 1)"), c.bOriginalReloaded);
        if (c.nHostEvent) {
            EXPECT_TRUE(HasEvent(c.nHostEvent));
        }
        EXPECT_EQ(HasEvent(PV_EVENT_CLOSE), c.nHostEvent == PV_EVENT_CLOSE);
        EXPECT_EQ(HasLine(log, L"UnloadFile(1)") && !HasLineStarting(log, L"LoadFile("), c.bEngineUnloaded);
        PreviewAccess::CropUnsaved(dlg) = FALSE;
    }
}
