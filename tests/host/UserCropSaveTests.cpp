// Saving a crop as a person does it, with the real keyboard and pointer and the working engine:
// the file dialog asks before it replaces a file, the shown photo's own above all.
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "PanelWindows.h"
#include "UserHostFixture.h"
#include "resources/ResourceIds.h"

namespace {
class UserCropSave : public UserHostFixture {
protected:
    // The photo shown with a crop of the whole picture applied and not saved.
    void ShowUnsavedCrop() {
        ASSERT_NE(OpenPreview(), nullptr);
        original = WritePhoto(L"Holiday.jpg", 320, 240);
        ASSERT_EQ(api.LoadFile(preview, original.c_str(), 0), 1);
        ClickButton(photo, IDC_CROP);
        ClickButton(crop, IDC_CROP_APPLY);
        ASSERT_EQ(api.GetStatus(preview), PV_STATUS_CROPUNSAVED);
        originalBytes = Bytes(original);
        saved.clear();
        // The path lives only as long as the call.
        onEvent = [this](const Event& e) {
            if (e.nEvent == PV_EVENT_CROPSAVED) saved = reinterpret_cast<const wchar_t*>(e.pParam);
        };
    }
    bool IsJpeg(const std::wstring& path) const { return Bytes(path).compare(0, 2, "\xFF\xD8") == 0; }

    std::wstring original;
    std::string originalBytes;
    std::wstring saved;  // the path PV_EVENT_CROPSAVED gave
};

const Key kEnter = {VK_RETURN};
const Key kEscape = {VK_ESCAPE};
}  // namespace

TEST_F(UserCropSave, ProposedNameIsThePhotosOwnAndTheDialogAsksBeforeReplacingIt) {
    struct Case {
        const char* name;
        WORD nReplaceAnswer;  // typed into the question about replacing the photo
        bool bReplaced;
    };
    const Case cases[] = {
        {"No keeps the photo", 'N', false},
        {"Yes replaces it", 'Y', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowUnsavedCrop();
        DialogAnswerer answerer;
        answerer.Type({{'Y'}});   // save the crop?
        answerer.Type({kEnter});  // the proposed name as it is
        answerer.Type({{c.nReplaceAnswer}});
        if (!c.bReplaced) answerer.TypeOnReturn({kEscape});  // back in the file dialog: give up
        if (!ClickOn(GetDlgItem(photo, IDC_NEXT))) GTEST_SKIP() << "the pointer cannot reach the next button";
        ASSERT_TRUE(PumpAsHostUntil(host->Get(), [&] { return answerer.Pending() == 0; }));
        Pump(200);

        ASSERT_EQ(answerer.shown.size(), 3u) << "the question, the file dialog and its question about replacing";
        EXPECT_FALSE(answerer.shown[0].bHasCancel);
        EXPECT_TRUE(answerer.shown[1].bFileDialog);
        EXPECT_EQ(answerer.shown[1].fileName, L"Holiday");
        if (c.bReplaced) {
            EXPECT_TRUE(IsJpeg(original)) << "the crop was written over the photo as a JPEG file";
            EXPECT_EQ(saved, original);
            EXPECT_EQ(api.GetStatus(preview), PV_STATUS_STOPPED);
        } else {
            EXPECT_EQ(Bytes(original), originalBytes) << "the photo is unchanged";
            EXPECT_EQ(saved, L"");
            EXPECT_EQ(api.GetStatus(preview), PV_STATUS_CROPUNSAVED) << "the crop stays unsaved";
        }
        api.DestroyWnd(preview);
    }
}

TEST_F(UserCropSave, NameWithoutExtensionGetsJpgAndOneWithAnExtensionKeepsIt) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"portrait", L"portrait.jpg"},
        {L"portrait.png", L"portrait.png"},
        {L"Holiday.jpeg", L"Holiday.jpeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        ShowUnsavedCrop();
        DialogAnswerer answerer;
        answerer.Type({{'Y'}});
        answerer.ChooseFile(stage.PathOf(c.typed));
        if (!ClickOn(GetDlgItem(photo, IDC_NEXT))) GTEST_SKIP() << "the pointer cannot reach the next button";
        ASSERT_TRUE(PumpAsHostUntil(host->Get(), [&] { return answerer.Pending() == 0; }));
        Pump(200);
        EXPECT_EQ(answerer.shown.size(), 2u) << "no question about replacing a file that does not exist";
        EXPECT_EQ(saved, stage.PathOf(c.written));
        EXPECT_TRUE(IsJpeg(stage.PathOf(c.written)));
        EXPECT_EQ(Bytes(original), originalBytes);
        api.DestroyWnd(preview);
    }
}
