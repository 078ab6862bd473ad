// Video snapshots as the preview window runs them: pause, ask for a name, extract, resume.
#include <shlobj.h>

#include <algorithm>

#include "DialogAnswerer.h"
#include "PreviewFixture.h"

namespace {

// Drives SnapshotVideo with scripted engine answers and queued dialog answers, then checks the
// engine calls, the window's status and the dialogs shown. Each test loads a file, clears the
// engine log where it compares calls, queues its answers on a DialogAnswerer and only then takes
// the snapshot, because the dialogs come up inside that call. PicturesFolder supplies the folder
// expected before the user has chosen one; its buffer starts zeroed, so a failed lookup yields an
// empty string.
std::wstring PicturesFolder() {
    wchar_t sz[MAX_PATH] = {};
    SHGetSpecialFolderPathW(nullptr, sz, CSIDL_MYPICTURES, TRUE);
    return sz;
}

class PreviewSnapshot : public PreviewFixture {
protected:
    void LoadPlayingVideo() {
        ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\clip.avi", FALSE));
        ASSERT_EQ(dlg->GetStatus(), PV_STATUS_PLAYING);
        // The window's own status is already playing after the load; the engine's answer is
        // scripted separately because the snapshot asks the engine before it pauses.
        engine->SetResult("IsPlaying", 1);
        engine->ClearLog();
    }
    // Keeps the engine's order and matches only at the start of a line, so L"Play" picks up
    // Play(1) but not IsPlaying(1).
    std::vector<std::wstring> Calls(std::initializer_list<const wchar_t*> names) const {
        std::vector<std::wstring> seen;
        for (const std::wstring& line : EngineLog())
            for (const wchar_t* name : names)
                if (line.rfind(name, 0) == 0) seen.push_back(line);
        return seen;
    }
};

}  // namespace

TEST_F(PreviewSnapshot, PlayingVideoIsPausedForTheDialogsAndResumedEitherWay) {
    struct Case {
        const char* name;
        bool bConfirm;
        std::vector<std::wstring> calls;
    } cases[] = {
        {"cancelled", false, {L"IsPlaying(1)", L"Pause(1)", L"Play(1)"}},
        {"confirmed", true, {L"IsPlaying(1)", L"Pause(1)", L"GetLLCurrentFrame(1)", L"Play(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadPlayingVideo();
        DialogAnswerer answerer;
        std::vector<int> statusWhileShown;
        // Samples the status while a dialog is up: the engine is paused by then, yet the window
        // must go on reporting that it plays.
        answerer.onShown = [&] { statusWhileShown.push_back(dlg->GetStatus()); };
        if (c.bConfirm)
            answerer.ChooseFile(MakeFile(L"snap.jpg"));
        else
            answerer.Press(IDCANCEL);
        answerer.Press(IDYES);  // the overwrite question for the existing snap.jpg
        dlg->SnapshotVideo();
        EXPECT_EQ(Calls({L"IsPlaying", L"Pause", L"Play", L"GetLLCurrentFrame"}), c.calls);
        EXPECT_EQ(dlg->GetStatus(), PV_STATUS_PLAYING);
        // Without this check the loop below would pass on an empty list if no dialog had appeared.
        EXPECT_FALSE(statusWhileShown.empty());
        for (int nStatus : statusWhileShown) EXPECT_EQ(nStatus, PV_STATUS_PLAYING);
    }
}

TEST_F(PreviewSnapshot, VideoThatDoesNotPlayIsNeitherPausedNorResumed) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\clip.avi", FALSE));
    // IsPlaying is not scripted here, unlike in LoadPlayingVideo, so a successful load alone must
    // not lead to a pause or a resume.
    engine->ClearLog();
    DialogAnswerer answerer;
    answerer.Press(IDCANCEL);
    dlg->SnapshotVideo();
    EXPECT_EQ(Calls({L"Pause", L"Play"}), std::vector<std::wstring>{});
}

TEST_F(PreviewSnapshot, ProposesTheVideoNameInThePicturesFolderThenTheFolderChosenBefore) {
    ASSERT_TRUE(dlg->LoadFile(L"C:\\media\\clip.avi", FALSE));
    std::wstring chosen = MakeFile(L"first.jpg");
    std::wstring chosenFolder = chosen.substr(0, chosen.find_last_of(L'\\'));
    // One answerer serves all three snapshots, so its shown list gathers the dialogs of every
    // round for the check at the end.
    DialogAnswerer answerer;
    answerer.Press(IDCANCEL);
    dlg->SnapshotVideo();
    EXPECT_EQ(std::wstring(PreviewAccess::SnapshotFolder(dlg)), PicturesFolder());

    answerer.ChooseFile(chosen);
    answerer.Press(IDYES);  // replace the existing file
    dlg->SnapshotVideo();
    EXPECT_EQ(std::wstring(PreviewAccess::SnapshotFolder(dlg)), chosenFolder);

    // Cancelling after a folder has been chosen must neither forget that folder nor go back to the
    // pictures folder.
    answerer.Press(IDCANCEL);
    dlg->SnapshotVideo();
    EXPECT_EQ(std::wstring(PreviewAccess::SnapshotFolder(dlg)), chosenFolder);

    std::vector<std::wstring> proposals;
    for (const auto& s : answerer.shown)
        if (s.bFileDialog) proposals.push_back(s.fileName);
    // Three file dialogs, with the overwrite question filtered out. The name comes from the video
    // each time, clip.avi giving clip.jpg, even after first.jpg was chosen.
    EXPECT_EQ(proposals, (std::vector<std::wstring>{L"clip.jpg", L"clip.jpg", L"clip.jpg"}));
}

// The full-screen bar calls the snapshot as the panel's button does: after a load that failed it
// asks for no name and extracts nothing, until a video loads again.
TEST_F(PreviewSnapshot, AFailedLoadOffersNoSnapshotUntilAVideoLoads) {
    struct Step {
        const char* name;
        int nLoadResult;  // the engine's answer to the load
        const wchar_t* pszFile;
        // Also stands for the expected result of LoadFile: 1 means the load succeeds and one
        // dialog follows, 0 means it fails and none does.
        size_t nDialogs;
    } steps[] = {
        {"a video", 0, L"C:\\media\\clip.avi", 1},
        {"a video the engine cannot read", -1, L"C:\\media\\broken.avi", 0},
        {"a video again", 0, L"C:\\media\\clip.avi", 1},
        {"a file of no known type", 0, L"C:\\media\\notes.txt", 0},
        {"a photo the engine cannot read", -1, L"C:\\media\\broken.jpg", 0},
    };
    // The steps share one window, so their order matters: the broken video and the text file each
    // follow a good load whose state must not keep the snapshot available. The text file fails
    // although the engine would answer 0, as it does for a good video.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        engine->SetResult("LoadFile", step.nLoadResult);
        EXPECT_EQ(dlg->LoadFile(step.pszFile, FALSE), step.nDialogs != 0);
        DialogAnswerer answerer;
        answerer.Press(IDCANCEL);
        dlg->SnapshotVideo();
        EXPECT_EQ(answerer.shown.size(), step.nDialogs);
    }
}
