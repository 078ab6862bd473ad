/*
 * Sets up and takes down what a full-screen bar test needs, and gives it shortcuts to drive the
 * bar and read the logs. The scripted mixer goes in before the base fixture runs and comes out
 * after it, so it covers the whole life of the preview window. A test usually loads a file first,
 * then opens a bar, which is told the preview's current state.
 */
#include "BarFixture.h"

#include "ResourceIds.h"

void BarFixture::SetUp() {
    DescribeMixer([](MixerScript&) {});
    m_install.reset(new ScriptedMixer::Install(script));
    PreviewFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here.
    if (IsSkipped() || HasFatalFailure()) return;
    skin.reset(new SkinDoubleClient);
    ASSERT_TRUE(skin->IsLoaded());
}

void BarFixture::TearDown() {
    // The bar goes first because it was given a pointer to the preview window.
    bar.reset();
    skin.reset();
    PreviewFixture::TearDown();
    m_install.reset();
}

void BarFixture::DescribeMixer(const std::function<void(MixerScript&)>& describe) {
    script = MixerScript();
    script.dwVolume = 32768;
    describe(script);
    // The new script has an empty call list; an old count would start the next NewMixerCalls
    // beyond its end.
    m_nMixerCallsSeen = 0;
}

std::vector<std::wstring> BarFixture::NewMixerCalls() {
    std::vector<std::wstring> fresh(script.calls.begin() + static_cast<std::ptrdiff_t>(m_nMixerCallsSeen),
                                    script.calls.end());
    m_nMixerCallsSeen = script.calls.size();
    return fresh;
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
    bar.reset(new QVCFullScreenBar(bWithPreview ? dlg : nullptr));
    ASSERT_TRUE(bar->Create(CWnd::GetDesktopWindow()));
    // As the preview window tells its own bar.
    bar->ShowLoadedFile(dlg->State());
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
    // rfind with position 0 matches only at the start of the line.
    for (const std::wstring& line : EngineLog())
        if (line.rfind(pszPrefix, 0) == 0) calls.push_back(line);
    return calls;
}
