#include "HostFixture.h"

#include "HostStaging.h"
#include "PanelWindows.h"

void HostFixture::SetUp() {
    ASSERT_TRUE(Stage()) << "the library or the engine is not built";
    library.Reset(LoadLibraryExW(StagedLibraryPath(stage).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    ASSERT_NE(library.Get(), nullptr) << "QVPreview.dll failed to load, error " << GetLastError();
    ASSERT_TRUE(api.Resolve(library.Get()));
    host.reset(new HostWindow);
    ASSERT_NE(host->Get(), nullptr);
}

bool HostFixture::Stage() { return StageParts(stage); }

void HostFixture::TearDown() {
    // The library goes first: its unload destroys the windows still open while the host lives.
    library.Reset();
    engine.reset();
    host.reset();
}

HWND HostFixture::CreatePreview() {
    HWND hWnd = api.CreateWnd ? api.CreateWnd(host->Get(), RECT{0, 0, 640, 480}) : nullptr;
    EXPECT_NE(hWnd, nullptr) << "CreateWnd returned NULL";
    if (!hWnd) return nullptr;
    SetWindowPos(hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!engine) engine.reset(new EngineDoubleClient);
    EXPECT_TRUE(engine->IsLoaded()) << "the engine double was not loaded by the preview window";
    return hWnd;
}

std::wstring HostFixture::MediaFile(const std::wstring& name) {
    stage.WriteText(name, "");
    return stage.PathOf(name);
}

void HostFixture::Listen(HWND hWnd) { ASSERT_EQ(api.SetCallback(hWnd, &HostFixture::Record, this), 1); }

SIZE HostFixture::DrawingArea(HWND hWnd) const {
    RECT rc = {};
    GetClientRect(GetDlgItem(hWnd, 1026), &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

void HostFixture::FindPanels(HWND hPreview) {
    photo = FindPanel(hPreview, kPhotoPanelText);
    video = FindPanel(hPreview, kVideoPanelText);
    crop = FindPanel(hPreview, kCropPanelText);
    EXPECT_NE(photo, nullptr);
    EXPECT_NE(video, nullptr);
    EXPECT_NE(crop, nullptr);
}

int CALLBACK HostFixture::Record(int nEvent, INT_PTR pParam, int nParam, void* pUserData) {
    auto* self = static_cast<HostFixture*>(pUserData);
    Event event = {nEvent, pParam, nParam, pUserData, {}};
    if (nEvent == PV_EVENT_FILELOADED && pParam) event.position = *reinterpret_cast<const PV_FILEPOSITION*>(pParam);
    self->events.push_back(event);
    if (self->onEvent) self->onEvent(event);
    return 0;
}

std::wstring Quote(const std::wstring& text) { return L"\"" + text + L"\""; }

std::vector<std::wstring> Only(const std::vector<std::wstring>& log, std::initializer_list<const wchar_t*> names) {
    std::vector<std::wstring> kept;
    for (const std::wstring& line : log) {
        std::wstring name = line.substr(0, line.find(L'('));
        for (const wchar_t* pszName : names)
            if (name == pszName) kept.push_back(line);
    }
    return kept;
}
