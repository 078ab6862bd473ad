// The loader for a German-speaking user (run with LC_ALL=de_DE.UTF-8, which Wine takes as the
// interface language): which library each layout of folders gives.
#include <gtest/gtest.h>

#include "LoaderTestSupport.h"
#include "ResourceIds.h"
#include "ResourceRecord.h"
#include "ScopedWindow.h"
#include "StagingFolder.h"

namespace {

const wchar_t kLibrary[] = L"QVPreview.crl";
// Differs from the neutral library's "Close", so the text read back tells which of the two
// libraries was loaded.
const wchar_t kGermanClose[] = L"Schlie\u00dfen";

class LoaderGerman : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so a machine without the German interface
    // language reports skipped tests, not failures.
    void SetUp() override {
        if (UiLocaleName() != L"de-DE") GTEST_SKIP() << "the UI language is not de-DE; LC_ALL did not take";
    }
};

enum Source { kNone, kNeutral, kGerman, kBroken };

// Puts one library, or none, at a path relative to the stage. A failed ASSERT leaves this helper
// only: the test is marked as failed, but its body runs on.
void Stage(const StagingFolder& stage, Source source, const std::wstring& strRelative) {
    switch (source) {
        case kNone:
            break;
        case kNeutral:
            ASSERT_TRUE(stage.CopyIn(NeutralLibraryPath(), strRelative));
            break;
        case kGerman:
            ASSERT_TRUE(stage.CopyIn(GermanLibraryPath(), strRelative));
            break;
        case kBroken:
            // The file exists under the right name but cannot be loaded as a library, which tells
            // a loader that merely finds a file from one that checks the load before it settles on
            // it.
            ASSERT_TRUE(stage.WriteText(strRelative, "not a library"));
            break;
    }
}

}  // namespace

TEST_F(LoaderGerman, PicksTheMostSpecificLibraryThatLoads) {
    struct Case {
        const char* name;
        Source localeFolder;  // de-DE\QVPreview.crl
        Source parentFolder;  // de\QVPreview.crl
        Source neutral;       // QVPreview.crl
        LONG expected;
        const wchar_t* pszCloseText;
        WORD wPrimaryLanguage;  // of words[2]; LANG_NEUTRAL for the neutral library
    };
    const Case cases[] = {
        {"locale folder and neutral", kGerman, kNone, kNeutral, S_OK, kGermanClose, LANG_GERMAN},
        {"locale folder only", kGerman, kNone, kNone, S_OK, kGermanClose, LANG_GERMAN},
        {"parent language folder", kNone, kGerman, kNeutral, S_OK, kGermanClose, LANG_GERMAN},
        {"neutral only", kNone, kNone, kNeutral, S_OK, L"Close", LANG_NEUTRAL},
        {"broken locale library gives way", kBroken, kNone, kNeutral, S_OK, L"Close", LANG_NEUTRAL},
        {"nothing", kNone, kNone, kNone, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), L"", LANG_NEUTRAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder stage;
        ASSERT_TRUE(stage.CopyIn(CallerDllPath(), L"qvloadcaller.dll"));
        Stage(stage, c.localeFolder, L"de-DE\\QVPreview.crl");
        Stage(stage, c.parentFolder, L"de\\QVPreview.crl");
        Stage(stage, c.neutral, kLibrary);

        // Declared after the stage and so destroyed before it, since a library file that is still
        // loaded cannot be deleted.
        ResourceRecord record;
        EXPECT_EQ(c.expected, LoadThroughCaller(stage.PathOf(L"qvloadcaller.dll"), kLibrary, record.Out()));
        EXPECT_EQ(c.pszCloseText, LoadText(record.Module(), IDS_CLOSE_TIP));
        // The low ten bits of a language identifier are the primary language: 0x0407 gives 0x07,
        // LANG_GERMAN. A word of 0, as after a failed load, gives LANG_NEUTRAL.
        EXPECT_EQ(c.wPrimaryLanguage, PRIMARYLANGID(record.Info().words[2]));
    }
}

// The caller sits where its own path and the neutral library's still fit in MAX_PATH but the
// localised one's does not: the loader must not cut the path short, it takes the neutral one.
TEST_F(LoaderGerman, LocalisedPathTooLongFallsBackToNeutral) {
    // MAX_PATH is 260 and counts the terminating null, so the folder gets 240 characters. The
    // neutral path adds 14 and makes 254, which fits; the localised one makes 260, one too many.
    const size_t nFolder = MAX_PATH - 20;  // + "\de-DE\QVPreview.crl" (20) reaches MAX_PATH
    StagingFolder stage(nFolder);
    ASSERT_EQ(nFolder, stage.Path().size());
    ASSERT_TRUE(stage.CopyIn(CallerDllPath(), L"c.dll"));
    ASSERT_TRUE(stage.CopyIn(NeutralLibraryPath(), kLibrary));
    // The German library has to be really there; without it the neutral one would be chosen anyway
    // and the test would prove nothing.
    if (!stage.CopyIn(GermanLibraryPath(), L"de-DE\\QVPreview.crl"))
        GTEST_SKIP() << "cannot plant a file past MAX_PATH here";

    ResourceRecord record;
    ASSERT_EQ(S_OK, LoadThroughCaller(stage.PathOf(L"c.dll"), kLibrary, record.Out()));
    EXPECT_EQ(L"Close", LoadText(record.Module(), IDS_CLOSE_TIP));
}

// The shipped layout: bin\QVPreview.crl and bin\de-DE\QVPreview.crl beside the executable.
TEST_F(LoaderGerman, ShippedLayoutGivesGermanDialogsAndStrings) {
    ResourceRecord record;
    ASSERT_EQ(S_OK, QVLoadMUIAwareResourceLibrary(kLibrary, nullptr, nullptr, nullptr, record.Out()));
    EXPECT_EQ(0x0407u, record.Info().words[2]);
    EXPECT_EQ(L"Lautst\u00e4rke", LoadText(record.Module(), IDS_VOLUME));

    // The crop template has the WS_CHILD style and cannot be created without a parent window.
    ScopedWindow owner(
        ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
    ASSERT_NE(nullptr, owner.Get()) << "no window can be made: is there a display?";
    ScopedWindow panel(CreateTemplate(record.Module(), IDD_CROP, owner.Get()));
    ASSERT_NE(nullptr, panel.Get());
    // The button text comes from the dialog template, not from the string table, so the two checks
    // cover both kinds of resource.
    wchar_t szText[64] = {};
    ::GetDlgItemTextW(panel.Get(), IDC_CROP_APPLY, szText, 64);
    EXPECT_STREQ(L"\u00dcbernehmen", szText);
}
