// Frame extraction as a person reaches it, with the real pointer and the working engine: the
// snapshot button of the video panel after a video that loaded and after one that did not.
#include <gtest/gtest.h>

#include <string>

#include "Cursor.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "UserHostFixture.h"
#include "resources/ResourceIds.h"

namespace {
class UserSnapshot : public UserHostFixture {
protected:
    // A click on the point, and the file dialogs it brought up (each answered with Cancel).
    size_t DialogsAfterClickAt(POINT pt) {
        DialogAnswerer answerer;
        answerer.Press(IDCANCEL);
        ClickAt(pt);
        PumpAsHostUntil(
            host->Get(), [&] { return answerer.Pending() == 0; }, 2000);
        Pump(200);
        return answerer.shown.size();
    }
};
}  // namespace

// A video that fails to load takes frame extraction away with it: the panel of the video before
// stays, its snapshot button is disabled and a click on it opens nothing, until a video loads.
TEST_F(UserSnapshot, AFailedLoadDisablesTheSnapshotButtonUntilAVideoLoads) {
    ASSERT_NE(OpenPreview(), nullptr);
    const std::wstring clip = WriteVideo(L"clip.avi");
    stage.WriteText(L"broken.avi", "no video at all");
    const std::wstring broken = stage.PathOf(L"broken.avi");
    HWND hButton = GetDlgItem(video, IDC_SNAPSHOT);
    const POINT pt = CentreOf(hButton);

    ASSERT_EQ(api.LoadFile(preview, clip.c_str(), 0), 1);
    if (!MoveCursor(pt) || WindowFromPoint(pt) != hButton) GTEST_SKIP() << "the pointer cannot reach the button";
    EXPECT_TRUE(IsWindowEnabled(hButton));
    ASSERT_EQ(DialogsAfterClickAt(pt), 1u) << "the file dialog for the snapshot's name";

    struct Step {
        const wchar_t* pszFile;
        int nLoaded;
        size_t nDialogs;
    };
    const Step steps[] = {{broken.c_str(), 0, 0}, {clip.c_str(), 1, 1}, {broken.c_str(), 0, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.pszFile);
        ASSERT_EQ(api.LoadFile(preview, step.pszFile, 0), step.nLoaded);
        EXPECT_TRUE(IsWindowVisible(video));
        EXPECT_EQ(IsWindowEnabled(hButton) != FALSE, step.nDialogs != 0);
        EXPECT_EQ(DialogsAfterClickAt(pt), step.nDialogs);
    }
    api.DestroyWnd(preview);
}
