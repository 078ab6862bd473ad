#include "BarFixture.h"

#include "ResourceIds.h"

void BarFixture::SetUp() {
    PreviewFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    skin.reset(new SkinDoubleClient);
    ASSERT_TRUE(skin->IsLoaded());
    bar.reset(new QVCFullScreenBar);
}

void BarFixture::TearDown() {
    bar.reset();
    skin.reset();
    PreviewFixture::TearDown();
}

void BarFixture::ReopenPreview() {
    dlg = new CQVPreviewDlg;
    ASSERT_TRUE(dlg->Create(IDD_PREVIEW, CWnd::FromHandle(host->Get())));
    dlg->SetCallback(&BarFixture::HostCallback, this);
}

int CALLBACK BarFixture::HostCallback(int nEvent, INT_PTR pParam, int, void* pUser) {
    auto* self = static_cast<BarFixture*>(pUser);
    self->events.push_back({nEvent, pParam});
    if (self->onEvent) self->onEvent(nEvent, pParam);
    return 0;
}

void BarFixture::Load(const wchar_t* pszPath, BOOL bThumbnail) {
    ASSERT_TRUE(dlg->LoadFile(pszPath, bThumbnail));
    engine->ClearLog();
}

void BarFixture::OpenBar(bool bWithPreview) {
    if (bWithPreview) bar->SetPreview(dlg);
    ASSERT_TRUE(bar->Create(CWnd::GetDesktopWindow()));
    // Below the other tests' host windows, which take the top left of the shared display.
    SetWindowPos(bar->m_hWnd, HWND_TOPMOST, 0, 640, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

std::wstring BarFixture::Text(int nID) const {
    wchar_t szText[600] = L"";
    GetWindowTextW(Item(nID), szText, 600);
    return szText;
}

void BarFixture::Click(int nID) const {
    SendMessageW(bar->m_hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(Item(nID)));
}

std::vector<std::wstring> BarFixture::EngineCalls(const wchar_t* pszPrefix) const {
    std::vector<std::wstring> calls;
    for (const std::wstring& line : EngineLog())
        if (line.rfind(pszPrefix, 0) == 0) calls.push_back(line);
    return calls;
}
