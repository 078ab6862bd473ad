#include "ExpectedCalls.h"

// One call a line, as the double logs them.
// clang-format off
const CallTable kPhotoLoad = {
    L"UnloadFile(1)",
    L"LoadFile(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"FitToWnd({fit}, 1)",
    L"ShowWnd(1, 1)",
    L"GetImageSizePercent(1)",
    L"PutMessageDrain(<drain>, 1)",
};
const CallTable kVideoLoad = {
    L"UnloadFile(1)",
    L"LoadFile(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"FitToWnd({fit}, 1)",
    L"ShowWnd(1, 1)",
    L"GetImageSizePercent(1)",
    L"GetFrameCount(1)",
    L"PutMessageDrain(<drain>, 1)",
    L"Play(1)",
};
const CallTable kThumbnailLoad = {
    L"UnloadFile(1)",
    L"LoadFileThumbnail(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"FitToWnd({fit}, 1)",
    L"ShowWnd(1, 1)",
    L"GetImageSizePercent(1)",
    L"GetFrameCount(1)",
    L"PutMessageDrain(<drain>, 1)",
    L"Play(1)",
};
const CallTable kPhotoLoadZoomed = {
    L"UnloadFile(1)",
    L"LoadFile(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"FitToWnd({fit}, 1)",
    L"ShowWnd(1, 1)",
    L"GetImageSizePercent(1)",
    L"Zoom({zoom}, 1)",
    L"PutMessageDrain(<drain>, 1)",
};
const CallTable kVideoLoadZoomed = {
    L"UnloadFile(1)",
    L"LoadFile(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"FitToWnd({fit}, 1)",
    L"ShowWnd(1, 1)",
    L"GetImageSizePercent(1)",
    L"Zoom({zoom}, 1)",
    L"GetFrameCount(1)",
    L"PutMessageDrain(<drain>, 1)",
    L"Play(1)",
};
const CallTable kPhotoLoadWithoutSize = {
    L"UnloadFile(1)",
    L"LoadFile(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"PutMessageDrain(<drain>, 1)",
};
const CallTable kVideoLoadWithoutSize = {
    L"UnloadFile(1)",
    L"LoadFile(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"PutMessageDrain(<drain>, 1)",
    L"Play(1)",
};
const CallTable kThumbnailLoadWithoutSize = {
    L"UnloadFile(1)",
    L"LoadFileThumbnail(\"{path}\", 1, 1)",
    L"GetResolution(1)",
    L"PutMessageDrain(<drain>, 1)",
    L"Play(1)",
};
// clang-format on

namespace {
void Replace(std::wstring& line, const std::wstring& name, const std::wstring& value) {
    size_t n = line.find(name);
    if (n != std::wstring::npos) line.replace(n, name.size(), value);
}
}  // namespace

std::vector<std::wstring> Calls(const CallTable& table, const std::wstring& path, int nFit, int nZoom) {
    std::vector<std::wstring> calls = table;
    for (std::wstring& line : calls) {
        Replace(line, L"{path}", path);
        Replace(line, L"{fit}", std::to_wstring(nFit));
        Replace(line, L"{zoom}", std::to_wstring(nZoom));
    }
    return calls;
}
