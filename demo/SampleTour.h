// The screenshot tour over the sample set: the states a user of the viewer meets, each with the
// windows it must show.
#pragma once
#include <string>
#include <vector>

#include "DemoViewer.h"
#include "ScreenshotTour.h"

// The states, their pictures named in order into the folder.
std::vector<ScreenshotTour::State> SampleTour(DemoViewer& viewer, const std::wstring& folder);
