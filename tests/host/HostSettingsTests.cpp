// The settings as a host sees them: "App.vni" beside the host program decides whether a preview
// window sets itself up, and "Displaytime" goes back to the per-user settings file on close and
// on destruction. Each case runs the probe program from a folder of its own, so that its
// "App.vni" and its settings file belong to that case alone.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <fstream>
#include <string>

#include "HostStaging.h"
#include "ProbeRun.h"
#include "QVPreview.h"

namespace {

std::wstring SettingsFolderFor(const std::wstring& appId) {
    wchar_t sz[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, sz);
    std::wstring folder = std::wstring(sz) + L"\\Quorvex";
    return appId.empty() ? folder : folder + L"\\" + appId;
}

std::wstring SettingsFileFor(const std::wstring& appId) { return SettingsFolderFor(appId) + L"\\QVPreview2.cfg"; }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

// A name no other test process uses.
std::wstring UniqueAppId(const wchar_t* pszCase) {
    return L"QVHostTests-" + std::to_wstring(GetCurrentProcessId()) + L"-" + pszCase;
}

void RemoveSettings(const std::wstring& appId) {
    DeleteFileW(SettingsFileFor(appId).c_str());
    RemoveDirectoryW(SettingsFolderFor(appId).c_str());
}

}  // namespace

// The probe's Escape (the window closes) writes this line whatever else happened.
const char kEscapeTrace[] = "CQVPreviewDlg::OnFSKeyDown VK_ESCAPE";

// The window says why with a trace line; an APPID that is not one folder name makes no folder
// anywhere.
TEST(HostSettings, WithoutAUsableAppIdTheWindowIsCreatedButDoesNothingAndWritesNothing) {
    const std::string kNoAppID =
        "CQVPreviewDlg::OnInitDialog set-up stopped: settings not located (no APPID in App.vni) | " +
        std::string(kEscapeTrace);
    const std::string kNotAName =
        "CQVPreviewDlg::OnInitDialog set-up stopped: settings not located (the APPID is "
        "not a single folder name) | " +
        std::string(kEscapeTrace);
    const std::wstring nested = UniqueAppId(L"outer") + L"\\inner";
    struct Case {
        const char* name;
        std::string appInfo;  // empty: no "App.vni"
        std::wstring settingsFile;
        std::string trace;
        bool bFolderOfFileMadeElsewhere;  // the ID could only have made that folder in this run
    };
    const Case cases[] = {
        {"no App.vni", "", SettingsFileFor(L""), kNoAppID, false},
        {"APPID notfound", "[Main]\r\nAPPID=notfound\r\n", SettingsFileFor(L"notfound"), kNoAppID, false},
        {"APPID NotFound", "[Main]\r\nAPPID=NotFound\r\n", SettingsFileFor(L"NotFound"), kNoAppID, false},
        {"empty APPID", "[Main]\r\nAPPID=\r\n", SettingsFileFor(L""), kNoAppID, false},
        {"APPID in another section", "[Other]\r\nAPPID=QVHostTestsOther\r\n", SettingsFileFor(L"QVHostTestsOther"),
         kNoAppID, false},
        // Would be C:\users\EscapedApp.
        {"APPID climbing out", "[Main]\r\nAPPID=..\\..\\..\\..\\EscapedApp\r\n",
         SettingsFileFor(L"..\\..\\..\\..\\EscapedApp"), kNotAName, true},
        {"absolute APPID", "[Main]\r\nAPPID=C:\\QVHostTestsAbsolute\r\n", L"C:\\QVHostTestsAbsolute\\QVPreview2.cfg",
         kNotAName, true},
        {"APPID of two names", "[Main]\r\nAPPID=" + std::string(nested.begin(), nested.end()) + "\r\n",
         SettingsFileFor(nested), kNotAName, true},
        {"APPID naming a device", "[Main]\r\nAPPID=NUL.cfg\r\n", SettingsFileFor(L"NUL.cfg"), kNotAName, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder folder;
        if (!c.appInfo.empty()) {
            ASSERT_TRUE(folder.WriteText(L"App.vni", c.appInfo));
        }
        ASSERT_TRUE(StageProbe(folder));
        ProbeReport report = RunProbe(folder, c.settingsFile);
        EXPECT_EQ(report["load"], "1");
        EXPECT_EQ(report["create"], "1");
        EXPECT_EQ(report["panels"], "0");
        EXPECT_EQ(report["play"], "0");
        EXPECT_EQ(report["loadfile"], "0");
        EXPECT_EQ(report["afterClose"], "<nofile>");
        EXPECT_EQ(report["destroyed"], "1");
        EXPECT_EQ(report["afterDestroy"], "<nofile>");
        EXPECT_EQ(report["unloaded"], "1");
        EXPECT_EQ(report["trace"], c.trace);
        EXPECT_FALSE(Exists(c.settingsFile));
        if (c.bFolderOfFileMadeElsewhere) {
            EXPECT_FALSE(Exists(FolderOf(c.settingsFile)));
        }
    }
}

TEST(HostSettings, DisplaytimeIsWrittenBackAsReadOnCloseAndOnDestroy) {
    struct Case {
        const wchar_t* name;
        const char* stored;  // nullptr: no settings file before
        const char* written;
    };
    const Case cases[] = {
        {L"twelve", "[QVPreview]\r\nDisplaytime=12\r\n", "12"},
        {L"trailing", "[QVPreview]\r\nDisplaytime=12abc\r\n", "12"},
        {L"negative", "[QVPreview]\r\nDisplaytime=-7\r\n", "-7"},
        {L"letters", "[QVPreview]\r\nDisplaytime=abc\r\n", "0"},
        {L"empty", "[QVPreview]\r\nDisplaytime=\r\n", "0"},
        {L"otherkey", "[QVPreview]\r\nOther=5\r\n", "0"},
        {L"nofile", nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name);
        std::wstring appId = UniqueAppId(c.name);
        StagingFolder folder;
        ASSERT_TRUE(
            folder.WriteText(L"App.vni", "[Main]\r\nAPPID=" + std::string(appId.begin(), appId.end()) + "\r\n"));
        std::wstring settingsFile = SettingsFileFor(appId);
        if (c.stored) {
            CreateDirectoryW(SettingsFolderFor(L"").c_str(), nullptr);
            CreateDirectoryW(SettingsFolderFor(appId).c_str(), nullptr);
            std::ofstream(settingsFile.c_str(), std::ios::binary) << c.stored;
        }
        ASSERT_TRUE(StageProbe(folder));
        ProbeReport report = RunProbe(folder, settingsFile);
        EXPECT_EQ(report["create"], "1");
        EXPECT_EQ(report["panels"], "3");
        EXPECT_EQ(report["play"], "1");
        EXPECT_EQ(report["loadfile"], "1");
        EXPECT_EQ(report["closeEvents"], "1");
        EXPECT_EQ(report["afterClose"], c.written);
        EXPECT_EQ(report["destroyed"], "1");
        EXPECT_EQ(report["afterDestroy"], c.written);
        EXPECT_EQ(report["trace"], kEscapeTrace);
        RemoveSettings(appId);
    }
}

// The common formats with the working engine: refused as always unless the host's "App.vni" adds
// their extensions; a malformed entry is left out with a trace line and the rest still counts.
TEST(HostSettings, MediaSectionAddsTheExtensionsAHostOptsInTo) {
    for (const wchar_t* pszMedia : {L"media-clip.mp4", L"media-photo.gif"})
        if (!Exists(StagingFolder::BinFolder() + L"\\" + pszMedia))
            GTEST_SKIP() << "no test media (made with ffmpeg at build time)";
    const std::string kMalformed =
        "QVMediaExtensions: [Media] Video entry \"mp4\" ignored: not a dot and 1 to 8 letters or digits | ";
    struct Case {
        const char* name;
        std::string media;  // the [Media] section, if any
        const wchar_t* file;
        const char* loaded;
        int nStatus;
        std::string trace;  // before the Escape line
    };
    const Case cases[] = {
        {"mp4, no section", "", L"media-clip.mp4", "0", PV_STATUS_STOPPED, ""},
        {"mp4 opted in", "[Media]\r\nVideo=.mp4;.m4v;.mov;.mkv;.webm\r\n", L"media-clip.mp4", "1", PV_STATUS_PLAYING,
         ""},
        {"mp4 opted in as MP4", "[Media]\r\nVideo=.MP4\r\n", L"media-clip.mp4", "1", PV_STATUS_PLAYING, ""},
        {"mp4 beside a malformed entry", "[Media]\r\nVideo=mp4;.mp4\r\n", L"media-clip.mp4", "1", PV_STATUS_PLAYING,
         kMalformed},
        {"gif, no section", "", L"media-photo.gif", "0", PV_STATUS_STOPPED, ""},
        {"gif opted in", "[Media]\r\nPhoto=.gif\r\n", L"media-photo.gif", "1", PV_STATUS_STOPPED, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring appId = UniqueAppId(L"media");
        StagingFolder folder;
        ASSERT_TRUE(folder.WriteText(L"App.vni",
                                     "[Main]\r\nAPPID=" + std::string(appId.begin(), appId.end()) + "\r\n" + c.media));
        ASSERT_TRUE(StageProbe(folder, false) && StageParts(folder, kStageLibrary | kStageLoader | kStageResources) &&
                    StageStandIns(folder) && folder.CopyFromBin(c.file));
        ProbeReport report = RunProbe(folder, SettingsFileFor(appId), L"", c.file);
        EXPECT_EQ(report["panels"], "3");
        EXPECT_EQ(report["loadfile"], c.loaded);
        EXPECT_EQ(report["status"], std::to_string(c.nStatus));
        EXPECT_EQ(report["trace"], c.trace + kEscapeTrace);
        RemoveSettings(appId);
    }
}
