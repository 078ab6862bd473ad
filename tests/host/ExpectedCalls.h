// Engine call sequences of a load through the exports, as the engine double logs them.
#pragma once
#include <string>
#include <vector>

enum class Media { Photo, Video, Thumbnail };

// A load whose picture size the engine reports: nFit is the fit decision, nZoom the corrected
// scale sent with Zoom (0 for none). A video load ends with Play.
std::vector<std::wstring> LoadCalls(Media media, const std::wstring& path, int nFit, int nZoom = 0, int nId = 1);
// A load for which the engine reports no picture size (0 or -1).
std::vector<std::wstring> LoadCallsWithoutSize(Media media, const std::wstring& path, int nId = 1);
// The fit decision for a picture of cx x cy pixels in a drawing area of the given size.
int ExpectedFit(int cx, int cy, int cxArea, int cyArea);
