#include "UserHostFixture.h"

#include "AviFixture.h"
#include "Cursor.h"
#include "HostStaging.h"
#include "MessagePump.h"
#include "ScopedHandle.h"
#include "TestBitmap.h"

bool UserHostFixture::Stage() {
    return StageParts(stage, kStageLibrary | kStageLoader | kStageResources) && StageStandIns(stage);
}

HWND UserHostFixture::OpenPreview() {
    preview = api.CreateWnd(host->Get(), RECT{0, 0, 640, 480});
    EXPECT_NE(preview, nullptr) << "CreateWnd returned NULL";
    if (!preview) return nullptr;
    SetWindowPos(preview, nullptr, 0, 0, 640, 480, SWP_NOZORDER);
    ShowWindow(preview, SW_SHOW);
    SetForegroundWindow(host->Get());
    Listen(preview);
    FindPanels(preview);
    Pump(100);
    return preview;
}

std::wstring UserHostFixture::WritePhoto(const std::wstring& name, int cx, int cy) {
    stage.WriteText(name, Bmp24(cx, cy, RGB(255, 0, 0), RGB(0, 0, 255)));
    return stage.PathOf(name);
}

std::wstring UserHostFixture::WriteVideo(const std::wstring& name) {
    AviFixture video;
    video.frames = 25;
    const std::vector<uint8_t> bytes = video.Bytes();
    stage.WriteText(name, std::string(bytes.begin(), bytes.end()));
    return stage.PathOf(name);
}

bool UserHostFixture::TypeUntil(const std::vector<Key>& keys, const std::function<bool()>& condition,
                                DWORD nTimeoutMs) {
    return TypeKeys(keys) && PumpAsHostUntil(host->Get(), condition, nTimeoutMs);
}

void UserHostFixture::Pump(DWORD nMilliseconds) { PumpAsHost(host->Get(), nMilliseconds); }

bool UserHostFixture::ClickOn(HWND hWnd) {
    POINT pt = CentreOf(hWnd);
    if (!MoveCursor(pt)) return false;
    HWND hAt = WindowFromPoint(pt);
    // Tested after the move and before the click, so that a window lying on top is not clicked by
    // mistake. A child under the point counts as a hit.
    if (hAt != hWnd && !IsChild(hWnd, hAt)) return false;
    ClickAt(pt);
    return true;
}

std::string UserHostFixture::Bytes(const std::wstring& path) const {
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    std::string bytes;
    char chunk[4096];
    DWORD nRead = 0;
    // A successful read of zero bytes marks the end of the file. A file that cannot be opened
    // gives an empty string, just as an empty file does.
    while (file.IsValid() && ReadFile(file.Get(), chunk, sizeof chunk, &nRead, nullptr) && nRead)
        bytes.append(chunk, nRead);
    return bytes;
}
