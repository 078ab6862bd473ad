// An engine library with every entry point but LoadFileThumbnail, the last one the binding
// resolves. Any call into it leaves its name in the environment for the test to see.
#include <windows.h>

#include "engine/EngineProtocol.h"

namespace {
int Called(const wchar_t* pszName) {
    SetEnvironmentVariableW(L"QV_INCOMPLETE_ENGINE_CALLED", pszName);
    return 0;
}
}  // namespace

// Every entry point of the protocol, with its signature; LoadFileThumbnail is exported under
// another name, so that a look-up by its own name fails.
#define LoadFileThumbnail LoadFileThumbnailMissing
#define ENTRY(name, result, parameters) \
    extern "C" __declspec(dllexport) result WINAPI name parameters { return result(Called(L## #name)); }
QV_ENGINE_ENTRY_POINTS(ENTRY)
