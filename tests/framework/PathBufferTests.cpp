// The one path helper: what it joins, and that a path that would not fit MAX_PATH - 1 characters
// is refused and left as it was, never cut; the file dialog proposes names by the same rule.
#include <gtest/gtest.h>

#include <string>

#include "CFileDialog.h"
#include "CPathBuffer.h"

namespace {

// A path of exactly n characters.
std::wstring PathOfLength(size_t n, wchar_t cLast = L'a') {
    // The three characters of "C:\\" count towards n, so 259 gives them plus 256 letters. n must
    // be at least 3: below that the subtraction wraps around and the string constructor throws.
    std::wstring path = L"C:\\" + std::wstring(n - 3, L'a');
    // Overwrites the last character instead of adding one, so the length stays n even when a test
    // asks for a path that ends in a separator.
    path.back() = cLast;
    return path;
}

enum class Op { Assign, Append, AppendText, RemoveFileName, RemoveExtension };

// Runs one table row's operation. The two removals have no result to pass on and count as
// successful, so their rows must expect true.
bool Apply(CPathBuffer& path, Op op, const std::wstring& arg) {
    switch (op) {
        case Op::Assign:
            return path.Assign(arg.c_str());
        case Op::Append:
            return path.Append(arg.c_str());
        case Op::AppendText:
            return path.AppendText(arg.c_str());
        case Op::RemoveFileName:
            path.RemoveFileName();
            return true;
        case Op::RemoveExtension:
            path.RemoveExtension();
            return true;
    }
    return false;
}

}  // namespace

TEST(PathBuffer, JoinsWithOneSeparatorAndRefusesWhatDoesNotFit) {
    // A refused row repeats its start text as the expected one, which proves that nothing was cut
    // or cleared. The limit is 259 characters: 257 + a separator + "x" just fits, 258 + a
    // separator + "x" makes 260 and is refused, while 258 characters that already end in a
    // separator need only the "x" and fit again.
    struct Case {
        const char* name;
        std::wstring start;
        Op op;
        std::wstring arg;
        bool bOk;
        std::wstring expected;
    } cases[] = {
        {"assign fits exactly", L"C:\\old", Op::Assign, PathOfLength(259), true, PathOfLength(259)},
        {"assign one over", L"C:\\old", Op::Assign, PathOfLength(260), false, L"C:\\old"},
        {"assign empty", L"C:\\old", Op::Assign, L"", true, L""},
        {"append adds a separator", L"C:\\Apps", Op::Append, L"de-DE", true, L"C:\\Apps\\de-DE"},
        {"append after a trailing separator", L"C:\\", Op::Append, L"Quorvex", true, L"C:\\Quorvex"},
        {"append skips the part's own separators", L"C:\\Apps", Op::Append, L"\\\\Suite", true, L"C:\\Apps\\Suite"},
        {"append nested part", L"C:\\Apps", Op::Append, L"Vendor\\Suite", true, L"C:\\Apps\\Vendor\\Suite"},
        {"append to a drive", L"C:", Op::Append, L"host.exe", true, L"C:\\host.exe"},
        {"append to an empty path", L"", Op::Append, L"App.vni", true, L"App.vni"},
        {"append an empty part", L"C:\\Apps", Op::Append, L"", true, L"C:\\Apps"},
        {"append a part of separators only", L"C:\\Apps", Op::Append, L"\\", true, L"C:\\Apps"},
        {"append fits exactly", PathOfLength(257), Op::Append, L"x", true, PathOfLength(257) + L"\\x"},
        {"append one over", PathOfLength(258), Op::Append, L"x", false, PathOfLength(258)},
        {"append after a trailing separator fits exactly", PathOfLength(258, L'\\'), Op::Append, L"x", true,
         PathOfLength(258, L'\\') + L"x"},
        {"append text as it is", L"C:\\Apps\\Host", Op::AppendText, L"Skins\\Blue.bff", true,
         L"C:\\Apps\\HostSkins\\Blue.bff"},
        {"append text fits exactly", PathOfLength(255), Op::AppendText, L".jpg", true, PathOfLength(255) + L".jpg"},
        {"append text one over", PathOfLength(256), Op::AppendText, L".jpg", false, PathOfLength(256)},
        {"append empty text", L"C:\\Apps", Op::AppendText, L"", true, L"C:\\Apps"},
        {"file name removed", L"D:\\Pics\\party.jpg", Op::RemoveFileName, L"", true, L"D:\\Pics"},
        {"file name removed, root kept", L"D:\\party.jpg", Op::RemoveFileName, L"", true, L"D:\\"},
        {"file name removed, no folder", L"party.jpg", Op::RemoveFileName, L"", true, L""},
        {"extension removed", L"D:\\Pics\\a.b.jpg", Op::RemoveExtension, L"", true, L"D:\\Pics\\a.b"},
        {"a dot in a folder is no extension", L"D:\\x.y\\name", Op::RemoveExtension, L"", true, L"D:\\x.y\\name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPathBuffer path;
        // The start text must fit by itself, or the row would test nothing. A failure here ends
        // the whole test, not just this row.
        ASSERT_TRUE(path.Assign(c.start.c_str()));
        EXPECT_EQ(Apply(path, c.op, c.arg), c.bOk);
        EXPECT_EQ(std::wstring(path.Get()), c.expected);
        // Compared apart from the text, since a length that no longer matches the buffer would not
        // show in Get().
        EXPECT_EQ(path.GetLength(), c.expected.size());
    }
}

TEST(PathBuffer, ModuleFolderIsCutAtTheLastSeparator) {
    wchar_t szExe[MAX_PATH] = L"";
    DWORD n = GetModuleFileNameW(nullptr, szExe, MAX_PATH);
    // GetModuleFileNameW returns 0 on failure and the buffer size when it had to cut the path, so
    // only a value strictly between the two is a whole path.
    ASSERT_TRUE(n > 0 && n < MAX_PATH);
    std::wstring exe(szExe, n);
    size_t nSlash = exe.find_last_of(L'\\');

    CPathBuffer folder;
    ASSERT_TRUE(folder.AssignModuleFolder(nullptr));
    // The expected folder stops before the separator at nSlash. The Append below has to put that
    // separator back to arrive at the full program path again.
    EXPECT_EQ(std::wstring(folder.Get()), exe.substr(0, nSlash));
    ASSERT_TRUE(folder.Append(exe.substr(nSlash + 1).c_str()));
    EXPECT_EQ(std::wstring(folder.Get()), exe);

    // A handle that names no module leaves the path as it was.
    CPathBuffer none;
    // A known text goes in first: with an empty path, a call that cleared the buffer would look
    // the same as one that left it alone.
    ASSERT_TRUE(none.Assign(L"C:\\old"));
    EXPECT_FALSE(none.AssignModuleFolder(reinterpret_cast<HMODULE>(static_cast<INT_PTR>(0x10))));
    EXPECT_STREQ(none.Get(), L"C:\\old");
}

TEST(PathBuffer, FileDialogProposesNoNameRatherThanACutOne) {
    struct Case {
        const char* name;
        std::wstring proposed;
        std::wstring expected;
    } cases[] = {
        {"fits exactly", PathOfLength(259), PathOfLength(259)},
        {"one over", PathOfLength(260), L""},
        {"none", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is only constructed, not shown. The proposed name is then read both from the
        // structure's own buffer and through GetPathName, and the two must agree.
        CFileDialog dlg(FALSE, nullptr, c.proposed.c_str(), 0, L"Photo (*.jpg)|*.jpg|", nullptr);
        EXPECT_EQ(std::wstring(dlg.m_ofn.lpstrFile), c.expected);
        EXPECT_EQ(std::wstring(dlg.GetPathName()), c.expected);
    }
}
