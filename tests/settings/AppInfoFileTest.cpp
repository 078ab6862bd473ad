// The host's "App.vni" beside the (test) executable and the per-user settings file it locates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "settings/QVSettingsInfo.h"

using namespace testfiles;

namespace {

// Each wide character is cut to one char, so only ASCII comes through whole. That is enough for
// trace labels and for the names written to "App.vni".
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Owns "App.vni" beside the executable (the test cases take turns with it) and the folders the
// test makes under <application data>\Quorvex.
class AppInfoFileTest : public testing::Test {
protected:
    // A run that ended before its TearDown may have left the file behind, and the cases without an
    // "App.vni" need it gone. A failed delete is ignored, since usually there is nothing to
    // delete.
    void SetUp() override { DeleteFileW(AppInfoFile().c_str()); }
    void TearDown() override {
        DeleteFileW(AppInfoFile().c_str());
        // The folders of the test go first, because RemoveDirectoryW below removes only an empty
        // folder.
        for (const std::wstring& folder : m_made) RemoveTree(folder);
        RemoveDirectoryW(QuorvexFolder().c_str());  // only when no one else uses it
    }

    static std::wstring AppInfoFile() { return ExeFolder() + L"\\App.vni"; }
    static std::wstring QuorvexFolder() { return AppDataFolder() + L"\\Quorvex"; }

    // Quoted, so that spaces at either end reach the reader.
    bool WriteAppID(const std::wstring& appID) {
        return WriteTextFile(AppInfoFile(), "[Main]\r\nAPPID=\"" + Narrow(appID) + "\"\r\n");
    }
    // <application data>\Quorvex\<first name of appID>, removed after the test.
    std::wstring SettingsFolder(const std::wstring& appID) {
        // A name without a backslash is taken whole, since find gives npos; for "Vendor\Suite" the
        // folder registered is Quorvex\Vendor, while the path returned keeps both names. Call this
        // before the settings are located, so that TeardDown cleans up even when an assertion ends
        // the test early.
        m_made.push_back(QuorvexFolder() + L"\\" + appID.substr(0, appID.find(L'\\')));
        return QuorvexFolder() + L"\\" + appID;
    }

    // As a member it is made before SetUp and destroyed after TearDown, so both deletions of
    // "App.vni" fall within its lifetime.
    ExeFolderTurn m_turn;
    std::vector<std::wstring> m_made;
};

}  // namespace

TEST_F(AppInfoFileTest, GetAppIDReadsMainAPPIDAndTreatsEmptyAndNotFoundAsAbsent) {
    // The reader cuts a long value instead of refusing it: of these 300 characters the last case
    // expects 255. The string must outlive the table, which keeps only a pointer to its text.
    const std::string longAppID = "[Main]\r\nAPPID=" + std::string(300, 'a') + "\r\n";
    struct Case {
        const char* pszFile;  // nullptr: no App.vni
        BOOL bFound;
        std::wstring appID;
    } const kCases[] = {
        {nullptr, FALSE, L""},
        {"[Main]\r\nOther=1\r\n", FALSE, L""},
        {"[Other]\r\nAPPID=Elsewhere\r\n", FALSE, L""},
        {"[Main]\r\nAPPID=\r\n", FALSE, L""},
        {"[Main]\r\nAPPID=notfound\r\n", FALSE, L""},
        {"[Main]\r\nAPPID=NotFound\r\n", FALSE, L""},
        {"[Main]\r\nAPPID=CaptureSuite\r\n", TRUE, L"CaptureSuite"},
        {"[main]\r\nappid=CaptureSuite\r\n", TRUE, L"CaptureSuite"},
        {"[Main]\r\nAPPID=Vendor\\Suite\r\n", TRUE, L"Vendor\\Suite"},
        {longAppID.c_str(), TRUE, std::wstring(255, L'a')},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszFile ? c.pszFile : "(no App.vni)");
        // Every case starts without the file, or the text of the case before could answer for this
        // one.
        DeleteFileW(AppInfoFile().c_str());
        if (c.pszFile) {
            ASSERT_TRUE(WriteTextFile(AppInfoFile(), c.pszFile));
        }
        CString strAppID(L"before");
        EXPECT_EQ(QVSettingsInfo::GetAppID(strAppID), c.bFound);
        // What the string holds after a miss is left open; only the return value counts then.
        if (c.bFound) {
            EXPECT_EQ(std::wstring(strAppID), c.appID);
        }
    }
}

TEST_F(AppInfoFileTest, LocateMakesTheFolderOfTheAppIDUnderApplicationData) {
    const std::wstring kAppIDs[] = {UniqueName(L"QVSettingsTest-"), UniqueName(L"QV Settings Test v1.2-")};
    for (const std::wstring& appID : kAppIDs) {
        SCOPED_TRACE(Narrow(appID));
        ASSERT_TRUE(WriteAppID(appID));
        std::wstring folder = SettingsFolder(appID);
        QVSettingsInfo settings;
        EXPECT_TRUE(settings.LocateForApp());
        // Checked before the first write: locating alone must make the folder.
        EXPECT_TRUE(IsFolder(folder));

        settings.SetSection(L"QVPreview");
        EXPECT_TRUE(settings.WriteInt(L"Displaytime", 12));
        wchar_t sz[32] = L"";
        // Read back through the platform's own profile call, which pins the file name, section and
        // key independently of ReadInt. A missing key gives the empty default and fails the
        // comparison.
        GetPrivateProfileStringW(L"QVPreview", L"Displaytime", L"", sz, 32, (folder + L"\\QVPreview2.cfg").c_str());
        EXPECT_STREQ(sz, L"12");
        int nValue = 0;
        EXPECT_TRUE(settings.ReadInt(L"Displaytime", nValue));
        EXPECT_EQ(nValue, 12);
    }
}

// The APPID names one folder under <application data>\Quorvex; anything that could lead
// elsewhere or name a device counts as settings that cannot be located.
TEST_F(AppInfoFileTest, OnlyAnAppIDThatIsOneFolderNameIsLocated) {
    const std::wstring unique = UniqueName(L"QVName-");
    // Near misses stand on both sides. "COM10-..." and "CONSOLE-..." only begin like devices and
    // are accepted, while "NUL.txt" and "nul .cfg" are still the device despite the extension.
    // Dots and spaces are fine at the front or inside but not at the end, where Windows drops them
    // and another folder would be meant.
    struct Case {
        std::wstring appID;
        bool bLocated;
    } const kCases[] = {
        {unique, true},
        {unique + L" with spaces", true},
        {unique + L".v2", true},
        {L" " + unique, true},
        {unique + L"..twice", true},
        {L"COM10-" + unique, true},
        {L"CONSOLE-" + unique, true},
        {L"..\\..\\..\\..\\EscapedApp", false},
        {L"..", false},
        {L".", false},
        {unique + L"\\Nested", false},
        {unique + L"/Nested", false},
        {L"\\" + unique, false},
        {L"C:\\" + unique, false},
        {L"C:" + unique, false},
        {L"\\\\server\\share", false},
        {unique + L":stream", false},
        {unique + L".", false},
        {unique + L" ", false},
        {unique + L"*", false},
        {unique + L"?", false},
        {unique + L"<a>", false},
        {unique + L"|a", false},
        {unique + L"\"a", false},
        {unique + L"\ta", false},
        {L"CON", false},
        {L"con", false},
        {L"Prn", false},
        {L"AUX", false},
        {L"NUL.txt", false},
        {L"nul .cfg", false},
        {L"COM1", false},
        {L"com9.log", false},
        {L"LPT1", false},
        {L"lpt9", false},
    };
    // Where the first refused name would lead: its four steps up from Quorvex are three from the
    // application data folder.
    const std::wstring escaped = AppDataFolder() + L"\\..\\..\\..\\EscapedApp";
    for (const Case& c : kCases) {
        SCOPED_TRACE(Narrow(c.appID));
        ASSERT_TRUE(WriteAppID(c.appID));
        // Only names that are to be located may be registered for removal. For ".." TearDown would
        // be handed Quorvex\.., which is the application data folder itself.
        if (c.bLocated) SettingsFolder(c.appID);
        QVSettingsInfo settings;
        // Neither null nor a real reason, so the checks below show that success clears the pointer
        // and failure replaces it.
        LPCWSTR pszWhyNot = L"untouched";
        EXPECT_EQ(settings.LocateForApp(&pszWhyNot), c.bLocated ? TRUE : FALSE);
        if (c.bLocated) {
            EXPECT_EQ(pszWhyNot, nullptr);
            EXPECT_TRUE(IsFolder(QuorvexFolder() + L"\\" + c.appID));
        } else {
            ASSERT_NE(pszWhyNot, nullptr);
            EXPECT_STREQ(pszWhyNot, L"the APPID is not a single folder name");
        }
        settings.SetSection(L"QVPreview");
        // After a failed locate, a write must report failure too.
        EXPECT_EQ(settings.WriteInt(L"Displaytime", 1), c.bLocated ? TRUE : FALSE);
        EXPECT_FALSE(IsFolder(escaped));
    }
}

// Names the test cannot write through the 8-bit "App.vni": the ports with a superscript digit
// are devices too, other names beyond ASCII are ordinary folder names.
TEST(AppIDFolderName, NamesBeyondAsciiAreJudgedAsFolderNames) {
    // U+00B9, U+00B2 and U+00B3 are the superscript digits 1 to 3; U+00B4 is an accent, so that
    // name is ordinary. U+2215 only looks like a slash and separates nothing. Its literal is split
    // because the "b" would otherwise be read as another hex digit. Empty and null names are
    // refused.
    struct Case {
        const wchar_t* pszName;
        bool bSingleFolder;
    } const kCases[] = {
        {L"COM\x00b9", false},
        {L"lpt\x00b2", false},
        {L"LPT\x00b3.txt", false},
        {L"COM\x00b4", true},
        {L"Fotos-\x00fc\x00e4", true},
        {L"\x65e5\x672c", true},
        {L"a\x2215"
         L"b",
         true},
        {L"", false},
        {nullptr, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName ? Narrow(c.pszName) : "(null)");
        EXPECT_EQ(QVSettingsInfo::IsSingleFolderName(c.pszName), c.bSingleFolder);
    }
}

TEST_F(AppInfoFileTest, TheReasonForSettingsThatCannotBeLocatedIsGiven) {
    // Short enough to escape the reader's cut at 255 and valid as a name, so only the length can
    // refuse it: 250 characters, a separator and the 14 of "QVPreview2.cfg" already pass 259
    // without the folder in front.
    const std::string longAppID = "[Main]\r\nAPPID=" + std::string(250, 'x') + "\r\n";
    struct Case {
        const char* pszFile;  // nullptr: no App.vni
        const wchar_t* pszWhyNot;
    } const kCases[] = {
        {nullptr, L"no APPID in App.vni"},
        {"[Main]\r\nAPPID=NotFound\r\n", L"no APPID in App.vni"},
        {"[Main]\r\nAPPID=a\\b\r\n", L"the APPID is not a single folder name"},
        {longAppID.c_str(), L"the settings path is too long"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszFile ? c.pszFile : "(no App.vni)");
        DeleteFileW(AppInfoFile().c_str());
        if (c.pszFile) {
            ASSERT_TRUE(WriteTextFile(AppInfoFile(), c.pszFile));
        }
        QVSettingsInfo settings;
        LPCWSTR pszWhyNot = nullptr;
        EXPECT_FALSE(settings.LocateForApp(&pszWhyNot));
        EXPECT_STREQ(pszWhyNot, c.pszWhyNot);
    }
}

TEST_F(AppInfoFileTest, WithoutAnAppIDNothingIsLocatedAndNothingWritten) {
    // The cast gives both list elements one type; a bare nullptr beside a string literal would not
    // let the list's type be deduced.
    for (const char* pszFile : {static_cast<const char*>(nullptr), "[Main]\r\nAPPID=notfound\r\n"}) {
        SCOPED_TRACE(pszFile ? pszFile : "(no App.vni)");
        DeleteFileW(AppInfoFile().c_str());
        if (pszFile) {
            ASSERT_TRUE(WriteTextFile(AppInfoFile(), pszFile));
        }
        // Called only to have the folder removed should the test fail and one be made.
        SettingsFolder(L"notfound");
        QVSettingsInfo settings;
        EXPECT_FALSE(settings.LocateForApp());
        settings.SetSection(L"QVPreview");
        EXPECT_FALSE(settings.WriteInt(L"Displaytime", 0));
        EXPECT_EQ(GetFileAttributesW((QuorvexFolder() + L"\\notfound").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(AppInfoFileTest, AFolderPathThatIsAPlainFileLocatesButWritesFail) {
    std::wstring appID = UniqueName(L"QVSettingsTest-");
    ASSERT_TRUE(WriteAppID(appID));
    std::wstring folder = SettingsFolder(appID);
    // The parent must exist before a plain file can take the settings folder's name in it.
    ASSERT_TRUE(QVSettingsInfo::CreateFolderTree(QuorvexFolder().c_str()));
    ASSERT_TRUE(WriteTextFile(folder, "not a folder"));

    QVSettingsInfo settings;
    // Locating succeeds although the folder cannot be made; the obstacle shows only at the write.
    EXPECT_TRUE(settings.LocateForApp());
    settings.SetSection(L"QVPreview");
    EXPECT_FALSE(settings.WriteInt(L"Displaytime", 3));
    // A start value other than 0 shows that a failed read still sets the result to 0.
    int nValue = 99;
    EXPECT_FALSE(settings.ReadInt(L"Displaytime", nValue));
    EXPECT_EQ(nValue, 0);
    EXPECT_TRUE(IsPlainFile(folder));
}

// A path that would not fit the platform's 260 characters fails cleanly and makes no folder.
TEST_F(AppInfoFileTest, SettingsPathsLongerThanMaxPathAreRefused) {
    const std::wstring prefix = UniqueName(L"QVLong-");
    // <quorvex>\<appID>\QVPreview2.cfg is 259 characters at the limit.
    const int nLimit = 259 - int(QuorvexFolder().size()) - 1 - 15;
    // The padding length below is an unsigned subtraction, which would wrap round if the prefix
    // were longer than the name. With a Quorvex path of 40 characters the limit is 259 - 40 - 1 -
    // 15 = 203, the 15 being the backslash and "QVPreview2.cfg".
    ASSERT_GT(nLimit, int(prefix.size()));
    struct Case {
        // The longest name that fits, the first that does not, and the longest the reader returns.
        int nAppIDLength;
        BOOL bLocated;
    } const kCases[] = {{nLimit, TRUE}, {nLimit + 1, FALSE}, {255, FALSE}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "APPID of " << c.nAppIDLength << " characters");
        std::wstring appID = prefix + std::wstring(size_t(c.nAppIDLength) - prefix.size(), L'x');
        ASSERT_TRUE(WriteAppID(appID));
        std::wstring folder = SettingsFolder(appID);
        QVSettingsInfo settings;
        EXPECT_EQ(settings.LocateForApp(), c.bLocated);
        // A refused length must leave no folder behind, so the check has to come before any folder
        // is made.
        EXPECT_EQ(IsFolder(folder), c.bLocated != FALSE);
        settings.SetSection(L"QVPreview");
        EXPECT_EQ(settings.WriteInt(L"Displaytime", 1), c.bLocated);
    }
}
