// The working stand-in skin library, called as the skin binding calls it: the values it reads,
// and the look it gives a dialog and its buttons, read back from the buttons' own painting.
#include <gtest/gtest.h>

#include <windows.h>

#include <gdiplus.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GdiplusSession.h"
#include "ProcAddress.h"
#include "ScopedGdiObject.h"
#include "ScopedGpImage.h"
#include "ScopedLibrary.h"
#include "ScopedMemoryDC.h"
#include "ScopedSelectObject.h"
#include "StagingFolder.h"
#include "skin/HookWndProtocol.h"
#include "TestWindow.h"

namespace {

// Colours of the test's skin file, far apart from each other and from the built-in ones.
const COLORREF kBackground = RGB(10, 20, 200);
const COLORREF kText = RGB(250, 250, 40);
const COLORREF kFace = RGB(200, 30, 30);
const COLORREF kHot = RGB(30, 200, 30);
const COLORREF kPressed = RGB(120, 0, 120);
const COLORREF kChecked = RGB(0, 160, 160);
const COLORREF kBorder = RGB(90, 90, 90);
const char kSkinFile[] =
    "[Colours]\nBackground=0xC8140A\nText=0x28FAFA\nButtonFace=0x1E1EC8\nButtonHot=0x1EC81E\n"
    "ButtonPressed=0x780078\nButtonChecked=0xA0A000\nBorder=0x5A5A5A\n";

// A button large enough for the largest picture, 20 pixels square in its middle.
const int kButtonWidth = 80;
const int kButtonHeight = 32;
const int kPicture = 20;

bool Near(COLORREF a, COLORREF b, int nTolerance = 24) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// What a button paints of itself, as a host's print request gets it.
class Painting {
public:
    explicit Painting(HWND hButton) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kButtonWidth;
        info.bmiHeader.biHeight = -kButtonHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        ScopedMemoryDC memory(nullptr);
        ScopedBitmap bitmap(CreateDIBSection(memory.Get(), &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
        if (!bitmap.Get()) return;
        ScopedSelectObject select(memory.Get(), bitmap.Get());
        SendMessageW(hButton, WM_PRINTCLIENT, WPARAM(memory.Get()), PRF_CLIENT);
        GdiFlush();
        const auto* p = static_cast<const uint32_t*>(pBits);
        m_pixels.assign(p, p + kButtonWidth * kButtonHeight);
    }
    COLORREF At(int x, int y) const {
        if (m_pixels.empty()) return CLR_INVALID;
        uint32_t v = m_pixels[size_t(y) * kButtonWidth + x];
        return RGB(v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF);
    }
    // A point of the picture in its own unit square.
    COLORREF InPicture(double u, double v) const {
        return At((kButtonWidth - kPicture) / 2 + int(u * kPicture),
                  (kButtonHeight - kPicture) / 2 + int(v * kPicture));
    }
    // Inside the face, left of the picture.
    COLORREF Face() const { return At(8, kButtonHeight / 2); }

private:
    std::vector<uint32_t> m_pixels;
};

// A point of a picture and whether the picture draws there (the ink is the skin's text colour).
struct Sample {
    double u, v;
    bool bInk;
};

std::string Describe(COLORREF cr) {
    char sz[32];
    snprintf(sz, sizeof(sz), "RGB(%d, %d, %d)", GetRValue(cr), GetGValue(cr), GetBValue(cr));
    return sz;
}

void ExpectPicture(const Painting& painting, const std::vector<Sample>& samples, COLORREF crInk) {
    for (const Sample& s : samples) {
        COLORREF cr = painting.InPicture(s.u, s.v);
        EXPECT_EQ(Near(cr, crInk), s.bInk)
            << "at (" << s.u << ", " << s.v << ") " << Describe(cr) << ", expected " << (s.bInk ? "ink" : "none");
    }
}

bool WriteSolidPng(const std::wstring& path, COLORREF cr) {
    GdiplusSession gdiplus;
    std::vector<uint32_t> pixels(16 * 16, 0xFF000000u | GetRValue(cr) << 16 | GetGValue(cr) << 8 | GetBValue(cr));
    ScopedGpImage bitmap;
    if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(16, 16, 64, PixelFormat32bppARGB,
                                                       reinterpret_cast<BYTE*>(pixels.data()),
                                                       bitmap.OutBitmap()) != Gdiplus::Ok)
        return false;
    // The PNG encoder's class identifier, as every Windows version registers it.
    const CLSID kPng = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    return Gdiplus::DllExports::GdipSaveImageToFile(bitmap.Get(), path.c_str(), &kPng, nullptr) == Gdiplus::Ok;
}

class StandinSkinTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_WINDOW(m_dialog);
        m_hButton = AddButton(1006, BS_PUSHBUTTON);                 // the video panel's play button
        m_hCheck = AddButton(1020, BS_AUTOCHECKBOX | BS_PUSHLIKE);  // its volume button
        m_skin = ScopedLibrary::LoadBesideModule(L"HookWndU.DLL");
        ASSERT_NE(m_skin.Get(), nullptr) << "stand-in skin library not staged beside the test";
        ASSERT_TRUE(fw::ResolveProc(m_skin.Get(), "CallHookWnd", m_pfnCall));
        m_strSkinFile = m_folder.Path() + L"\\Capture_Preview.bff";
        WriteFile(L"Capture_Preview.bff", kSkinFile);
        m_nHook = m_pfnCall(1, 0, 0, 0, 0);
        ASSERT_NE(m_nHook, 0);
        Attach();
    }
    void TearDown() override {
        if (m_pfnCall && m_nHook) {
            m_pfnCall(4, m_nHook, 0, 0, 0);
            m_pfnCall(2, m_nHook, 0, 0, 0);
        }
    }
    HWND AddButton(int nId, DWORD dwStyle) {
        return CreateWindowExW(0, L"BUTTON", L"Caption", WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, kButtonWidth,
                               kButtonHeight, m_dialog.Get(), reinterpret_cast<HMENU>(INT_PTR(nId)),
                               GetModuleHandleW(nullptr), nullptr);
    }
    // Attaching again reads the skin file and the pictures again, as a new dialog window would.
    void Attach() {
        m_pfnCall(0x1000, m_nHook, UINT_PTR(m_dialog.Get()), UINT_PTR("IDD_DIALOG_VIDEOCONTROLS.ini"),
                  UINT_PTR(m_strSkinFile.c_str()));
    }
    int Value(const char* pszKey, int nDefault) {
        HKVALUEREQUEST request = {"Definition", pszKey, 0, nDefault, "Def.ini"};
        return m_pfnCall(26, m_nHook, 0, 0, UINT_PTR(&request));
    }
    void WriteFile(const wchar_t* pszName, const char* pszText) {
        std::wstring path = m_folder.Path() + L"\\" + pszName;
        std::ofstream(path.c_str()) << pszText;
    }
    void RequestPicture(const char* pszPicture) {
        SendMessageW(m_hButton, RegisterWindowMessageW(L"WM_HKBUTTON_FUNCTION"), 5, LPARAM(pszPicture));
    }

    TestWindow m_dialog;
    HWND m_hButton = nullptr;
    HWND m_hCheck = nullptr;
    StagingFolder m_folder;
    ScopedLibrary m_skin;
    PFN_CallHookWnd m_pfnCall = nullptr;
    std::wstring m_strSkinFile;
    int m_nHook = 0;
};

}  // namespace

// Each picture the library names is drawn in the skin's text colour on the button's face; no name
// leaves the picture as it was, and a name the skin has no picture for gives the control's own.
TEST_F(StandinSkinTest, ButtonShowsTheNamedPicture) {
    const std::vector<Sample> kPlay = {{.45, .5, true}, {.75, .22, false}, {.5, .9, false}};
    const std::vector<Sample> kSnapshot = {{.5, .54, true}, {.64, .54, false}, {.2, .5, true}, {.2, .15, false}};
    struct Case {
        const char* pszPicture;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"Pause_Btn.png", {{.34, .5, true}, {.5, .5, false}, {.66, .5, true}}},
        {"Play_Btn.png", kPlay},
        {"BestFit_Btn.png", {{.5, .5, true}, {.24, .5, false}, {.16, .16, true}}},
        {"ActualSize_Btn.png", {{.27, .5, true}, {.5, .5, false}, {.5, .38, true}, {.5, .2, false}}},
        {"Snapshot_Btn.png", kSnapshot},
        {nullptr, kSnapshot},
        {"Frames_Btn.png", kPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPicture ? c.pszPicture : "no name");
        RequestPicture(c.pszPicture);
        ExpectPicture(Painting(m_hButton), c.samples, kText);
    }
}

// A button no request has named shows its control's picture; the volume button shows the mute
// picture while checked (muted), on the checked face.
TEST_F(StandinSkinTest, UnnamedButtonsShowTheirControlsPictureAndTheVolumeButtonItsMuteState) {
    ExpectPicture(Painting(m_hButton), {{.45, .5, true}, {.75, .22, false}}, kText);  // play
    // The outer sound wave, and no cross where the mute picture has one.
    ExpectPicture(Painting(m_hCheck), {{.825, .5, true}, {.74, .5, false}}, kText);
    SendMessageW(m_hCheck, BM_SETCHECK, BST_CHECKED, 0);
    Painting muted(m_hCheck);
    EXPECT_TRUE(Near(muted.Face(), kChecked)) << Describe(muted.Face());
    ExpectPicture(muted, {{.74, .5, true}}, kText);
}

// A button's picture comes from the skin file's section of the dialog it is in (the test's dialog
// is attached as the video panel), by the control's ID: the first of two entries counts, and a
// control the section leaves out shows its caption (here none). A skin file without the dialog's
// section gives the default skin's pictures.
TEST_F(StandinSkinTest, ControlsShowThePicturesTheirDialogsSectionGivesThem) {
    const std::vector<Sample> kStop = {{.5, .5, true}, {.70, .30, true}, {.12, .5, false}};
    const std::vector<Sample> kPlay = {{.45, .5, true}, {.70, .30, false}, {.75, .22, false}};
    const std::vector<Sample> kNothing = {{.5, .5, false}, {.70, .30, false}, {.35, .5, false}};
    struct Case {
        const char* pszSections;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"[IDD_DIALOG_VIDEOCONTROLS.ini]\n1006=Stop_Btn.png\n", kStop},
        {"[idd_dialog_videocontrols.ini]\n 1006 = 'Stop_Btn.png' \n", kStop},
        {"[IDD_DIALOG_VIDEOCONTROLS.ini]\n1006=Stop_Btn.png\n1006=Play_Btn.png\n", kStop},
        {"[IDD_DIALOG_VIDEOCONTROLS.ini]\n1006=Stop_Btn.png,Pause_Btn.png\n", kStop},
        {"[IDD_DIALOG_VIDEOCONTROLS.ini]\n1007=Stop_Btn.png\n", kNothing},
        {"[IDD_DIALOG_VIDEOCONTROLS.ini]\n1006=Unknown_Btn.png\n", kNothing},
        {"[IDD_DIALOG_PHOTOCONTROLS.ini]\n1006=Stop_Btn.png\n", kPlay},
        {"", kPlay},
    };
    SetWindowTextW(m_hButton, L"");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSections);
        WriteFile(L"Capture_Preview.bff", (std::string(kSkinFile) + c.pszSections).c_str());
        Attach();
        ExpectPicture(Painting(m_hButton), c.samples, kText);
    }
}

// The face shows the state: hot under the mouse, pressed, checked; a disabled button keeps the
// plain face with a faded picture.
TEST_F(StandinSkinTest, FaceShowsHotPressedCheckedAndDisabled) {
    EXPECT_TRUE(Near(Painting(m_hButton).Face(), kFace));
    EXPECT_TRUE(Near(Painting(m_hButton).At(0, 0), kBackground)) << "the rounded corner shows the background";

    SendMessageW(m_hButton, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(Near(Painting(m_hButton).Face(), kHot)) << Describe(Painting(m_hButton).Face());
    SendMessageW(m_hButton, WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(Near(Painting(m_hButton).Face(), kFace));

    SendMessageW(m_hButton, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(Near(Painting(m_hButton).Face(), kPressed)) << Describe(Painting(m_hButton).Face());
    SendMessageW(m_hButton, BM_SETSTATE, FALSE, 0);

    EnableWindow(m_hButton, FALSE);
    Painting disabled(m_hButton);
    EXPECT_TRUE(Near(disabled.Face(), kFace));
    COLORREF crInk = disabled.InPicture(.45, .5);
    EXPECT_FALSE(Near(crInk, kText)) << "the disabled picture is not faded: " << Describe(crInk);
    EXPECT_FALSE(Near(crInk, kFace)) << "the disabled picture is gone";
}

// The dialog and its static controls take the skin's background and text colours.
TEST_F(StandinSkinTest, DialogAndLabelsTakeTheSkinsColours) {
    ScopedMemoryDC memory(nullptr);
    for (UINT uMsg : {WM_CTLCOLORDLG, WM_CTLCOLORSTATIC}) {
        SCOPED_TRACE(uMsg);
        auto hBrush = reinterpret_cast<HBRUSH>(SendMessageW(m_dialog.Get(), uMsg, WPARAM(memory.Get()), 0));
        LOGBRUSH brush = {};
        ASSERT_TRUE(hBrush && GetObjectW(hBrush, sizeof(brush), &brush));
        EXPECT_EQ(brush.lbColor, kBackground);
        EXPECT_EQ(GetTextColor(memory.Get()), kText);
    }
}

// The colours are read as the platform reads a key: any case, spaces around the key and the value,
// a value in quotes, the first of two entries, only from [Colours]; a value that is no colour and
// a missing skin file give the built-in colours.
TEST_F(StandinSkinTest, ColoursAreReadAsTheirKeysWouldBe) {
    const COLORREF kBuiltInBackground = 0x2B2622;
    const COLORREF kBuiltInText = 0xEEEAE6;
    struct Case {
        const char* pszFile;  // null: no skin file
        COLORREF crBackground, crText;
    };
    const Case cases[] = {
        {"[Colours]\nBackground=0xC8140A\nText=0x28FAFA\n", kBackground, kText},
        {"[colours]\n  background =  0xC8140A  \nTEXT=2685690\n", kBackground, kText},
        {"[Colours]\nBackground=\"0xC8140A\"\nText='0x28FAFA'\n", kBackground, kText},
        {"[Colours]\nBackground=0xC8140A\nBackground=0x000000\nText=0x28FAFA\n", kBackground, kText},
        {"; a comment\n[Other]\nBackground=0x000000\n[Colours]\nText=0x28FAFA\n", kBuiltInBackground, kText},
        {"[Colours]\nBackground=0x1000000\nText=yellow\n", kBuiltInBackground, kBuiltInText},
        {"[Colours]\nBackground\nText=\n", kBuiltInBackground, kBuiltInText},
        {nullptr, kBuiltInBackground, kBuiltInText},
    };
    ScopedMemoryDC memory(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile ? c.pszFile : "no skin file");
        DeleteFileW(m_strSkinFile.c_str());
        if (c.pszFile) WriteFile(L"Capture_Preview.bff", c.pszFile);
        Attach();
        auto hBrush = reinterpret_cast<HBRUSH>(SendMessageW(m_dialog.Get(), WM_CTLCOLORDLG, WPARAM(memory.Get()), 0));
        LOGBRUSH brush = {};
        ASSERT_TRUE(hBrush && GetObjectW(hBrush, sizeof(brush), &brush));
        EXPECT_EQ(brush.lbColor, c.crBackground) << Describe(brush.lbColor);
        EXPECT_EQ(GetTextColor(memory.Get()), c.crText) << Describe(GetTextColor(memory.Get()));
    }
}

// A PNG file of the skin's picture folder takes the place of the drawn picture, and a picture the
// skin does not draw is shown from its file; pictures without a file stay drawn.
TEST_F(StandinSkinTest, PicturesFromTheSkinFolderReplaceTheDrawnOnes) {
    const COLORREF kGreen = RGB(0, 255, 0);
    const COLORREF kWhite = RGB(255, 255, 255);
    for (auto file : {std::make_pair(L"Play_Btn.png", kGreen), std::make_pair(L"Frames_Btn.png", kWhite)}) {
        ASSERT_TRUE(WriteSolidPng(m_folder.PathOf(file.first), file.second));
    }
    Attach();
    struct Case {
        const char* pszPicture;
        COLORREF crFile;
    };
    for (const Case& c : {Case{"Play_Btn.png", kGreen}, Case{"Frames_Btn.png", kWhite}}) {
        SCOPED_TRACE(c.pszPicture);
        RequestPicture(c.pszPicture);
        Painting painting(m_hButton);
        for (double u : {.1, .5, .9})
            EXPECT_TRUE(Near(painting.InPicture(u, .75), c.crFile)) << Describe(painting.InPicture(u, .75));
    }
    RequestPicture("Pause_Btn.png");
    ExpectPicture(Painting(m_hButton), {{.34, .5, true}, {.5, .5, false}}, kText);
}

// The picture folder is the skin file's own or one below it. A skin file naming any other folder
// gets the drawn pictures: a picture planted above or beside the skin's folder is never shown.
TEST_F(StandinSkinTest, PicturesComeOnlyFromFoldersBelowTheSkinFile) {
    const COLORREF kPlanted = RGB(0, 255, 0);
    const COLORREF kOwn = RGB(255, 255, 255);
    for (const wchar_t* pszFolder : {L"skin", L"skin\\pics", L"skin\\pics\\deeper", L"outside"})
        ASSERT_TRUE(CreateDirectoryW(m_folder.PathOf(pszFolder).c_str(), nullptr));
    for (const wchar_t* pszFile :
         {L"skin\\Play_Btn.png", L"skin\\pics\\Play_Btn.png", L"skin\\pics\\deeper\\Play_Btn.png"})
        ASSERT_TRUE(WriteSolidPng(m_folder.PathOf(pszFile), kOwn));
    for (const wchar_t* pszFile : {L"Play_Btn.png", L"outside\\Play_Btn.png"})
        ASSERT_TRUE(WriteSolidPng(m_folder.PathOf(pszFile), kPlanted));
    m_strSkinFile = m_folder.PathOf(L"skin\\Capture_Preview.bff");

    struct Case {
        std::string folder;
        bool bOwnPicture;  // else the drawn one
    };
    const std::string outside(m_folder.Path().begin(), m_folder.Path().end());
    const Case cases[] = {
        {"", true},
        {"pics", true},
        {"pics\\deeper", true},
        {"pics/deeper", true},
        {"..\\outside", false},
        {"pics\\..\\..\\outside", false},
        {"../outside", false},
        {"pics/../../outside", false},
        {".\\..\\outside", false},
        {"..", false},
        {"pics\\..\\..", false},
        {outside + "\\outside", false},
        {outside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Folder=" + c.folder);
        WriteFile(L"skin\\Capture_Preview.bff",
                  (std::string(kSkinFile) + "[Pictures]\nFolder=" + c.folder + "\n").c_str());
        Attach();
        RequestPicture("Play_Btn.png");
        Painting painting(m_hButton);
        for (double u : {.1, .5, .9}) {
            COLORREF cr = painting.InPicture(u, .75);
            EXPECT_FALSE(Near(cr, kPlanted)) << "the planted picture is shown at " << u;
            EXPECT_EQ(Near(cr, kOwn), c.bOwnPicture) << Describe(cr) << " at " << u;
        }
        if (!c.bOwnPicture) ExpectPicture(painting, {{.45, .5, true}, {.75, .22, false}}, kText);
    }
}

TEST_F(StandinSkinTest, ValuesComeFromTheIniBesideTheSkinFile) {
    EXPECT_EQ(Value("BKColour", 0x222222), 0x222222);  // no Def.ini yet
    WriteFile(L"Def.ini", "[Definition]\nBKColour=0x112233\nMargin=12\nBroken=blue\n");
    struct Case {
        const char* pszKey;
        int nExpected;
    };
    const Case cases[] = {{"BKColour", 0x112233}, {"Margin", 12}, {"Broken", 7}, {"Missing", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszKey);
        EXPECT_EQ(Value(c.pszKey, 7), c.nExpected);
    }
    EXPECT_EQ(m_pfnCall(26, m_nHook, 0, 0, 0), 0);  // no request
}
