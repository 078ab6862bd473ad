#include "PreviewFixture.h"

#include <functional>

#include "CModuleState.h"
#include "ResourceIds.h"
#include "StagingFolder.h"
#include "skin/SkinMessages.h"

void PreviewFixture::SetUp() {
    std::wstring crl = StagingFolder::BinFolder() + L"\\..\\QVPreview.crl";
    m_hResources = LoadLibraryExW(crl.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(m_hResources, nullptr);
    AfxSetResourceHandle(m_hResources);
    RegisterSkinMessages();
    RegisterPreviewMessages();

    host.reset(new HostWindow);
    dlg = new CQVPreviewDlg;
    ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
    ASSERT_TRUE(dlg->m_bInitialized);
    dlg->SetCallback(&PreviewFixture::Callback, this);
    engine.reset(new EngineDoubleClient);
    ASSERT_TRUE(engine->IsLoaded());
    engine->ClearLog();
}

void PreviewFixture::TearDown() {
    if (dlg) {
        dlg->DestroyWindow();
        CWnd::DeleteWhenIdle(dlg);
    }
    host.reset();
    if (m_hResources) FreeLibrary(m_hResources);
    if (!m_tempFolder.empty()) {
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW((m_tempFolder + L"\\*").c_str(), &fd);
        if (h != INVALID_HANDLE_VALUE) {
            do DeleteFileW((m_tempFolder + L"\\" + fd.cFileName).c_str());
            while (FindNextFileW(h, &fd));
            FindClose(h);
        }
        RemoveDirectoryW(m_tempFolder.c_str());
    }
}

std::wstring PreviewFixture::MakeFile(const std::wstring& name) {
    if (m_tempFolder.empty()) {
        wchar_t szTemp[MAX_PATH];
        GetTempPathW(MAX_PATH, szTemp);
        m_tempFolder = std::wstring(szTemp) + L"qvpreview-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(m_tempFolder.c_str(), nullptr);
    }
    std::wstring path = m_tempFolder + L"\\" + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
    return path;
}

int CALLBACK PreviewFixture::Callback(int nEvent, INT_PTR pParam, int, void* pUser) {
    auto* self = static_cast<PreviewFixture*>(pUser);
    self->events.push_back({nEvent, pParam});
    if (self->onEvent) self->onEvent(nEvent, pParam);
    return 0;
}
