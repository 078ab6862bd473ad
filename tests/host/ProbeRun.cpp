#include "ProbeRun.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

#include "HostStaging.h"
#include "ScopedHandle.h"

bool StageProbe(StagingFolder& folder, bool bWithLibrary) {
    return (!bWithLibrary || StageParts(folder)) && folder.CopyFromBin(L"host_probe.exe") &&
           folder.WriteText(L"clip.MPEG", "");
}

ProbeReport RunProbe(StagingFolder& folder, const std::wstring& settingsFile, const std::wstring& libraryFolder) {
    ProbeReport report;
    std::wstring reportFile = folder.PathOf(L"report.txt");
    std::wstring commandLine = L"\"" + folder.PathOf(L"host_probe.exe") + L"\" \"" + reportFile + L"\" \"" +
                               settingsFile + L"\" \"" + libraryFolder + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.Path().c_str(), &si,
                        &pi)) {
        ADD_FAILURE() << "cannot start the probe, error " << GetLastError();
        return report;
    }
    ScopedHandle process(pi.hProcess);
    ScopedHandle thread(pi.hThread);
    if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 99);
        ADD_FAILURE() << "the probe did not finish";
    }
    DWORD dwExit = 0;
    GetExitCodeProcess(pi.hProcess, &dwExit);
    EXPECT_EQ(dwExit, 0u) << "the probe stopped early or crashed";
    std::ifstream in(reportFile.c_str());
    for (std::string line; std::getline(in, line);) {
        size_t eq = line.find('=');
        if (eq != std::string::npos) report[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return report;
}
