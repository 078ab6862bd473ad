/*
 * Copies the library's parts, picked by bit flags, and the engine and skin libraries out of the
 * build tree, by paths relative to the test programs' folder.
 */
#include "HostStaging.h"

#include <windows.h>

namespace {
const wchar_t kEngineDouble[] = L"..\\testdoubles\\QVPVViewEngU.dll";

struct Part {
    unsigned nFlag;
    const wchar_t* pszSource;
};
const Part kParts[] = {
    {kStageLibrary, L"..\\QVPreview.dll"},          {kStageLoader, L"..\\QVLoadRs.dll"},
    {kStageResources, L"..\\QVPreview.crl"},        {kStageEngine, kEngineDouble},
    {kStageSkin, L"..\\testdoubles\\HookWndU.DLL"},
};
}  // namespace

bool StageParts(StagingFolder& folder, unsigned parts) {
    bool bAll = true;
    // A failed copy does not end the loop: later parts are still tried, and the result stays
    // false.
    for (const Part& part : kParts)
        if (parts & part.nFlag) bAll &= folder.CopyFromBin(part.pszSource);
    return bAll;
}

std::wstring StagedLibraryPath(const StagingFolder& folder) { return folder.PathOf(L"QVPreview.dll"); }

bool CopyEngineDouble(const std::wstring& targetPath) {
    std::wstring source = StagingFolder::BinFolder() + L"\\" + kEngineDouble;
    // FALSE lets the copy replace a file already there.
    return CopyFileW(source.c_str(), targetPath.c_str(), FALSE) != FALSE;
}

// These share the doubles' file names, so callers leave kStageEngine and kStageSkin out of
// StageParts.
bool StageStandIns(StagingFolder& folder) {
    return folder.CopyFromBin(L"..\\..\\demo\\QVPVViewEngU.dll") && folder.CopyFromBin(L"..\\..\\demo\\HookWndU.DLL");
}

std::wstring BuiltFile(const std::wstring& relative) { return StagingFolder::BinFolder() + L"\\..\\" + relative; }
