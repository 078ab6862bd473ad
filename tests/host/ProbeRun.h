// Runs the probe program (ProbeMain.cpp) from a staging folder and reads its report.
#pragma once
#include <map>
#include <string>

#include "StagingFolder.h"

using ProbeReport = std::map<std::string, std::string>;

// Copies the probe and an empty clip.MPEG into the folder; the library goes beside it unless the
// test stages it itself.
bool StageProbe(StagingFolder& folder, bool bWithLibrary = true);
// Runs the probe with the settings file it reports on; libraryFolder names a subfolder that holds
// QVPreview.dll (empty: the probe's own folder). Fails the test when the probe does not finish.
ProbeReport RunProbe(StagingFolder& folder, const std::wstring& settingsFile, const std::wstring& libraryFolder = L"");
