// Stages what a host ships beside QVPreview.dll into a folder, from the build's bin/ folder (the
// parent of the folder the test programs run from).
#pragma once
#include <string>

#include "StagingFolder.h"

enum StagedParts : unsigned {
    kStageLibrary = 1,    // QVPreview.dll
    kStageLoader = 2,     // QVLoadRs.dll
    kStageResources = 4,  // QVPreview.crl
    kStageEngine = 8,     // the engine double as QVPVViewEngU.dll
    kStageAll = 15,
    kStageSkin = 16,  // the skin double as HookWndU.DLL; not part of kStageAll
};

bool StageParts(StagingFolder& folder, unsigned parts = kStageAll);
// The full path of QVPreview.dll in the folder.
std::wstring StagedLibraryPath(const StagingFolder& folder);
// Copies the engine double into any folder under the given file name.
bool CopyEngineDouble(const std::wstring& targetPath);
// The working engine and skin library (written for the demo) beside the library instead of the
// engine double: they run DirectShow, GDI+ and common controls as shipped ones do.
bool StageStandIns(StagingFolder& folder);
// A built file by its path relative to the build's bin/ folder (L"testdoubles\\HookWndU.DLL").
std::wstring BuiltFile(const std::wstring& relative);
