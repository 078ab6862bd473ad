// Engine call sequences of a load through the exports, as the engine double logs them, written out
// line by line. In a line "{path}" stands for the file, "{fit}" for the fit decision and "{zoom}"
// for the corrected scale; Calls fills them in.
#pragma once
#include <string>
#include <vector>

using CallTable = std::vector<std::wstring>;

// Picture size known, engine scale within 10 to 300.
extern const CallTable kPhotoLoad;
extern const CallTable kVideoLoad;
extern const CallTable kThumbnailLoad;
// Picture size known, engine scale outside 10 to 300: corrected with Zoom.
extern const CallTable kPhotoLoadZoomed;
extern const CallTable kVideoLoadZoomed;
// Picture size unknown (the engine reports 0 or -1).
extern const CallTable kPhotoLoadWithoutSize;
extern const CallTable kVideoLoadWithoutSize;
extern const CallTable kThumbnailLoadWithoutSize;

std::vector<std::wstring> Calls(const CallTable& table, const std::wstring& path, int nFit = 0, int nZoom = 0);
