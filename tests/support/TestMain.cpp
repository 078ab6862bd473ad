// The test programs' main: GoogleTest's own, except that the thread GoogleTest starts to watch
// the main thread is started before the first case, and waited for. GoogleTest starts it on the
// first SCOPED_TRACE; started that late, in a short case, it could still be starting up when the
// process ended, and Wine faults a process that ends while one of its threads is starting up (a
// 70 ms case with a trace crashed after its PASSED line in 5 of 800 runs with 15 cores busy).
#include <gtest/gtest.h>
#include <windows.h>

namespace {

volatile LONG g_nThreadsStarted = 0;

// Runs on every new thread once it is started up, before its own code.
void NTAPI CountStartedThread(PVOID, DWORD dwReason, PVOID) {
    if (dwReason == DLL_THREAD_ATTACH) InterlockedIncrement(&g_nThreadsStarted);
}

// Among the image's thread callbacks, which the system calls on every thread it starts.
__attribute__((section(".CRT$XLF"), used)) PIMAGE_TLS_CALLBACK g_pCountStartedThread = CountStartedThread;

// A busy machine may take its time to run a new thread; a minute only keeps a lost thread from
// hanging the program.
const DWORD kWatcherStartMs = 60000;

void StartTraceWatcher() {
    LONG nBefore = g_nThreadsStarted;
    { SCOPED_TRACE("the main thread's first trace"); }
    for (DWORD dwStart = GetTickCount(); g_nThreadsStarted == nBefore && GetTickCount() - dwStart < kWatcherStartMs;)
        Sleep(1);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    StartTraceWatcher();
    return RUN_ALL_TESTS();
}
