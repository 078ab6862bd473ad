// The preview window's skin: its identifying text, the skin file it attaches, the engine
// background read from the skin, and skin paths set while windows exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CModuleState.h"
#include "HostWindow.h"
#include "ResourceIds.h"
#include "ScopedLibrary.h"
#include "StagingFolder.h"
#include "PreviewTestAccess.h"
#include "preview/CQVPreviewDlg.h"
#include "skin/SkinMessages.h"
#include "skin/SkinPaths.h"
#include "testdoubles/engine/EngineDouble.h"
#include "testdoubles/skin/SkinDouble.h"

namespace {

// Opens real preview windows against doubles of the skin DLL and the engine, then compares the
// call lines those doubles logged. SetUp loads the resources before any dialog is created and the
// skin DLL before the client that scripts it. A test scripts values or sets a skin path, calls
// Open, and reads the logs afterwards. The windows vector holds what Open made, and TearDown
// destroys those windows before it releases the skin client and both libraries.
class PreviewSkin : public ::testing::Test {
protected:
    void SetUp() override {
        m_resources.Reset(LoadLibraryExW((StagingFolder::BinFolder() + L"\\..\\QVPreview.crl").c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE));
        // A fatal failure here skips the test body, but TearDown still runs; it then finds no
        // windows and resets empty holders.
        ASSERT_NE(m_resources.Get(), nullptr);
        AfxSetResourceHandle(m_resources.Get());
        RegisterSkinMessages();
        RegisterPreviewMessages();
        // Loaded ahead so that values can be scripted before the window reads them.
        m_skin.Reset(LoadLibraryW((StagingFolder::BinFolder() + L"\\HookWndU.DLL").c_str()));
        ASSERT_NE(m_skin.Get(), nullptr);
        skin.reset(new SkinDoubleClient);
    }
    void TearDown() override {
        for (CQVPreviewDlg* p : windows) {
            p->DestroyWindow();
            CWnd::DeleteWhenIdle(p);
        }
        // The client goes before the DLL it talks to. Left to the destructors the order would be
        // the reverse, since m_skin is declared after skin and would be destroyed first.
        skin.reset();
        m_skin.Reset();
        m_resources.Reset();
    }
    CQVPreviewDlg* Open() {
        auto* p = new CQVPreviewDlg;
        // EXPECT and not ASSERT, because a fatal assertion cannot return from a function with a
        // result. A window whose Create failed is still recorded, so TearDown deletes its object
        // too.
        EXPECT_TRUE(p->Create(IDD_PREVIEW, CWnd::FromHandle(host.Get())));
        windows.push_back(p);
        return p;
    }
    std::vector<std::wstring> AttachLines() const {
        std::vector<std::wstring> lines;
        for (const std::wstring& l : skin->Log())
            if (l.rfind(L"CallHookWnd(0x1000,", 0) == 0) lines.push_back(l);
        return lines;
    }

    HostWindow host;
    std::vector<CQVPreviewDlg*> windows;
    std::unique_ptr<SkinDoubleClient> skin;

private:
    ScopedLibrary m_resources;
    ScopedLibrary m_skin;
};

}  // namespace

TEST_F(PreviewSkin, AttachesItsSectionAndTakesTheEngineBackgroundFromTheSkin) {
    // Has to precede Open, as the window asks for the colour while it is being created.
    skin->SetValue("Definition", "BKColour", 0x123456);
    CQVPreviewDlg* dlg = Open();
    EXPECT_EQ(std::wstring(dlg->GetWindowText()), L"{5C020DDD-0A6F-41af-842B-1B60F3CFD5A0}");
    std::wstring exeFolder = StagingFolder::BinFolder();
    std::vector<std::wstring> expected = {
        L"CallHookWnd(0x1, 0, 0, 0, 0)",
        L"CallHookWnd(0x1000, 1, <dialog>, \"IDD_DIALOG_PREVIEW.ini\", \"" + exeFolder + L"\\Capture_PreviewDe.bff\")",
        L"CallHookWnd(0x1A, 1, 0, 0, {\"Definition\", \"BKColour\", 0, 2236962, \"Def.ini\"})",
    };
    // The window's own requests come first; its panels' follow (the host tests check those).
    std::vector<std::wstring> log = skin->Log();
    // Makes sure the resize below can only cut the log down to the three requests compared, never
    // pad it with empty lines.
    ASSERT_GE(log.size(), expected.size());
    log.resize(expected.size());
    EXPECT_EQ(log, expected);
    EngineDoubleClient engine;
    ASSERT_FALSE(engine.Log().empty());
    EXPECT_EQ(engine.Log()[0], L"CreateWnd(0x00123456)");
}

TEST_F(PreviewSkin, SkinWithoutTheValueGivesTheRequestsDefault) {
    Open();
    EngineDoubleClient engine;
    ASSERT_FALSE(engine.Log().empty());
    // No value is scripted, so the default carried in the request comes back: 2236962 is 0x222222.
    EXPECT_EQ(engine.Log()[0], L"CreateWnd(0x00222222)");
}

TEST_F(PreviewSkin, NewSkinPathReachesOnlyWindowsInitialisedLater) {
    SetSkinPaths(L"D:\\Skins\\Blue.bff");
    Open();
    SetSkinPaths(L"D:\\Skins\\Red.bff");
    Open();
    // Each window attaches itself and its three panels.
    std::vector<std::wstring> lines = AttachLines();
    // Two windows with four attachments each give eight lines; indexes 0 to 3 belong to the window
    // opened under Blue.bff, 4 to 7 to the one under Red.bff.
    ASSERT_EQ(lines.size(), 8u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(lines[i].find(i < 4 ? L"\"D:\\Skins\\Blue.bff\"" : L"\"D:\\Skins\\Red.bff\""), std::wstring::npos);
    }
    SetSkinPaths(L"");
}

TEST_F(PreviewSkin, CloseButtonHasItsTipAndTheLabelFitsTheName) {
    CQVPreviewDlg* dlg = Open();
    EXPECT_EQ(PreviewAccess::ToolTip(dlg).GetToolCount(), 1);
    // 200 characters are meant to overflow the label, so the text shown must be shorter than the
    // name and end in three dots.
    std::wstring longName(200, L'n');
    dlg->LoadFile((L"C:\\media\\" + longName + L".jpg").c_str(), FALSE);
    std::wstring shown = PreviewAccess::FileNameLabel(dlg).GetWindowText().GetString();
    EXPECT_LT(shown.size(), longName.size());
    EXPECT_EQ(shown.substr(shown.size() - 3), L"...");
}
