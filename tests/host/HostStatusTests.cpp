// The status a host reads through GetStatus as loads follow one another, with the working engine:
// what the host reference promises, since no event reports a change of the play state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MessagePump.h"
#include "UserHostFixture.h"

namespace {
class HostStatus : public UserHostFixture {};
}  // namespace

// Read right after each call returns: a video load is playing at once, Pause and Stop change the
// state, and a thumbnail or photo load leaves it as it was.
TEST_F(HostStatus, EachCallLeavesTheStatusTheReferenceGives) {
    ASSERT_NE(OpenPreview(), nullptr);
    const std::wstring clip = WriteVideo(L"clip.avi");
    const std::wstring picture = WritePhoto(L"photo.bmp", 64, 48);
    EXPECT_EQ(api.GetStatus(preview), PV_STATUS_STOPPED) << "a new window";

    struct Step {
        const char* what;
        std::function<int()> call;
        int nStatus;
    };
    const Step steps[] = {
        {"video", [&] { return api.LoadFile(preview, clip.c_str(), 0); }, PV_STATUS_PLAYING},
        {"Pause", [&] { return api.Pause(preview); }, PV_STATUS_PAUSED},
        {"Stop", [&] { return api.Stop(preview); }, PV_STATUS_STOPPED},
        {"video as a thumbnail", [&] { return api.LoadFile(preview, clip.c_str(), 1); }, PV_STATUS_STOPPED},
        {"video", [&] { return api.LoadFile(preview, clip.c_str(), 0); }, PV_STATUS_PLAYING},
        {"Stop", [&] { return api.Stop(preview); }, PV_STATUS_STOPPED},
        {"photo", [&] { return api.LoadFile(preview, picture.c_str(), 0); }, PV_STATUS_STOPPED},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.call(), 1);
        EXPECT_EQ(api.GetStatus(preview), step.nStatus);
    }
}

// A video that plays to its end reads stopped from then on, with no event for it.
TEST_F(HostStatus, AVideoThatPlayedToItsEndReadsStopped) {
    ASSERT_NE(OpenPreview(), nullptr);
    const std::wstring clip = WriteVideo(L"clip.avi");
    ASSERT_EQ(api.LoadFile(preview, clip.c_str(), 0), 1);
    ASSERT_EQ(api.GetStatus(preview), PV_STATUS_PLAYING);
    events.clear();
    EXPECT_TRUE(PumpAsHostUntil(
        host->Get(), [&] { return api.GetStatus(preview) == PV_STATUS_STOPPED; }, 10000))
        << "still " << api.GetStatus(preview) << " ten seconds after the start of a one-second video";
    EXPECT_TRUE(events.empty()) << "the end raised event " << events.front().nEvent;
}
