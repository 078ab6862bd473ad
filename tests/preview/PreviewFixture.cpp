/*
 * Gives each test a real preview window and takes it down again. SetUp loads the resource library
 * before it creates the dialog, whose template comes from there, and connects the callback before
 * the test body runs.
 */
#include "PreviewFixture.h"

#include <functional>

#include "CModuleState.h"
#include "ResourceIds.h"
#include "StagingFolder.h"
#include "skin/SkinMessages.h"

void PreviewFixture::SetUp() {
    std::wstring crl = StagingFolder::BinFolder() + L"\\..\\QVPreview.crl";
    m_resources.Reset(LoadLibraryExW(crl.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_NE(m_resources.Get(), nullptr);
    AfxSetResourceHandle(m_resources.Get());
    RegisterSkinMessages();
    RegisterPreviewMessages();

    host.reset(new HostWindow);
    dlg = new CQVPreviewDlg;
    ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
    ASSERT_TRUE(PreviewAccess::IsInitialized(dlg));
    dlg->SetCallback(&PreviewFixture::Callback, this);
    engine.reset(new EngineDoubleClient);
    ASSERT_TRUE(engine->IsLoaded());
    engine->ClearLog();
}

void PreviewFixture::TearDown() {
    // A test whose host destroyed the window sets dlg to null, so that it is not destroyed twice.
    if (dlg) {
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
    }
    host.reset();
    m_resources.Reset();
}

std::wstring PreviewFixture::MakeFile(const std::wstring& name) {
    EXPECT_TRUE(m_files.WriteText(name, ""));
    return m_files.PathOf(name);
}

int CALLBACK PreviewFixture::Callback(int nEvent, INT_PTR pParam, int, void* pUser) {
    auto* self = static_cast<PreviewFixture*>(pUser);
    // Recorded before onEvent runs, because that handler may load another file or destroy the
    // window and so raise further events.
    self->events.push_back({nEvent, pParam});
    if (self->onEvent) self->onEvent(nEvent, pParam);
    return 0;
}
