// Which files the viewer offers: those the library shows, by extension as the library decides.
#pragma once
#include <string>
#include <vector>

bool IsMediaFile(const std::wstring& path);
// The folder's photos and videos, full paths, in name order (without regard to case).
std::vector<std::wstring> ListMediaFolder(const std::wstring& folder);
// The filter string of the open dialog: photos and videos, then all files.
const wchar_t* MediaFileFilter();
