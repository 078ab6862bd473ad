#include "ExpectedCalls.h"

namespace {
std::wstring Id(int nId) { return std::to_wstring(nId); }

std::wstring LoadLine(Media media, const std::wstring& path, int nId) {
    const wchar_t* pszName = media == Media::Thumbnail ? L"LoadFileThumbnail" : L"LoadFile";
    return std::wstring(pszName) + L"(\"" + path + L"\", " + Id(nId) + L", 1)";
}
}  // namespace

std::vector<std::wstring> LoadCalls(Media media, const std::wstring& path, int nFit, int nZoom, int nId) {
    std::vector<std::wstring> calls = {
        L"UnloadFile(" + Id(nId) + L")",    LoadLine(media, path, nId),
        L"GetResolution(" + Id(nId) + L")", L"FitToWnd(" + std::to_wstring(nFit) + L", " + Id(nId) + L")",
        L"ShowWnd(1, " + Id(nId) + L")",    L"GetImageSizePercent(" + Id(nId) + L")",
    };
    if (nZoom) calls.push_back(L"Zoom(" + std::to_wstring(nZoom) + L", " + Id(nId) + L")");
    if (media != Media::Photo) calls.push_back(L"GetFrameCount(" + Id(nId) + L")");
    calls.push_back(L"PutMessageDrain(<drain>, " + Id(nId) + L")");
    if (media != Media::Photo) calls.push_back(L"Play(" + Id(nId) + L")");
    return calls;
}

std::vector<std::wstring> LoadCallsWithoutSize(Media media, const std::wstring& path, int nId) {
    std::vector<std::wstring> calls = {
        L"UnloadFile(" + Id(nId) + L")",
        LoadLine(media, path, nId),
        L"GetResolution(" + Id(nId) + L")",
        L"PutMessageDrain(<drain>, " + Id(nId) + L")",
    };
    if (media != Media::Photo) calls.push_back(L"Play(" + Id(nId) + L")");
    return calls;
}

int ExpectedFit(int cx, int cy, int cxArea, int cyArea) { return cx > cxArea || cy > cyArea ? 1 : 0; }
