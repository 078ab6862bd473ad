// The media extensions a host adds in its "App.vni", section [Media].
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StagingFolder.h"
#include "settings/QVMediaExtensions.h"

namespace {
using Names = std::vector<std::wstring>;

Names Strings(const std::vector<CString>& list) {
    Names names;
    for (const CString& s : list) names.push_back(static_cast<LPCWSTR>(s));
    return names;
}
}  // namespace

TEST(MediaExtensions, AppInfoTextsGiveTheListsOfWellFormedEntries) {
    struct Case {
        const char* name;
        std::string appInfo;
        Names photo;
        Names video;
    };
    const Case cases[] = {
        {"no section", "[Main]\r\nAPPID=Host\r\n", {}, {}},
        {"the common formats",
         "[Media]\r\nPhoto=.gif\r\nVideo=.mp4;.m4v;.mov;.mkv;.webm\r\n",
         {L".gif"},
         {L".mp4", L".m4v", L".mov", L".mkv", L".webm"}},
        {"section and keys in any case", "[MEDIA]\r\nphoto=.GIF\r\nVIDEO=.Mp4\r\n", {L".GIF"}, {L".Mp4"}},
        {"spaces and empty entries", "[Media]\r\nVideo= .mp4 ; ;.mkv;\r\n", {}, {L".mp4", L".mkv"}},
        {"eight letters, not nine", "[Media]\r\nVideo=.abcdefgh;.abcdefghi\r\n", {}, {L".abcdefgh"}},
        {"no dot, dot alone, two dots", "[Media]\r\nVideo=mp4;.;..mp4;.m.p4;.ok\r\n", {}, {L".ok"}},
        {"paths and wildcards", "[Media]\r\nVideo=.\\x;*.mkv;.mk?;C:\\a.mp4;.mov\r\n", {}, {L".mov"}},
        {"letters beyond ASCII", "[Media]\r\nPhoto=.h\xC3\xA9ic;.heic\r\n", {L".heic"}, {}},
        {"in another section", "[Main]\r\nVideo=.mp4\r\n", {}, {}},
        {"empty values", "[Media]\r\nPhoto=\r\nVideo=\r\n", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder folder;
        ASSERT_TRUE(folder.WriteText(L"App.vni", c.appInfo));
        QVMediaExtensions media;
        media.ReadFile(folder.PathOf(L"App.vni").c_str());
        EXPECT_EQ(Strings(media.Photo()), c.photo);
        EXPECT_EQ(Strings(media.Video()), c.video);
    }
}

TEST(MediaExtensions, MalformedEntriesAreReportedAsWritten) {
    QVMediaExtensions::List list = QVMediaExtensions::Parse(L" mp4 ;.mkv; .a b ;.abcdefghi;;.webm");
    EXPECT_EQ(Strings(list.accepted), (Names{L".mkv", L".webm"}));
    EXPECT_EQ(Strings(list.ignored), (Names{L"mp4", L".a b", L".abcdefghi"}));
}

TEST(MediaExtensions, ListLongerThanTheReaderTakesLosesOnlyItsCutEntry) {
    std::string value;
    while (value.size() < 4100) value += ".mp4;";
    StagingFolder folder;
    ASSERT_TRUE(folder.WriteText(L"App.vni", "[Media]\r\nVideo=" + value + ".webm\r\n"));
    QVMediaExtensions media;
    media.ReadFile(folder.PathOf(L"App.vni").c_str());
    ASSERT_FALSE(media.Video().empty());
    for (const CString& entry : media.Video()) EXPECT_STREQ(entry, L".mp4");
    EXPECT_TRUE(media.IsVideo(L".MP4"));
    EXPECT_FALSE(media.IsVideo(L".webm")) << "beyond what was read";
}
