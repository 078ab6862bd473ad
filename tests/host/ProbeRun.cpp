/*
 * Prepares a staging folder, starts a host program in it, waits for its end and turns the
 * key=value lines of its report into a map. RunProbe builds the probe's arguments on top of
 * RunHostProgram and adds the test expectations.
 */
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

HostRun RunHostProgram(const StagingFolder& folder, const std::wstring& program, const std::wstring& arguments,
                       DWORD dwTimeoutMs, const std::wstring& currentFolder) {
    HostRun run;
    std::wstring reportFile = folder.PathOf(L"report.txt");
    // A report left by an earlier run in the same folder would otherwise be read as this run's
    // result if the program wrote none.
    DeleteFileW(reportFile.c_str());
    std::wstring commandLine = L"\"" + folder.PathOf(program) + L"\" \"" + reportFile + L"\" " + arguments;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        (currentFolder.empty() ? folder.Path() : currentFolder).c_str(), &si, &pi)) {
        ADD_FAILURE() << "cannot start " << testing::PrintToString(program) << ", error " << GetLastError();
        return run;
    }
    ScopedHandle process(pi.hProcess);
    ScopedHandle thread(pi.hThread);
    run.bFinished = WaitForSingleObject(pi.hProcess, dwTimeoutMs) == WAIT_OBJECT_0;
    if (!run.bFinished) {
        TerminateProcess(pi.hProcess, 99);
        // TerminateProcess only starts the ending, so the exit code and the report are read after
        // a second wait.
        WaitForSingleObject(pi.hProcess, 5000);
    }
    GetExitCodeProcess(pi.hProcess, &run.dwExitCode);
    std::ifstream in(reportFile.c_str());
    for (std::string line; std::getline(in, line);) {
        // Only the first '=' separates, so "trace=a=b" gives the key "trace" and the value "a=b".
        // A repeated key keeps its last value.
        size_t eq = line.find('=');
        if (eq != std::string::npos) run.report[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return run;
}

ProbeReport RunProbe(StagingFolder& folder, const std::wstring& settingsFile, const std::wstring& libraryFolder,
                     const std::wstring& media) {
    // The quotes keep an empty libraryFolder as an argument of its own; without them the probe
    // would count one too few and exit with 1.
    std::wstring arguments = L"\"" + settingsFile + L"\" \"" + libraryFolder + L"\"";
    if (!media.empty()) arguments += L" \"" + media + L"\"";
    HostRun run = RunHostProgram(folder, L"host_probe.exe", arguments, 30000);
    EXPECT_TRUE(run.bFinished) << "the probe did not finish";
    EXPECT_EQ(run.dwExitCode, 0u) << "the probe stopped early or crashed";
    return run.report;
}
