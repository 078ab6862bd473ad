// A host with one preview window only, on the working engine and skin library, destroys it from
// inside the callback that the user's click raised, or from a timer of its own while a dialog
// that the click opened is up: nothing of either library may be unloaded while its window
// procedure is still on the stack. The host is a program of its own, so that a crash fails the
// case instead of the test program.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "HostStaging.h"
#include "ProbeRun.h"
#include "QVPreview.h"
#include "StagingFolder.h"

namespace {
const DWORD kTimeoutMs = 60000;
const wchar_t kPhoto[] = L"unload-photo.bmp";
const wchar_t kVideo[] = L"unload-clip.avi";

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
}  // namespace

TEST(HostLastWindow, DestroyedFromTheCallbackOfEveryButtonItsClickRaises) {
    if (!Exists(StagingFolder::BinFolder() + L"\\" + kVideo) || !Exists(StagingFolder::BinFolder() + L"\\" + kPhoto))
        GTEST_SKIP() << "no test media (made with ffmpeg at build time)";
    struct Case {
        const char* name;
        const wchar_t* media;
        const wchar_t* state;   // none, fullscreen, crop (selected with the mouse and applied)
        const wchar_t* target;  // the window whose control is clicked; picture: a key on the picture
        int nControl;           // the control's ID, or the key
        int nEvent;             // the host destroys in its callback for it; 0: from its timer
    };
    const Case cases[] = {
        {"close button, photo", kPhoto, L"none", L"preview", 1000, PV_EVENT_CLOSE},
        {"close button, video", kVideo, L"none", L"preview", 1000, PV_EVENT_CLOSE},
        {"photo panel, previous", kPhoto, L"none", L"photo", 1005, PV_EVENT_PREVIOUS},
        {"photo panel, next", kPhoto, L"none", L"photo", 1008, PV_EVENT_NEXT},
        {"video panel, previous", kVideo, L"none", L"video", 1005, PV_EVENT_PREVIOUS},
        {"video panel, next", kVideo, L"none", L"video", 1008, PV_EVENT_NEXT},
        {"full-screen bar, previous", kVideo, L"fullscreen", L"bar", 1042, PV_EVENT_PREVIOUS},
        {"full-screen bar, next", kVideo, L"fullscreen", L"bar", 1043, PV_EVENT_NEXT},
        {"Escape on the playing video", kVideo, L"none", L"picture", VK_ESCAPE, PV_EVENT_CLOSE},
        {"timer during the crop's file dialog", kPhoto, L"crop", L"photo", 1008, 0},
        {"timer during the snapshot dialog", kVideo, L"none", L"video", 1039, 0},
    };
    int nCovered = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder folder;
        ASSERT_TRUE(StageParts(folder, kStageLibrary | kStageLoader | kStageResources) && StageStandIns(folder) &&
                    folder.CopyFromBin(L"host_lifetime.exe") && folder.CopyFromBin(c.media) &&
                    folder.WriteText(L"App.vni", "[Main]\r\nAPPID=QVHostTests\r\n"));
        HostRun run = RunHostProgram(folder, L"host_lifetime.exe",
                                     L"click \"" + StagedLibraryPath(folder) + L"\" \"" + folder.PathOf(c.media) +
                                         L"\" " + c.state + L" " + c.target + L" " + std::to_wstring(c.nControl) +
                                         L" " + std::to_wstring(c.nEvent),
                                     kTimeoutMs);
        ProbeReport& report = run.report;
        if (report["noPointer"] == "1") GTEST_SKIP() << "the display does not move the pointer";
        if (report["covered"] == "1") {
            ++nCovered;
            continue;
        }
        ASSERT_EQ(report["ready"], "1") << "the window did not get into the state, exit code " << run.dwExitCode;
        EXPECT_TRUE(run.bFinished);
        EXPECT_EQ(run.dwExitCode, 0u) << "the host crashed or stopped early";
        EXPECT_EQ(report["destroyed"], "1");
        EXPECT_EQ(report["windowLeft"], "0");
        if (!c.nEvent) {
            EXPECT_EQ(report["dialogs"], "2") << "the timer ran while the second dialog was up";
        }
    }
    if (nCovered) GTEST_SKIP() << nCovered << " of the buttons stayed covered by other programs' windows";
}
