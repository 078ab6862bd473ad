// The loader for a user whose language has no folder of its own (run with LC_ALL=en_US.UTF-8):
// where it looks, what it refuses, and the record it hands out and takes back.
#include <gtest/gtest.h>

#include <vector>

#include "LoaderTestSupport.h"
#include "ResourceIds.h"
#include "ResourceRecord.h"
#include "ScopedLibrary.h"
#include "ScopedWindow.h"
#include "StagingFolder.h"

namespace {

const wchar_t kLibrary[] = L"QVPreview.crl";

class LoaderNeutral : public ::testing::Test {
protected:
    // The expected results hold only for this interface language, so another one skips the tests
    // instead of failing them.
    void SetUp() override {
        if (UiLocaleName() != L"en-US") GTEST_SKIP() << "the UI language is not en-US; LC_ALL did not take";
    }
};

// Sets the current folder for the scope of a test.
class CurrentFolder {
public:
    // The old folder is read before the new one is set, because the destructor goes back to it.
    // Changed() tells whether the switch worked; a test must check it, or it would run in the
    // wrong folder.
    explicit CurrentFolder(const std::wstring& strPath) {
        ::GetCurrentDirectoryW(MAX_PATH, m_szPrevious);
        m_bChanged = ::SetCurrentDirectoryW(strPath.c_str()) != FALSE;
    }
    // The current folder belongs to the whole process, so one left changed would carry over into
    // later tests.
    ~CurrentFolder() { ::SetCurrentDirectoryW(m_szPrevious); }
    bool Changed() const { return m_bChanged; }

private:
    wchar_t m_szPrevious[MAX_PATH] = {};
    bool m_bChanged = false;
};

}  // namespace

TEST_F(LoaderNeutral, EnglishUserGetsTheNeutralLibraryBesideTheCaller) {
    StagingFolder stage;
    ASSERT_TRUE(stage.CopyIn(CallerDllPath(), L"qvloadcaller.dll"));
    ASSERT_TRUE(stage.CopyIn(NeutralLibraryPath(), kLibrary));
    // A decoy: this library would load without trouble, but its folder is not that of the user's
    // language, so "Close" must still come back.
    ASSERT_TRUE(stage.CopyIn(GermanLibraryPath(), L"de-DE\\QVPreview.crl"));

    ResourceRecord record;
    ASSERT_EQ(S_OK, LoadThroughCaller(stage.PathOf(L"qvloadcaller.dll"), kLibrary, record.Out()));
    EXPECT_NE(nullptr, record.Module());
    // A successful load leaves the signature in words[1], which the free looks for later, and 0 in
    // words[2] when the neutral library was taken.
    EXPECT_EQ(QVLOADRS_SIGNATURE, record.Info().words[1]);
    EXPECT_EQ(0u, record.Info().words[2]);
    EXPECT_EQ(L"Close", LoadText(record.Module(), IDS_CLOSE_TIP));
    EXPECT_EQ(S_OK, record.Free());
}

// The test executable's own folder holds a QVPreview.crl too: only the caller's folder counts,
// and a library planted in the current folder is never taken.
TEST_F(LoaderNeutral, LooksOnlyInTheCallersFolder) {
    struct Case {
        const char* name;
        bool bStageBesideCaller;
        bool bPlantInCurrentFolder;
        LONG expected;
        const wchar_t* pszCloseText;
    };
    const Case cases[] = {
        {"nothing anywhere", false, false, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), L""},
        {"only in the current folder", false, true, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), L""},
        {"beside the caller and a German one in the current folder", true, true, S_OK, L"Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StagingFolder stage;
        StagingFolder current;
        ASSERT_TRUE(stage.CopyIn(CallerDllPath(), L"qvloadcaller.dll"));
        if (c.bStageBesideCaller) {
            ASSERT_TRUE(stage.CopyIn(NeutralLibraryPath(), kLibrary));
        }
        if (c.bPlantInCurrentFolder) {
            // The German library is planted both directly in the current folder and in its en-US
            // subfolder, the two places a search there would try. Its text is not "Close", so the
            // third case would show at once if the planted file had been taken.
            ASSERT_TRUE(current.CopyIn(GermanLibraryPath(), kLibrary));
            ASSERT_TRUE(current.CopyIn(GermanLibraryPath(), L"en-US\\QVPreview.crl"));
        }
        // Declared after the folder it enters, so the old current folder is back before that one
        // is destroyed; Windows does not remove a folder that is a process's current one.
        CurrentFolder cd(current.Path());
        ASSERT_TRUE(cd.Changed());

        ResourceRecord record;
        EXPECT_EQ(c.expected, LoadThroughCaller(stage.PathOf(L"qvloadcaller.dll"), kLibrary, record.Out()));
        EXPECT_EQ(c.pszCloseText, LoadText(record.Module(), IDS_CLOSE_TIP));
        // Failure codes have the top bit set and are negative as a LONG: file not found is
        // 0x80070002.
        if (c.expected < 0) {
            EXPECT_EQ(nullptr, record.Module());
            EXPECT_EQ(S_OK, record.Free()) << "the free must accept the record of a failed load";
        }
    }
}

// The executable's folder holds QVPreview.crl and de-DE\QVPreview.crl, so every refused name
// below would otherwise reach a real file.
TEST_F(LoaderNeutral, RefusesNamesThatAreNotPlainFileNames) {
    // Longer than MAX_PATH (260) even before a folder is put in front of it.
    const std::wstring strLong(300, L'a');
    // Kept in a named string because the table below stores only the pointer from c_str(), which
    // must stay valid through the loop.
    const std::wstring strFull = NeutralLibraryPath();
    struct Case {
        const wchar_t* pszName;
        LONG expected;
    };
    // A search for backslashes alone would not be enough. "C:QVPreview.crl" has no separator but
    // is relative to the current folder of drive C, "QVPreview.crl:stream" names a stream within a
    // file, and ".." is a folder.
    const Case cases[] = {
        {kLibrary, S_OK},
        {nullptr, E_INVALIDARG},
        {L"", E_INVALIDARG},
        {L"de-DE\\QVPreview.crl", E_INVALIDARG},
        {L"de-DE/QVPreview.crl", E_INVALIDARG},
        {L"..\\bin\\QVPreview.crl", E_INVALIDARG},
        {L"..", E_INVALIDARG},
        {L"C:QVPreview.crl", E_INVALIDARG},
        {L"QVPreview.crl:stream", E_INVALIDARG},
        {strFull.c_str(), E_INVALIDARG},
        {strLong.c_str(), E_INVALIDARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "name " << (c.pszName ? c.pszName : L"(null)"));
        ResourceRecord record;
        QVMUIAWARERESOURCELIBRARYINFO* pInfo = record.Out();
        // Filled with a pattern first, so that the zeros checked after a refusal can only have
        // been written by the loader.
        pInfo->words[0] = pInfo->words[1] = pInfo->words[2] = 0xCCCCCCCC;
        EXPECT_EQ(c.expected, QVLoadMUIAwareResourceLibrary(c.pszName, nullptr, nullptr, nullptr, pInfo));
        if (c.expected < 0) {
            EXPECT_EQ(0u, record.Info().words[0]);
            EXPECT_EQ(0u, record.Info().words[1]);
            EXPECT_EQ(0u, record.Info().words[2]);
        }
    }
    // Without a record there is nothing to clear, and the error is E_POINTER, not the E_INVALIDARG
    // of a bad name.
    EXPECT_EQ(E_POINTER, QVLoadMUIAwareResourceLibrary(kLibrary, nullptr, nullptr, nullptr, nullptr));
}

// Called straight from the test executable, the loader takes bin\QVPreview.crl, the layout the
// product ships in; the handle must serve dialog templates and strings.
TEST_F(LoaderNeutral, HandleServesDialogsAndStrings) {
    ResourceRecord record;
    ASSERT_EQ(S_OK, QVLoadMUIAwareResourceLibrary(kLibrary, nullptr, nullptr, nullptr, record.Out()));
    // The frame extraction template is a popup, so it can be created without a parent.
    ScopedWindow dialog(CreateTemplate(record.Module(), IDD_SNAP30, nullptr));
    ASSERT_NE(nullptr, dialog.Get()) << "error " << ::GetLastError();
    EXPECT_NE(nullptr, ::GetDlgItem(dialog.Get(), IDC_SNAP_PROGRESS));
    EXPECT_EQ(L"Saving %s...", LoadText(record.Module(), IDS_SNAP_STATUS));
}

TEST_F(LoaderNeutral, FreeReleasesTheLibraryAndRefusesForeignRecords) {
    StagingFolder stage;
    ASSERT_TRUE(stage.CopyIn(CallerDllPath(), L"qvloadcaller.dll"));
    ASSERT_TRUE(stage.CopyIn(NeutralLibraryPath(), kLibrary));
    ResourceRecord record;
    ASSERT_EQ(S_OK, LoadThroughCaller(stage.PathOf(L"qvloadcaller.dll"), kLibrary, record.Out()));

    // A copy that differs from the good record only in its signature word, so the refusal must
    // come from that word. The original stays intact for the real free below.
    QVMUIAWARERESOURCELIBRARYINFO foreign = record.Info();
    foreign.words[1] = 0;
    EXPECT_EQ(E_INVALIDARG, QVFreeMUIAwareResourceLibrary(foreign));
    EXPECT_EQ(L"Close", LoadText(record.Module(), IDS_CLOSE_TIP)) << "a refused record must not free the module";

    // The two deletions frame the free: Windows refuses to delete a library file while it is
    // loaded, so the failure before and the success after show that the free let go of it.
    EXPECT_EQ(FALSE, ::DeleteFileW(stage.PathOf(kLibrary).c_str())) << "a loaded library is in use";
    EXPECT_EQ(S_OK, record.Free());
    EXPECT_NE(FALSE, ::DeleteFileW(stage.PathOf(kLibrary).c_str())) << "the free must release the file";

    // An all-zero record is what a failed load leaves behind, and freeing it succeeds, unlike the
    // record above where only the signature was cleared.
    EXPECT_EQ(S_OK, QVFreeMUIAwareResourceLibrary(QVMUIAWARERESOURCELIBRARYINFO{}));
}
