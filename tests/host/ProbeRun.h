// Runs the host programs of the tests (ProbeMain.cpp, LifetimeHostMain.cpp) from a staging folder
// and reads their reports.
#pragma once
#include <windows.h>

#include <map>
#include <string>

#include "StagingFolder.h"

using ProbeReport = std::map<std::string, std::string>;

struct HostRun {
    ProbeReport report;
    bool bFinished = false;  // false: ended by the test after the time allowed
    DWORD dwExitCode = 0;
};
// Runs a program of the folder as "<program> <report file> <arguments>", in currentFolder (the
// program's folder when empty); one that is still running after dwTimeoutMs is ended.
HostRun RunHostProgram(const StagingFolder& folder, const std::wstring& program, const std::wstring& arguments,
                       DWORD dwTimeoutMs, const std::wstring& currentFolder = std::wstring());

// Copies the probe and an empty clip.MPEG into the folder; the library goes beside it unless the
// test stages it itself.
bool StageProbe(StagingFolder& folder, bool bWithLibrary = true);
// Runs the probe with the settings file it reports on; libraryFolder names a subfolder that holds
// QVPreview.dll (empty: the probe's own folder), media the file of the folder it loads (empty:
// clip.MPEG). Fails the test when the probe does not finish.
ProbeReport RunProbe(StagingFolder& folder, const std::wstring& settingsFile, const std::wstring& libraryFolder = L"",
                     const std::wstring& media = L"");
