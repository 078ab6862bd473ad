// The skin-path slots and the choice of skin file from a slot, beside this executable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/SkinPaths.h"
#include "tests/settings/TestFiles.h"

using namespace testfiles;

namespace {

const SkinSlot kAllSlots[] = {SkinSlot::Preview,      SkinSlot::CropApply,     SkinSlot::PhotoControl,
                              SkinSlot::VideoControl, SkinSlot::FullScreenBar, SkinSlot::Volume,
                              SkinSlot::Zoom};

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Files made for one row, removed when it is done.
class RowFiles {
public:
    explicit RowFiles(const std::vector<std::wstring>& paths) {
        for (const std::wstring& path : paths) {
            std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
            CreateFolders(folder);
            m_ok = m_ok && WriteTextFile(path, "skin");
            m_paths.push_back(path);
        }
    }
    ~RowFiles() {
        for (const std::wstring& path : m_paths) DeleteFileW(path.c_str());
        for (const std::wstring& folder : m_folders) RemoveTree(folder);
    }
    RowFiles(const RowFiles&) = delete;
    RowFiles& operator=(const RowFiles&) = delete;
    bool Ok() const { return m_ok; }

private:
    // Creates the missing folders, remembering the outermost one made.
    void CreateFolders(const std::wstring& folder) {
        if (IsFolder(folder)) return;
        CreateFolders(folder.substr(0, folder.find_last_of(L'\\')));
        if (CreateDirectoryW(folder.c_str(), nullptr) && m_folders.empty()) m_folders.push_back(folder);
    }

    std::vector<std::wstring> m_paths;
    std::vector<std::wstring> m_folders;
    bool m_ok = true;
};

}  // namespace

TEST(SkinPathSlots, AreEmptyAtLoadAndAllTakeTheLastPathCutTo259) {
    for (SkinSlot slot : kAllSlots) EXPECT_STREQ(GetSkinPath(slot), L"");
    EXPECT_EQ(SetSkinPaths(L"D:\\Skins\\Blue.bff"), 1);
    for (SkinSlot slot : kAllSlots) EXPECT_STREQ(GetSkinPath(slot), L"D:\\Skins\\Blue.bff");

    EXPECT_EQ(SetSkinPaths(nullptr), 0);
    for (SkinSlot slot : kAllSlots) EXPECT_STREQ(GetSkinPath(slot), L"D:\\Skins\\Blue.bff");

    const std::wstring longPath = L"D:\\" + std::wstring(297, L'x');
    EXPECT_EQ(SetSkinPaths(longPath.c_str()), 1);
    for (SkinSlot slot : kAllSlots) EXPECT_EQ(std::wstring(GetSkinPath(slot)), longPath.substr(0, 259));
    EXPECT_STREQ(GetSkinPath(SkinSlot::Count), L"");
}

TEST(SkinFileChoice, FollowsTheSlotsFormAndTheFilesBesideTheExecutable) {
    ExeFolderTurn turn;
    const std::wstring exe = ExeFolder();
    const std::wstring longRelative = L"\\" + std::wstring(299, L'x');
    const std::wstring longDrive = L"D:\\" + std::wstring(297, L'x');
    struct Case {
        std::wstring slot;                // passed through SetSkinPaths
        std::vector<std::wstring> files;  // made for the row
        std::wstring skinFile;
    } const kCases[] = {
        {L"D:\\Skins\\Blue.bff", {}, L"D:\\Skins\\Blue.bff"},
        {longDrive, {}, longDrive.substr(0, 259)},
        {L"\\Skins\\Blue.bff", {exe + L"\\Skins\\Blue.bff"}, exe + L"\\Skins\\Blue.bff"},
        {L"\\Skins\\Blue.bff", {}, exe + L"\\Capture_PreviewDe.bff"},
        {L"Skins\\Blue.bff", {exe + L"Skins\\Blue.bff"}, exe + L"Skins\\Blue.bff"},
        {L"Skins\\Blue.bff", {}, exe + L"\\Capture_PreviewDe.bff"},
        {L"\\\\server\\share\\Blue.bff", {}, exe + L"\\Capture_PreviewDe.bff"},
        {L"\\\\server\\share\\Blue.bff", {exe + L"\\server\\share\\Blue.bff"}, exe + L"\\\\server\\share\\Blue.bff"},
        {L"", {exe + L"\\Capture_Preview.bff"}, exe + L"\\Capture_Preview.bff"},
        {L"", {}, exe + L"\\Capture_PreviewDe.bff"},
        // Too long to append: the folder itself remains, and it exists.
        {longRelative, {}, exe},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("slot \"" + Narrow(c.slot) + "\" with " + std::to_string(c.files.size()) + " file(s)");
        RowFiles files(c.files);
        ASSERT_TRUE(files.Ok());
        ASSERT_EQ(SetSkinPaths(c.slot.c_str()), 1);
        for (SkinSlot slot : kAllSlots) {
            CString strSkinFile(L"unset");
            EXPECT_TRUE(ChooseSkinFile(GetSkinPath(slot), strSkinFile));
            EXPECT_EQ(std::wstring(strSkinFile), c.skinFile);
        }
    }
}
