// The contents of QVPreview.crl, in every language: each dialog template creates and holds the
// controls the code looks up, each string exists, and the anchoring tables fit their templates.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "AnchorFlags.h"
#include "LoaderTestSupport.h"
#include "ResourceIds.h"
#include "ScopedLibrary.h"
#include "ScopedWindow.h"

namespace {

// Window class names, compared without regard to case. The slider and progress classes exist only
// once the common controls are registered, which the fixture's SetUp does.
const wchar_t kButton[] = L"Button";
const wchar_t kStatic[] = L"Static";
const wchar_t kSlider[] = L"msctls_trackbar32";
const wchar_t kProgress[] = L"msctls_progress32";

// One control a template must hold. bVisible is the control's own WS_VISIBLE bit, not whether it
// can be seen on screen, as the dialogs around it may be hidden.
struct ExpectedControl {
    int nID;
    const wchar_t* pszClass;
    bool bVisible;
};

// The list of controls must be complete, because the test compares its size with the number of
// controls created. Their order does not matter.
struct ExpectedTemplate {
    UINT nID;
    const char* name;
    std::vector<ExpectedControl> controls;
};

// The table is built at the first call and shared by later ones. A control added to a template, or
// a new template, needs its entry here, or the template test fails.
const std::vector<ExpectedTemplate>& Templates() {
    static const std::vector<ExpectedTemplate> templates = {
        {IDD_PREVIEW,
         "preview window",
         {{IDC_CLOSE_PREVIEW, kButton, true},
          {IDC_FILENAME, kStatic, true},
          {IDC_VIEW_AREA, kStatic, false},
          {IDC_PANEL_AREA, kStatic, false}}},
        {IDD_PHOTOCONTROLS,
         "photo panel",
         {{IDC_PREVIOUS, kButton, true},
          {IDC_NEXT, kButton, true},
          {IDC_FIT, kButton, true},
          {IDC_ZOOM, kButton, true},
          {IDC_CROP, kButton, true},
          {IDC_COUNTER, kStatic, true}}},
        {IDD_VIDEOCONTROLS,
         "video panel",
         {{IDC_PREVIOUS, kButton, true},
          {IDC_PLAYPAUSE, kButton, true},
          {IDC_STOP, kButton, true},
          {IDC_NEXT, kButton, true},
          {IDC_SEEK, kSlider, true},
          {IDC_TIME, kStatic, true},
          {IDC_FIT, kButton, true},
          {IDC_VOLUME, kButton, true},
          {IDC_VIDEO_SPARE, kStatic, false},
          {IDC_SNAPSHOT, kButton, true},
          {IDC_COUNTER, kStatic, true}}},
        {IDD_ZOOM, "zoom popup", {{IDC_ZOOM_SLIDER, kSlider, true}}},
        {IDD_CROP, "crop panel", {{IDC_CROP_APPLY, kButton, true}, {IDC_CROP_CANCEL, kButton, true}}},
        {IDD_VOLUME, "volume popup", {{IDC_VOLUME_SLIDER, kSlider, true}, {IDC_MUTE, kButton, true}}},
        {IDD_SNAP30,
         "frame extraction",
         {{IDC_SNAP_PROGRESS, kProgress, true}, {IDC_SNAP_STATUS, kStatic, true}, {IDOK, kButton, true}}},
        {IDD_FULLSCREENBAR,
         "full-screen bar",
         {{IDC_FS_FILENAME, kStatic, true},
          {IDC_COUNTER, kStatic, true},
          {IDC_FS_SEEK, kSlider, true},
          {IDC_FS_TIME, kStatic, true},
          {IDC_FS_PREVIOUS, kButton, true},
          {IDC_FS_PLAY, kButton, true},
          {IDC_FS_STOP, kButton, true},
          {IDC_FS_NEXT, kButton, true},
          {IDC_SNAPSHOT, kButton, true},
          {IDC_FS_SPARE, kStatic, false},
          {IDC_MUTE, kButton, true},
          {IDC_FS_VOLUME, kSlider, true},
          {IDC_FS_EXIT, kButton, true}}},
    };
    return templates;
}

// The name serves failure messages alone; the checks go by the ID.
struct StringSpec {
    UINT nID;
    const char* name;
};

// Compared with the libraries in both directions: a string listed here must exist in each
// language, and a string found in a library but not listed here fails the test too.
const StringSpec kStrings[] = {
    {IDS_MUTE, "IDS_MUTE"},
    {IDS_UNMUTE, "IDS_UNMUTE"},
    {IDS_CLOSE_TIP, "IDS_CLOSE_TIP"},
    {IDS_BEST_FIT, "IDS_BEST_FIT"},
    {IDS_PREVIOUS, "IDS_PREVIOUS"},
    {IDS_NEXT, "IDS_NEXT"},
    {IDS_PLAYPAUSE, "IDS_PLAYPAUSE"},
    {IDS_STOP, "IDS_STOP"},
    {IDS_ACTUAL_SIZE, "IDS_ACTUAL_SIZE"},
    {IDS_SAVE_CROP_QUESTION, "IDS_SAVE_CROP_QUESTION"},
    {IDS_CROP, "IDS_CROP"},
    {IDS_APPLY_CROP, "IDS_APPLY_CROP"},
    {IDS_ZOOM, "IDS_ZOOM"},
    {IDS_CANCEL_CROP_TIP, "IDS_CANCEL_CROP_TIP"},
    {IDS_CANCEL, "IDS_CANCEL"},
    {IDS_SNAPSHOT, "IDS_SNAPSHOT"},
    {IDS_SNAP_STATUS, "IDS_SNAP_STATUS"},
    {IDS_SNAP_TITLE, "IDS_SNAP_TITLE"},
    {IDS_EXIT_FULLSCREEN, "IDS_EXIT_FULLSCREEN"},
    {IDS_VOLUME, "IDS_VOLUME"},
};

// The system passes a numeric resource name as a small integer in the pointer itself and a textual
// one as a real pointer. Only numeric names are collected. Returning TRUE goes on with the
// enumeration; FALSE would end it at the first name.
BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR pszName, LONG_PTR lParam) {
    if (IS_INTRESOURCE(pszName))
        reinterpret_cast<std::set<UINT>*>(lParam)->insert(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(pszName)));
    return TRUE;
}

// The IDs of the resources of one type. The callback fills the set through the pointer passed as
// lParam; a type that the module does not hold gives an empty set.
std::set<UINT> ResourceNames(HMODULE hModule, LPCWSTR pszType) {
    std::set<UINT> names;
    ::EnumResourceNamesW(hModule, pszType, CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

// The style word of a DIALOGEX template, as the resource holds it.
DWORD TemplateStyle(HMODULE hModule, UINT nID) {
    HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(nID), RT_DIALOG);
    HGLOBAL hData = hRes ? ::LoadResource(hModule, hRes) : nullptr;
    const WORD* pWords = hData ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
    // An extended template starts with version 1 and signature 0xFFFF. Two words, then the help ID
    // and the extended style of four bytes each, make 12 bytes, so the style lies at word 6 and
    // ends at byte 16, the least size accepted. A missing resource or an old-style template gives
    // 0.
    if (!pWords || ::SizeofResource(hModule, hRes) < 16 || pWords[0] != 1 || pWords[1] != 0xFFFF) return 0;
    DWORD dwStyle;
    std::memcpy(&dwStyle, pWords + 6, sizeof(dwStyle));  // after dlgVer, signature, helpID, exStyle
    return dwStyle;
}

// Reads a table as pairs of control ID and anchor flags. The size in bytes goes out separately, so
// that a caller can tell a missing table (0) from one that does not divide into pairs.
std::vector<std::pair<WORD, WORD>> AnchorTable(HMODULE hModule, UINT nID, DWORD* pcbSize) {
    HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(nID), RT_QV_ANCHORS);
    HGLOBAL hData = hRes ? ::LoadResource(hModule, hRes) : nullptr;
    const WORD* pWords = hData ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
    *pcbSize = pWords ? ::SizeofResource(hModule, hRes) : 0;
    std::vector<std::pair<WORD, WORD>> pairs;
    // The bound i + 1 keeps the second word of a pair inside the resource. With 16 bytes there are
    // 8 words and 4 pairs; with 10 bytes there are 5 words, and the loop stops after 2 pairs and
    // drops the last word.
    for (DWORD i = 0; i + 1 < *pcbSize / sizeof(WORD); i += 2) pairs.emplace_back(pWords[i], pWords[i + 1]);
    return pairs;
}

// The control's rectangle in the client coordinates of its dialog. GetWindowRect gives screen
// coordinates; mapping from the null window, which stands for the screen, converts both corners,
// hence the 2 points. The control must exist, as its handle is not checked.
RECT ClientRectOf(HWND hDlg, int nID) {
    RECT rc = {};
    HWND hControl = ::GetDlgItem(hDlg, nID);
    ::GetWindowRect(hControl, &rc);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::wstring ClassOf(HWND hWnd) {
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    return szClass;
}

struct Language {
    const char* name;
    std::wstring strPath;
};

// Opens both languages' libraries before each test and makes one host window to be the parent of
// the dialogs. The tests walk m_languages and m_libraries with one index, so the two must keep the
// same order and length.
class ResourceLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first dialog is made: a template with a slider or a progress bar
        // cannot be created while its class is not registered.
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
        ::InitCommonControlsEx(&icc);
        // The child templates need a parent. The host is created without WS_VISIBLE, so nothing
        // appears on screen, and if even this fails there is no display and the test is skipped.
        m_host.reset(new ScopedWindow(::CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                                        nullptr, nullptr, nullptr, nullptr)));
        if (!m_host->Get()) GTEST_SKIP() << "no window can be made: is there a display?";
        for (const Language& language : m_languages) {
            m_libraries.push_back(OpenResourceLibrary(language.strPath));
            // Stops at the first library that does not open, since the test bodies use the handles
            // by index without checking them.
            ASSERT_NE(nullptr, m_libraries.back().Get()) << language.name << " library missing";
        }
    }

    HWND Host() const { return m_host->Get(); }

    // Index 0 is English and index 1 German; the spot checks on the German text rely on that.
    const std::vector<Language> m_languages = {{"English", NeutralLibraryPath()}, {"German", GermanLibraryPath()}};
    std::vector<ScopedLibrary> m_libraries;  // one per language, same order

private:
    // Held by pointer because the window is made in SetUp, where a failure can still skip the
    // test. As the last member it is destroyed before the libraries.
    std::unique_ptr<ScopedWindow> m_host;
};

}  // namespace

// Creates each template in each language and compares the outcome with the table in both
// directions, so a control or template lost in one translation shows up just like one added there.
TEST_F(ResourceLibrary, EveryTemplateCreatesWithExactlyItsControls) {
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        HMODULE hModule = m_libraries[nLang].Get();
        std::set<UINT> expectedTemplates;
        for (const ExpectedTemplate& tmpl : Templates()) {
            expectedTemplates.insert(tmpl.nID);
            SCOPED_TRACE(::testing::Message()
                         << m_languages[nLang].name << " template " << tmpl.nID << " (" << tmpl.name << ")");
            ScopedWindow dialog(CreateTemplate(hModule, tmpl.nID, Host()));
            // By default one control whose class cannot be created makes the whole dialog fail, so
            // a valid handle already says something about all of them.
            ASSERT_NE(nullptr, dialog.Get()) << "error " << ::GetLastError();
            RECT rcClient;
            ::GetClientRect(dialog.Get(), &rcClient);

            // Collects the direct children by control ID, walking from the first child through its
            // siblings, so the lookup below does not depend on their order in the template.
            std::map<int, HWND> children;
            for (HWND h = ::GetWindow(dialog.Get(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
                children[::GetDlgCtrlID(h)] = h;
            EXPECT_EQ(tmpl.controls.size(), children.size()) << "controls that no code knows of";
            for (const ExpectedControl& control : tmpl.controls) {
                SCOPED_TRACE(::testing::Message() << "control " << control.nID);
                auto it = children.find(control.nID);
                ASSERT_NE(children.end(), it) << "missing";
                EXPECT_EQ(0, _wcsicmp(control.pszClass, ClassOf(it->second).c_str())) << ClassOf(it->second);
                // Reads the style bit because IsWindowVisible also asks about the parents, and the
                // host is hidden, so it would report each control as hidden.
                EXPECT_EQ(control.bVisible, (::GetWindowLongW(it->second, GWL_STYLE) & WS_VISIBLE) != 0);
                RECT rc = ClientRectOf(dialog.Get(), control.nID);
                // Right and bottom lie just past the last pixel, so they may equal the client
                // size: in a client area 300 wide, a right edge of 300 still fits and 301 does
                // not. Longer translated texts make this worth checking in each language.
                EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= rcClient.right && rc.bottom <= rcClient.bottom)
                    << "outside the dialog: " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
            }
        }
        // The other direction: a dialog in the library that the table does not list fails here.
        EXPECT_EQ(expectedTemplates, ResourceNames(hModule, RT_DIALOG)) << m_languages[nLang].name;
    }
}

TEST_F(ResourceLibrary, TemplateStylesSuitTheirUse) {
    // dwRequired bits must all be set and dwForbidden bits all clear; a bit named in neither is
    // left open.
    struct Case {
        UINT nID;
        DWORD dwRequired;
        DWORD dwForbidden;
    };
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so a row that forbids WS_BORDER along with
    // this mask rules out a title bar as well.
    const DWORD kNoFrame = WS_DLGFRAME | WS_THICKFRAME | WS_SYSMENU;
    const Case cases[] = {
        {IDD_PREVIEW, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_POPUP | WS_BORDER | kNoFrame},
        {IDD_PHOTOCONTROLS, WS_CHILD, WS_VISIBLE | WS_POPUP | WS_BORDER | kNoFrame},
        {IDD_VIDEOCONTROLS, WS_CHILD, WS_VISIBLE | WS_POPUP | WS_BORDER | kNoFrame},
        {IDD_CROP, WS_CHILD, WS_VISIBLE | WS_POPUP | WS_BORDER | kNoFrame},
        // A visible popup would show before it is placed; the volume popup's first click must show it.
        {IDD_ZOOM, WS_POPUP | WS_BORDER, WS_VISIBLE | WS_CHILD | kNoFrame},
        {IDD_VOLUME, WS_POPUP | WS_BORDER, WS_VISIBLE | WS_CHILD | kNoFrame},
        {IDD_SNAP30, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_VISIBLE | WS_CHILD},
        {IDD_FULLSCREENBAR, WS_POPUP, WS_VISIBLE | WS_CHILD | WS_CAPTION | WS_THICKFRAME},
    };
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << m_languages[nLang].name << " template " << c.nID);
            // Taken from the resource, not from a created window, because creating a dialog can
            // change its style bits.
            DWORD dwStyle = TemplateStyle(m_libraries[nLang].Get(), c.nID);
            ASSERT_NE(0u, dwStyle) << "not a DIALOGEX template";
            // Compared with the whole mask: a test for nonzero would accept a popup that has
            // WS_POPUP but lacks WS_BORDER.
            EXPECT_EQ(c.dwRequired, dwStyle & c.dwRequired);
            EXPECT_EQ(0u, dwStyle & c.dwForbidden);
        }
    }
}

TEST_F(ResourceLibrary, ControlStylesMatchHowTheCodeDrivesThem) {
    // Only the bits in dwMask are compared. Horizontal is the absence of TBS_VERT, so those rows
    // mask that bit and expect 0.
    struct Case {
        UINT nTemplate;
        int nControl;
        DWORD dwMask;
        DWORD dwExpected;
        const char* why;
    };
    // The button types are numbers in a bit field, not separate flags: BS_AUTOCHECKBOX is 3 and
    // shares a bit with BS_DEFPUSHBUTTON, which is 1. The whole type field has to be compared.
    const DWORD kCheckButton = BS_TYPEMASK | BS_PUSHLIKE;
    const Case cases[] = {
        {IDD_VIDEOCONTROLS, IDC_VOLUME, kCheckButton, BS_AUTOCHECKBOX | BS_PUSHLIKE, "check shows mute"},
        {IDD_VOLUME, IDC_MUTE, kCheckButton, BS_AUTOCHECKBOX | BS_PUSHLIKE, "check shows mute"},
        {IDD_FULLSCREENBAR, IDC_MUTE, kCheckButton, BS_AUTOCHECKBOX | BS_PUSHLIKE, "check shows mute"},
        {IDD_FULLSCREENBAR, IDC_FS_PLAY, kCheckButton, BS_AUTOCHECKBOX | BS_PUSHLIKE, "check shows playing"},
        {IDD_VIDEOCONTROLS, IDC_SEEK, TBS_VERT, 0, "horizontal seek"},
        {IDD_FULLSCREENBAR, IDC_FS_SEEK, TBS_VERT, 0, "horizontal seek"},
        {IDD_FULLSCREENBAR, IDC_FS_VOLUME, TBS_VERT, 0, "horizontal volume"},
        {IDD_ZOOM, IDC_ZOOM_SLIDER, TBS_VERT | TBS_AUTOTICKS, TBS_VERT | TBS_AUTOTICKS, "vertical, tick frequency set"},
        {IDD_VOLUME, IDC_VOLUME_SLIDER, TBS_VERT | TBS_AUTOTICKS, TBS_VERT | TBS_AUTOTICKS,
         "vertical, tick frequency set"},
        {IDD_PREVIEW, IDC_FILENAME, SS_NOPREFIX, SS_NOPREFIX, "file names may hold '&'"},
        {IDD_FULLSCREENBAR, IDC_FS_FILENAME, SS_NOPREFIX, SS_NOPREFIX, "file names may hold '&'"},
        {IDD_SNAP30, IDC_SNAP_STATUS, SS_NOPREFIX, SS_NOPREFIX, "file names may hold '&'"},
    };
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << m_languages[nLang].name << " template " << c.nTemplate << " control "
                                              << c.nControl << ": " << c.why);
            ScopedWindow dialog(CreateTemplate(m_libraries[nLang].Get(), c.nTemplate, Host()));
            HWND hControl = ::GetDlgItem(dialog.Get(), c.nControl);
            // Covers the dialog too: if the template could not be created, GetDlgItem on the null
            // window gives null as well.
            ASSERT_NE(nullptr, hControl);
            EXPECT_EQ(c.dwExpected, static_cast<DWORD>(::GetWindowLongW(hControl, GWL_STYLE)) & c.dwMask);
        }
    }
}

// The code reads the placeholders' rectangles and puts each panel at the panel area's left edge
// with the preview window's full width and the area's height.
TEST_F(ResourceLibrary, PreviewLayoutFitsThePanels) {
    // The layout depends on each library's own template, so both languages are measured. The first
    // half checks the preview window by itself, the second each panel against the area it has to
    // fill.
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        SCOPED_TRACE(m_languages[nLang].name);
        HMODULE hModule = m_libraries[nLang].Get();
        ScopedWindow preview(CreateTemplate(hModule, IDD_PREVIEW, Host()));
        ASSERT_NE(nullptr, preview.Get());
        RECT rcClient;
        ::GetClientRect(preview.Get(), &rcClient);
        RECT rcView = ClientRectOf(preview.Get(), IDC_VIEW_AREA);
        RECT rcPanel = ClientRectOf(preview.Get(), IDC_PANEL_AREA);
        RECT rcClose = ClientRectOf(preview.Get(), IDC_CLOSE_PREVIEW);
        RECT rcName = ClientRectOf(preview.Get(), IDC_FILENAME);

        EXPECT_EQ(0, ::GetWindowTextLengthW(::GetDlgItem(preview.Get(), IDC_VIEW_AREA)));
        EXPECT_EQ(0, ::GetWindowTextLengthW(::GetDlgItem(preview.Get(), IDC_PANEL_AREA)));
        // The panel area must reach from the left edge to the right edge and down to the bottom of
        // the client area.
        EXPECT_EQ(0, rcPanel.left);
        EXPECT_EQ(rcClient.right, rcPanel.right);
        EXPECT_EQ(rcClient.bottom, rcPanel.bottom);
        // From top to bottom: the close button and the file name, then the view, then the panel.
        // The edges may touch but not overlap, and the view has to clear the lower of the two
        // controls above it.
        EXPECT_LE(rcView.bottom, rcPanel.top);
        EXPECT_GE(rcView.top, std::max(rcClose.bottom, rcName.bottom));
        // A gap of up to 4 pixels at the right edge is accepted. The file name must end before the
        // button begins, so a long name cannot run under it.
        EXPECT_LE(rcClient.right - rcClose.right, 4) << "the close button belongs at the top right";
        EXPECT_LE(rcName.right, rcClose.left);

        // These three templates share the one panel area, so each must have the same size as it.
        for (UINT nPanel : {IDD_PHOTOCONTROLS, IDD_VIDEOCONTROLS, IDD_CROP}) {
            SCOPED_TRACE(::testing::Message() << "panel " << nPanel);
            ScopedWindow panel(CreateTemplate(hModule, nPanel, preview.Get()));
            ASSERT_NE(nullptr, panel.Get());
            RECT rcPanelClient;
            ::GetClientRect(panel.Get(), &rcPanelClient);
            // A client rectangle starts at 0,0, so its bottom and right are its height and width.
            // A panel area from 250 to 280, for example, calls for a panel 30 high.
            EXPECT_EQ(rcPanel.bottom - rcPanel.top, rcPanelClient.bottom);
            EXPECT_EQ(rcPanel.right - rcPanel.left, rcPanelClient.right);
        }
    }
}

TEST_F(ResourceLibrary, EveryStringExistsInEveryLanguage) {
    std::set<UINT> expected;
    for (const StringSpec& s : kStrings) expected.insert(s.nID);
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        HMODULE hModule = m_libraries[nLang].Get();
        for (const StringSpec& s : kStrings) {
            SCOPED_TRACE(::testing::Message() << m_languages[nLang].name << " " << s.name);
            EXPECT_FALSE(LoadText(hModule, s.nID).empty());
        }
        // String resources come in blocks of 16; every string found must be one the code knows.
        std::set<UINT> found;
        // Block n holds the IDs from (n - 1) * 16 to n * 16 - 1: block 1 has 0 to 15, block 2 has
        // 16 to 31. Unused places in a block read as empty text and are left out, so the set holds
        // just the strings that exist.
        for (UINT nBlock : ResourceNames(hModule, RT_STRING))
            for (UINT nID = (nBlock - 1) * 16; nID < nBlock * 16; ++nID)
                if (!LoadText(hModule, nID).empty()) found.insert(nID);
        EXPECT_EQ(expected, found) << m_languages[nLang].name;
    }
    // Spot checks that the German text survived as UTF-8 and is not the English one.
    EXPECT_EQ(L"Close", LoadText(m_libraries[0].Get(), IDS_CLOSE_TIP));
    // The eszett would come out as other characters if the resource source had been read in the
    // wrong code page.
    EXPECT_EQ(L"Schlie\u00dfen", LoadText(m_libraries[1].Get(), IDS_CLOSE_TIP));
    EXPECT_EQ(L"Originalgr\u00f6\u00dfe", LoadText(m_libraries[1].Get(), IDS_ACTUAL_SIZE));
}

// Strings 13 and 20 are formatted with one wide-string argument; a second or a different
// conversion would read past the arguments. No other string is a format.
TEST_F(ResourceLibrary, FormatStringsTakeExactlyOneWideString) {
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        for (const StringSpec& s : kStrings) {
            SCOPED_TRACE(::testing::Message() << m_languages[nLang].name << " " << s.name);
            std::wstring strText = LoadText(m_libraries[nLang].Get(), s.nID);
            // The two IDs whose text is used as a format. A new format string must be added here,
            // or its percent sign fails the check below.
            bool bFormat = s.nID == IDS_SAVE_CROP_QUESTION || s.nID == IDS_SNAP_STATUS;
            size_t nPercent = std::count(strText.begin(), strText.end(), L'%');
            if (!bFormat) {
                EXPECT_EQ(0u, nPercent) << "not a format string";
                continue;
            }
            // With a single percent sign in the text, finding "%s" proves that this sign belongs
            // to it; an escaped "%%" would count as two. The check must stop the test, because
            // formatting a text with more conversions would read arguments that were not passed.
            ASSERT_EQ(1u, nPercent);
            EXPECT_NE(std::wstring::npos, strText.find(L"%s"));
            wchar_t szOut[512];
            // _snwprintf returns a negative number when the text does not fit into the buffer, so
            // this also fails for a translation that is far too long.
            ASSERT_GT(_snwprintf(szOut, 512, strText.c_str(), L"C:\\pics\\a&b.jpg"), 0);
            // The whole path must come back unchanged. Were the argument read as a narrow string,
            // it would end at the zero byte after the first letter.
            EXPECT_NE(nullptr, std::wcsstr(szOut, L"C:\\pics\\a&b.jpg")) << "the argument must be a wide string";
        }
    }
}

TEST_F(ResourceLibrary, AnchorTablesNameControlsOfTheirTemplate) {
    // Compared as a set with the tables in the library, so a missing table fails just like one for
    // a template not named here.
    const std::set<UINT> resizedTemplates = {IDD_PREVIEW, IDD_PHOTOCONTROLS, IDD_VIDEOCONTROLS, IDD_CROP};
    // Vectors compare element by element, so the order of the rows in the resource counts as well
    // as their flags.
    const std::vector<std::pair<WORD, WORD>> previewTable = {
        {IDC_VIEW_AREA, ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM},
        {IDC_PANEL_AREA, ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM},
        {IDC_CLOSE_PREVIEW, ANCHOR_TOP | ANCHOR_RIGHT},
        {IDC_FILENAME, ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT},
    };
    for (size_t nLang = 0; nLang < m_languages.size(); ++nLang) {
        HMODULE hModule = m_libraries[nLang].Get();
        EXPECT_EQ(resizedTemplates, ResourceNames(hModule, RT_QV_ANCHORS)) << m_languages[nLang].name;
        for (UINT nID : resizedTemplates) {
            SCOPED_TRACE(::testing::Message() << m_languages[nLang].name << " anchors " << nID);
            DWORD cbSize = 0;
            std::vector<std::pair<WORD, WORD>> table = AnchorTable(hModule, nID, &cbSize);
            // AnchorTable reports size 0 for a missing table, and without this stop the loop below
            // would have no rows to check and pass.
            ASSERT_GT(cbSize, 0u);
            // Each pair takes 4 bytes. AnchorTable drops an odd last word without notice, so an
            // incomplete row is caught here: 10 bytes leave a remainder of 2.
            EXPECT_EQ(0u, cbSize % (2 * sizeof(WORD))) << "pairs of 16-bit words";
            ScopedWindow dialog(CreateTemplate(hModule, nID, Host()));
            ASSERT_NE(nullptr, dialog.Get());
            std::set<WORD> listed;
            for (const auto& entry : table) {
                SCOPED_TRACE(::testing::Message() << "control " << entry.first);
                EXPECT_NE(nullptr, ::GetDlgItem(dialog.Get(), entry.first)) << "not in the template";
                // An entry without a flag (0) and one with a bit above the lowest four (16 and up)
                // both fail.
                EXPECT_TRUE(entry.second >= 1 && entry.second <= 15) << "flags " << entry.second;
                // insert reports false when the ID is already in the set, which would mean two
                // rows giving flags for the same control.
                EXPECT_TRUE(listed.insert(entry.first).second) << "listed twice";
            }
            if (nID == IDD_PREVIEW) {
                // Only the preview window's flags are fixed in full; for the panels it is enough
                // that each row is valid and names a control of the template.
                EXPECT_EQ(previewTable, table);
            }
        }
    }
}
