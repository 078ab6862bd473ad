// A host that loads and frees our libraries thousands of times in one process: each load must
// give back the thread-local-storage slots it took (a process has 1,088 of them, and the
// statically linked thread runtime takes one per module unless the module gives it back). The
// host is a program of its own, so that one that runs out of slots fails with how far it got.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "HostStaging.h"
#include "ProbeRun.h"
#include "StagingFolder.h"

namespace {
const int kCycles = 2000;
// Below the case's own time limit, so that a host that hangs is reported with how far it got.
const DWORD kTimeoutMs = 580000;
// A load and unload that gives back what it took costs about 0.4 KB under Wine; one that keeps
// the C++ runtime's exception reserve costs 4.4 KB.
const long long kMaxKbPerHundredLoads = 150;

bool StageHost(StagingFolder& folder) {
    return folder.CopyFromBin(L"host_lifetime.exe") && folder.WriteText(L"App.vni", "[Main]\r\nAPPID=QVHostTests\r\n");
}

// Runs the cycles in the host program; the free slots afterwards match those before.
void ExpectCyclesKeepSlots(StagingFolder& folder, const wchar_t* pszCommand, const std::wstring& library,
                           ProbeReport* pReport = nullptr) {
    ASSERT_NE(GetFileAttributesW(library.c_str()), INVALID_FILE_ATTRIBUTES) << "not built";
    ASSERT_TRUE(StageHost(folder));
    HostRun run =
        RunHostProgram(folder, L"host_lifetime.exe",
                       std::wstring(pszCommand) + L" \"" + library + L"\" " + std::to_wstring(kCycles), kTimeoutMs);
    ProbeReport& report = run.report;
    EXPECT_TRUE(run.bFinished) << "the host did not finish";
    EXPECT_EQ(run.dwExitCode, 0u) << "the host stopped after " << report["cycles"] << " cycles";
    EXPECT_EQ(report["cycles"], std::to_string(kCycles));
    EXPECT_EQ(report["slotsAfter"], report["slotsBefore"]);
    std::printf("free TLS slots: %s before, %s after %s cycles\n", report["slotsBefore"].c_str(),
                report["slotsAfter"].c_str(), report["cycles"].c_str());
    if (pReport) *pReport = report;
}

// The slots, and the heap: the private memory grows by no more than a small remainder a load.
void ExpectLoadCyclesKeepSlotsAndMemory(const std::wstring& library) {
    StagingFolder folder;
    ProbeReport report;
    ExpectCyclesKeepSlots(folder, L"slots", library, &report);
    long long nGrowthKb = std::atoll(report["privateKbAfter"].c_str()) - std::atoll(report["privateKbBefore"].c_str());
    EXPECT_FALSE(report["privateKbAfter"].empty());
    EXPECT_LE(nGrowthKb, kMaxKbPerHundredLoads * kCycles / 100) << "private memory, kB";
    std::printf("private memory: %s kB before, %s kB after\n", report["privateKbBefore"].c_str(),
                report["privateKbAfter"].c_str());
}
}  // namespace

// One library to a case, so that the cases run side by side.
TEST(HostLoadCycles, LibraryWithItsResourceLoaderGivesBackItsSlots) {
    StagingFolder folder;
    ASSERT_TRUE(StageParts(folder, kStageLibrary | kStageLoader | kStageResources));
    ExpectCyclesKeepSlots(folder, L"slots", StagedLibraryPath(folder));
}

TEST(HostLoadCycles, ResourceLoaderGivesBackItsSlotsAndMemory) {
    ExpectLoadCyclesKeepSlotsAndMemory(BuiltFile(L"QVLoadRs.dll"));
}

TEST(HostLoadCycles, StandInEngineGivesBackItsSlotsAndMemory) {
    ExpectLoadCyclesKeepSlotsAndMemory(BuiltFile(L"..\\demo\\QVPVViewEngU.dll"));
}

TEST(HostLoadCycles, StandInSkinLibraryGivesBackItsSlotsAndMemory) {
    ExpectLoadCyclesKeepSlotsAndMemory(BuiltFile(L"..\\demo\\HookWndU.DLL"));
}

TEST(HostLoadCycles, EngineDoubleGivesBackItsSlotsAndMemory) {
    ExpectLoadCyclesKeepSlotsAndMemory(BuiltFile(L"testdoubles\\QVPVViewEngU.dll"));
}

TEST(HostLoadCycles, SkinDoubleGivesBackItsSlotsAndMemory) {
    ExpectLoadCyclesKeepSlotsAndMemory(BuiltFile(L"testdoubles\\HookWndU.DLL"));
}

// Far more windows than the 540 or so after which a leaking engine and skin library ran out.
TEST(HostLoadCycles, PreviewWindowsThatReloadEngineAndSkinKeepTheSlots) {
    StagingFolder folder;
    ASSERT_TRUE(StageParts(folder, kStageLibrary | kStageLoader | kStageResources));
    ASSERT_TRUE(StageStandIns(folder));
    ExpectCyclesKeepSlots(folder, L"windows", StagedLibraryPath(folder));
}
