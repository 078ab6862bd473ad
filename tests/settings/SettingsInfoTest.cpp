// QVSettingsInfo on files of the test's own: values, their cut-off, writing, folder creation.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "StagingFolder.h"
#include "TestFiles.h"
#include "settings/QVSettingsInfo.h"

using namespace testfiles;

namespace {

// A settings file in a fresh folder under the temporary folder, removed afterwards.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder = m_staging.Path();
        ASSERT_FALSE(m_folder.empty());
        m_file = m_folder + L"\\QVPreview2.cfg";
    }

    std::wstring Raw(LPCWSTR pszKey) const {
        wchar_t sz[512] = L"";
        GetPrivateProfileStringW(L"QVPreview", pszKey, L"<none>", sz, 512, m_file.c_str());
        return sz;
    }

    StagingFolder m_staging;
    std::wstring m_folder;
    std::wstring m_file;
};

}  // namespace

TEST_F(SettingsFileTest, ReadIntStoresTheLeadingNumberAndReportsWhetherAValueWasThere) {
    struct Case {
        const char* pszLine;  // nullptr: no such key
        BOOL bFound;
        int nValue;
    } const kCases[] = {
        {"Displaytime=12", TRUE, 12},       {"Displaytime=12abc", TRUE, 12}, {"Displaytime=abc", TRUE, 0},
        {"Displaytime=-7", TRUE, -7},       {"Displaytime=", FALSE, 0},      {nullptr, FALSE, 0},
        {"Displaytime=notfound", FALSE, 0}, {"displaytime=5", TRUE, 5},      {"Displaytime=  42  ", TRUE, 42},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszLine ? c.pszLine : "(no key)");
        std::string text = "[QVPreview]\r\nOther=3\r\n";
        if (c.pszLine) text += std::string(c.pszLine) + "\r\n";
        ASSERT_TRUE(WriteTextFile(m_file, text));
        QVSettingsInfo settings;
        ASSERT_TRUE(settings.SetFileName(m_file.c_str()));
        settings.SetSection(L"QVPreview");
        int nValue = 99;
        EXPECT_EQ(settings.ReadInt(L"Displaytime", nValue), c.bFound);
        EXPECT_EQ(nValue, c.nValue);
    }
}

TEST_F(SettingsFileTest, ReadStringCutsLongValuesAndLeavesTheOutValueWhenAbsent) {
    const std::string longValue(300, 'v');
    ASSERT_TRUE(WriteTextFile(m_file, "[QVPreview]\r\nLong=" + longValue + "\r\nEmpty=\r\nNone=NotFound\r\n"));
    QVSettingsInfo settings;
    settings.SetFileName(m_file.c_str());
    settings.SetSection(L"QVPreview");

    CString strValue;
    EXPECT_TRUE(settings.ReadString(L"Long", strValue));
    EXPECT_EQ(std::wstring(strValue), std::wstring(255, L'v'));

    for (LPCWSTR pszKey : {L"Empty", L"None", L"Missing"}) {
        SCOPED_TRACE(testing::Message() << "key " << std::string(pszKey, pszKey + wcslen(pszKey)));
        CString strKept(L"kept");
        EXPECT_FALSE(settings.ReadString(pszKey, strKept));
        EXPECT_EQ(std::wstring(strKept), L"kept");
    }
    settings.SetSection(L"Elsewhere");
    EXPECT_FALSE(settings.ReadString(L"Long", strValue));
}

TEST_F(SettingsFileTest, WritesCreateTheFileAndSectionAndReadBack) {
    QVSettingsInfo settings;
    settings.SetFileName(m_file.c_str());
    settings.SetSection(L"QVPreview");
    EXPECT_TRUE(settings.WriteInt(L"Displaytime", -7));
    EXPECT_EQ(Raw(L"Displaytime"), L"-7");
    EXPECT_TRUE(settings.WriteInt(L"Displaytime", 0));
    EXPECT_EQ(Raw(L"Displaytime"), L"0");
    EXPECT_TRUE(settings.WriteString(L"Name", L"Blue"));
    EXPECT_EQ(Raw(L"Name"), L"Blue");

    int nValue = 99;
    EXPECT_TRUE(settings.ReadInt(L"Displaytime", nValue));
    EXPECT_EQ(nValue, 0);
}

TEST_F(SettingsFileTest, WithoutAFileNameNothingIsReadOrWritten) {
    ASSERT_TRUE(WriteTextFile(m_file, "[QVPreview]\r\nDisplaytime=12\r\n"));
    QVSettingsInfo settings;
    EXPECT_FALSE(settings.SetFileName(L""));
    settings.SetSection(L"QVPreview");
    EXPECT_FALSE(settings.WriteInt(L"Displaytime", 5));
    EXPECT_FALSE(settings.WriteString(L"Name", L"Blue"));
    int nValue = 99;
    EXPECT_FALSE(settings.ReadInt(L"Displaytime", nValue));
    EXPECT_EQ(nValue, 0);
    EXPECT_EQ(Raw(L"Displaytime"), L"12");
}

TEST_F(SettingsFileTest, CreateFolderTreeMakesMissingFoldersAndAcceptsWhatExists) {
    ASSERT_TRUE(WriteTextFile(m_folder + L"\\plain.txt", "x"));
    struct Case {
        const wchar_t* pszPath;  // relative to the test folder unless it starts with '*'
        BOOL bResult;
        const wchar_t* pszFolderAfter;  // a folder that must exist afterwards, or nullptr
    } const kCases[] = {
        {L"a", TRUE, L"a"},
        {L"b\\c\\d", TRUE, L"b\\c\\d"},
        {L"e\\f\\", TRUE, L"e\\f"},
        {L"b\\c", TRUE, L"b\\c"},
        {L"plain.txt", TRUE, nullptr},
        {L"plain.txt\\g", FALSE, nullptr},
        {L"*qv-no-such-folder-anywhere", FALSE, nullptr},
        {L"*", FALSE, nullptr},
    };
    for (const Case& c : kCases) {
        std::wstring path = c.pszPath[0] == L'*' ? std::wstring(c.pszPath + 1) : m_folder + L"\\" + c.pszPath;
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        EXPECT_EQ(QVSettingsInfo::CreateFolderTree(path.c_str()), c.bResult);
        if (c.pszFolderAfter) {
            EXPECT_TRUE(IsFolder(m_folder + L"\\" + c.pszFolderAfter));
        }
    }
    EXPECT_TRUE(IsPlainFile(m_folder + L"\\plain.txt"));
    EXPECT_EQ(GetFileAttributesW(L"qv-no-such-folder-anywhere"), INVALID_FILE_ATTRIBUTES);
}

TEST(SettingsModuleFolder, IsTheFolderOfTheHostExecutableWithItsBackslash) {
    EXPECT_EQ(std::wstring(QVSettingsInfo::GetModuleFolder()), ExeFolder() + L"\\");
}

// Two hosts starting at once make the same settings folder: the one that loses the race between
// the existence check and the creation still has its folder.
TEST_F(SettingsFileTest, CreateFolderTreeSucceedsForEveryoneMakingTheSameFolderAtOnce) {
    const int kThreads = 8;
    const int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        std::wstring path = m_folder + L"\\r" + std::to_wstring(round) + L"\\x\\y\\z";
        std::atomic<int> nWaiting(kThreads);
        std::atomic<int> nFailed(0);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                --nWaiting;
                while (nWaiting > 0) std::this_thread::yield();
                if (!QVSettingsInfo::CreateFolderTree(path.c_str())) ++nFailed;
            });
        }
        for (std::thread& t : threads) t.join();
        ASSERT_EQ(nFailed, 0) << "round " << round;
        EXPECT_TRUE(IsFolder(path));
    }
}
