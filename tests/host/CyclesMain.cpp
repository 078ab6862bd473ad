// The cycle benchmark's program (run by tools/bench-cycles.sh, not a test): stages the library
// and the engine double, then repeats create, load and destroy. After 1,000 cycles and after the
// last one it prints "cycles=N windows=W engineWindows=E" and waits for a line on its standard
// input, so that the script can read the process's memory from outside meanwhile.
//   host_cycles.exe [total cycles, default 10000]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "HostStaging.h"
#include "HostWindow.h"
#include "PreviewApi.h"
#include "PreviewCycle.h"
#include "ScopedLibrary.h"
#include "StagingFolder.h"
#include "testdoubles/engine/EngineDouble.h"

namespace {
const int kFirstCheckpoint = 1000;

void Checkpoint(int nCycles, const EngineDoubleClient& engine) {
    printf("cycles=%d windows=%d engineWindows=%d\n", nCycles, CountThreadWindows(), engine.LiveWindowCount());
    fflush(stdout);
    char line[16];
    if (!fgets(line, sizeof line, stdin)) return;
}

int Run(int nTotal) {
    StagingFolder stage;
    if (!StageParts(stage) || !stage.WriteText(L"Holiday.JPG", "") || !stage.WriteText(L"clip.MPEG", "")) {
        printf("error=cannot stage the library\n");
        return 1;
    }
    ScopedLibrary library(LoadLibraryExW(StagedLibraryPath(stage).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    PreviewApi api;
    if (!api.Resolve(library.Get())) {
        printf("error=cannot load QVPreview.dll (%lu)\n", GetLastError());
        return 1;
    }
    HostWindow host;
    const std::wstring files[] = {stage.PathOf(L"Holiday.JPG"), stage.PathOf(L"clip.MPEG")};
    // A first window loads the engine double, which this program then keeps loaded.
    HWND hFirst = api.CreateWnd(host.Get(), RECT{0, 0, 640, 480});
    EngineDoubleClient engine;
    api.DestroyWnd(hFirst);
    if (!engine.IsLoaded()) {
        printf("error=the engine double was not loaded\n");
        return 1;
    }
    for (int i = 1; i <= nTotal; ++i) {
        if (!RunPreviewCycle(api, host.Get(), files[i % 2])) {
            printf("error=cycle %d failed\n", i);
            return 1;
        }
        if (i % 100 == 0) engine.ClearLog();
        if (i == kFirstCheckpoint || i == nTotal) Checkpoint(i, engine);
    }
    printf("done\n");
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    int nTotal = argc > 1 ? atoi(argv[1]) : 10000;
    return Run(nTotal < 1 ? 1 : nTotal);
}
