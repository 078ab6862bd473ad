// Cropping: the selection, the cropped-unsaved state and the save question with its four results,
// reached through close, next and unload. The question and the file dialog are the real ones,
// answered by DialogAnswerer.
#include <algorithm>

#include "DialogAnswerer.h"
#include "PreviewFixture.h"
#include "ResourceIds.h"
#include "engine/EngineMessages.h"

namespace {

bool HasLineStarting(const std::vector<std::wstring>& log, const std::wstring& prefix) {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.rfind(prefix, 0) == 0; });
}

std::wstring Quoted(const std::wstring& s) { return L"\"" + s + L"\""; }

// A photo load of the file in the test's folder, as the double logs it; the fixture's window shows
// the double's 640 x 480 picture fitted.
std::vector<std::wstring> PhotoLoad(const std::wstring& folder, const std::wstring& name) {
    std::wstring path = folder + L"\\" + name;
    return {
        L"UnloadFile(1)",
        L"LoadFile(" + Quoted(path) + L", 1, 1)",
        L"GetResolution(1)",
        L"FitToWnd(1, 1)",
        L"ShowWnd(1, 1)",
        L"GetImageSizePercent(1)",
        L"PutMessageDrain(<drain>, 1)",
    };
}

std::vector<std::wstring> Joined(std::initializer_list<std::vector<std::wstring>> parts) {
    std::vector<std::wstring> all;
    for (const std::vector<std::wstring>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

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
    std::vector<int> EventCodes() const {
        std::vector<int> codes;
        for (const Event& e : events) codes.push_back(e.nEvent);
        return codes;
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

    EXPECT_EQ(EngineLog(), Joined({{L"ApplyCrop(<buffer>, 1)"}, PhotoLoad(FilesFolder(), L"cropped.jpg")}));
    EXPECT_EQ(dlg->GetStatus(), PV_STATUS_CROPUNSAVED);
    EXPECT_EQ(std::wstring(dlg->GetFilePath()), photo);
    EXPECT_EQ(std::wstring(PreviewAccess::FileNameLabel(dlg).GetWindowText()), L"a.jpg");
    EXPECT_FALSE(PreviewAccess::IsCropMode(dlg));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg->m_hWnd, IDC_CLOSE_PREVIEW)));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].nEvent, PV_EVENT_FILELOADED);
}

// An engine that fills the whole buffer without ending the name gives no name: the load fails as
// for an empty buffer, and no cut name is ever loaded.
TEST_F(PreviewCrop, ApplyLoadsNoNameTheEngineLeftUnterminated) {
    photo = MakeFile(L"a.jpg");
    ASSERT_TRUE(dlg->LoadFile(photo.c_str(), FALSE));
    // Cut to the buffer less one, it would read as a photo of its own.
    std::wstring cutName = L"C:\\" + std::wstring(MAX_PATH - 1 - 3 - 4, L'c') + L".jpg";
    engine->SetCropPath((cutName + L"-and-more.jpg").c_str());
    dlg->BeginCrop();
    engine->ClearLog();
    events.clear();
    dlg->ApplyCrop();

    EXPECT_FALSE(HasLineStarting(EngineLog(), L"LoadFile("));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(dlg->GetStatus(), PV_STATUS_CROPUNSAVED);
    EXPECT_EQ(std::wstring(dlg->GetFilePath()), photo);
    EXPECT_FALSE(PreviewAccess::IsCropMode(dlg));
}

TEST_F(PreviewCrop, CancelReloadsTheOriginal) {
    photo = MakeFile(L"a.jpg");
    ASSERT_TRUE(dlg->LoadFile(photo.c_str(), FALSE));
    dlg->BeginCrop();
    engine->ClearLog();
    dlg->CancelCrop();
    EXPECT_EQ(EngineLog(), Joined({PhotoLoad(FilesFolder(), L"a.jpg"), {L"CancelCrop(1)"}}));
    EXPECT_FALSE(PreviewAccess::IsCropMode(dlg));
    EXPECT_EQ(dlg->GetStatus(), dlg->GetPlayState());
}

TEST_F(PreviewCrop, SaveQuestionResultsThroughCloseNextAndUnload) {
    enum Trigger { kClose, kNext, kUnload };
    const std::wstring folder = FilesFolder();
    const std::vector<std::wstring> kNone;
    struct Case {
        const char* name;
        Trigger trigger;
        int nAnswer;                      // IDYES, IDNO, IDCANCEL
        const wchar_t* pszChosen;         // for Yes: the file name typed, or nullptr to cancel the file dialog
        std::vector<std::wstring> calls;  // the whole engine log, in order
        std::vector<int> events;          // every host event, in order
        const wchar_t* pszSaved;          // the path PV_EVENT_CROPSAVED carries, in the test's folder
        bool bStillUnsaved;
    } cases[] = {
        {"close, yes, no extension",
         kClose,
         IDYES,
         L"portrait",
         Joined({{L"SaveCropFile(" + Quoted(folder + L"\\portrait.jpg") + L", 1)"},
                 PhotoLoad(folder, L"portrait.jpg"),
                 {L"Stop(1)"}}),
         {PV_EVENT_FILELOADED, PV_EVENT_CROPSAVED, PV_EVENT_CLOSE},
         L"portrait.jpg",
         false},
        {"close, yes, own extension",
         kClose,
         IDYES,
         L"portrait.png",
         Joined({{L"SaveCropFile(" + Quoted(folder + L"\\portrait.png") + L", 1)"},
                 PhotoLoad(folder, L"portrait.png"),
                 {L"Stop(1)"}}),
         {PV_EVENT_FILELOADED, PV_EVENT_CROPSAVED, PV_EVENT_CLOSE},
         L"portrait.png",
         false},
        {"close, no: the original again",
         kClose,
         IDNO,
         nullptr,
         Joined({PhotoLoad(folder, L"a.jpg"), {L"Stop(1)"}}),
         {PV_EVENT_FILELOADED, PV_EVENT_CLOSE},
         nullptr,
         false},
        {"close, cancel", kClose, IDCANCEL, nullptr, kNone, {}, nullptr, true},
        {"close, yes, file dialog cancelled", kClose, IDYES, nullptr, kNone, {}, nullptr, true},
        {"next, no",
         kNext,
         IDNO,
         nullptr,
         PhotoLoad(folder, L"a.jpg"),
         {PV_EVENT_FILELOADED, PV_EVENT_NEXT},
         nullptr,
         false},
        {"next, yes, file dialog cancelled", kNext, IDYES, nullptr, kNone, {}, nullptr, true},
        {"unload, no: the original stays loaded",
         kUnload,
         IDNO,
         nullptr,
         PhotoLoad(folder, L"a.jpg"),
         {PV_EVENT_FILELOADED},
         nullptr,
         false},
        {"unload, yes, file dialog cancelled: unloaded",
         kUnload,
         IDYES,
         nullptr,
         {L"UnloadFile(1)"},
         {},
         nullptr,
         true},
    };
    std::wstring cropSavedPath;
    onEvent = [&](int nEvent, INT_PTR pParam) {
        // The path is valid only during the call.
        if (nEvent == PV_EVENT_CROPSAVED) cropSavedPath = reinterpret_cast<LPCWSTR>(pParam);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeUnsavedCrop();
        ASSERT_EQ(photo, folder + L"\\a.jpg");
        cropSavedPath.clear();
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

        EXPECT_EQ(EngineLog(), c.calls);
        EXPECT_EQ(EventCodes(), c.events);
        EXPECT_EQ(cropSavedPath, c.pszSaved ? folder + L"\\" + c.pszSaved : std::wstring());
        EXPECT_EQ(dlg->IsCropUnsaved() != FALSE, c.bStillUnsaved);
        PreviewAccess::CropUnsaved(dlg) = FALSE;
    }
}

// A chosen name with no room left for ".jpg" within a path's 259 characters is refused like a
// cancelled dialog, never saved under a shortened name; one that just fits gets its ".jpg".
TEST_F(PreviewCrop, ChosenNameWithoutRoomForItsExtensionIsRefusedNotCut) {
    const std::wstring folder = FilesFolder();
    struct Case {
        const char* name;
        size_t nChosen;  // length of the chosen path, without extension
        bool bSaved;
    } cases[] = {
        {"fits exactly with .jpg", MAX_PATH - 1 - 4, true},
        {"one over with .jpg", MAX_PATH - 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeUnsavedCrop();
        ASSERT_LT(folder.size() + 1, c.nChosen);
        const std::wstring name(c.nChosen - folder.size() - 1, L'n');
        DialogAnswerer answerer;
        answerer.Press(IDYES);
        answerer.ChooseFile(folder + L"\\" + name);
        Close();
        EXPECT_EQ(answerer.Pending(), 0u);

        if (c.bSaved) {
            EXPECT_EQ(EngineLog(), Joined({{L"SaveCropFile(" + Quoted(folder + L"\\" + name + L".jpg") + L", 1)"},
                                           PhotoLoad(folder, name + L".jpg"),
                                           {L"Stop(1)"}}));
            EXPECT_EQ(EventCodes(), (std::vector<int>{PV_EVENT_FILELOADED, PV_EVENT_CROPSAVED, PV_EVENT_CLOSE}));
            EXPECT_FALSE(dlg->IsCropUnsaved());
        } else {
            // Refused: the close stops as after a cancelled dialog.
            EXPECT_TRUE(EngineLog().empty());
            EXPECT_TRUE(EventCodes().empty());
            EXPECT_TRUE(dlg->IsCropUnsaved());
            EXPECT_EQ(std::wstring(dlg->GetFilePath()), photo);
        }
        PreviewAccess::CropUnsaved(dlg) = FALSE;
    }
}
