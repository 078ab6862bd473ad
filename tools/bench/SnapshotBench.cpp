// Times 30-frame snapshots the way the frame-extraction dialog takes them: the extractor made on
// the calling thread, the run on a worker thread with its own COM apartment, GDI+ session and
// write queue, every frame named and queued as the dialog does, the time ending when the files
// are complete. Prints one line per run: milliseconds, then the process's peak and current
// resident memory in MB (the working set as the system reports it) once the run has ended.
// Usage: snapshot_bench.exe VIDEO START_100NS OUTPUT_FOLDER RUNS
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <thread>

#include "snapshot/CQVFrameExtract.h"
#include "snapshot/CSnapFrameFiles.h"
#include "ComApartment.h"
#include "snapshot/FrameWriteQueue.h"
#include "GdiplusSession.h"

namespace {

struct Run {
    FrameWriteQueue* pQueue = nullptr;
    CString strTarget;
    int nWidth = 0;
    int nHeight = 0;
    int nFrameCount = 0;

    static void OnFrame(BYTE* pBits, long nBytes, void* pUser) {
        Run* self = static_cast<Run*>(pUser);
        CString strPath;
        if (CSnapFrameFiles::FilePath(self->strTarget, self->nFrameCount, strPath)) {
            self->pQueue->Push(strPath, pBits, nBytes);
        }
        ++self->nFrameCount;
    }
};

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        std::fwprintf(stderr, L"usage: snapshot_bench VIDEO START_100NS OUTPUT_FOLDER RUNS\n");
        return 2;
    }
    const LONGLONG llStart = std::wcstoll(argv[2], nullptr, 10);
    const int nRuns = std::wcstol(argv[4], nullptr, 10);
    for (int i = 0; i < nRuns; ++i) {
        CQVFrameExtract extract;
        Run run;
        run.strTarget = argv[3];
        run.strTarget += L"\\bench.jpg";
        HRESULT hr = E_FAIL;
        LARGE_INTEGER from, to;
        ::QueryPerformanceCounter(&from);
        std::thread worker([&] {
            ComApartment com(COINIT_MULTITHREADED);
            GdiplusSession gdiplus;
            hr = extract.OpenFile(argv[1]);
            if (SUCCEEDED(hr)) hr = extract.GetVideoSize(&run.nWidth, &run.nHeight);
            if (SUCCEEDED(hr)) {
                extract.DeliverDecodedFrames(true);
                FrameWriteQueue queue(run.nWidth, run.nHeight, extract.DecodedFormat());
                run.pQueue = &queue;
                hr = extract.ExtractFrames(llStart, 30, &Run::OnFrame, &run);
                queue.Finish();
            }
            // The files are complete; the graph's release overlaps the dialog's closing pause.
            ::QueryPerformanceCounter(&to);
            extract.Reset();
        });
        worker.join();
        if (FAILED(hr) || run.nFrameCount != 30) {
            std::fwprintf(stderr, L"run failed: 0x%08lx, %d frames\n", static_cast<unsigned long>(hr), run.nFrameCount);
            return 1;
        }
        PROCESS_MEMORY_COUNTERS memory = {};
        memory.cb = sizeof(memory);
        ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof(memory));
        std::wprintf(L"%.1f\t%.1f\t%.1f\n", Milliseconds(from, to), double(memory.PeakWorkingSetSize) / 1048576.0,
                     double(memory.WorkingSetSize) / 1048576.0);
        std::fflush(stdout);
    }
    return 0;
}
