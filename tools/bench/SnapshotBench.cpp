// Times 30-frame snapshots the way the frame-extraction dialog takes them: the extractor made on
// the calling thread, the run on a worker thread with its own COM apartment, GDI+ session and
// write queue, every frame named and queued as the dialog does, the time ending when the files
// are complete. Prints one line per run: milliseconds, then the process's peak and current
// resident memory in MB (the working set as the system reports it) once the run has ended, then
// the milliseconds between the first and the last delivered frame divided by 29 (the pace at
// which frames reach the dialog).
// Usage: snapshot_bench.exe VIDEO START_100NS OUTPUT_FOLDER RUNS
//        snapshot_bench.exe --convert WIDTH HEIGHT RUNS
//        snapshot_bench.exe --dialog VIDEO START_100NS OUTPUT_FOLDER RUNS
// The second form times the colour conversion of one frame of noise in each decoder layout, the
// plain rows and the SSE2 rows, and prints one line per layout: the median milliseconds a frame.
// The third runs the frame-extraction dialog itself (a display and the resource library beside
// the program needed) and prints one line per run: milliseconds from the files' completion (the
// dialog's full bar) to the dialog's end, its 500 ms pause included, as its starter sees it, then
// the process's current resident memory in MB.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <thread>
#include <vector>

#include "CModuleState.h"
#include "ScopedLibrary.h"
// The dialog brings the extractor; the platform's headers after it would hide its framework names.
#include "snapshot/CSnap30Dlg.h"
#include "snapshot/CSnapFrameFiles.h"
#include "ComApartment.h"
#include "snapshot/FrameWriteQueue.h"
#include "snapshot/Rgb24Converter.h"
#include "GdiplusSession.h"

namespace {

struct Run {
    FrameWriteQueue* pQueue = nullptr;
    CString strTarget;
    int nWidth = 0;
    int nHeight = 0;
    int nFrameCount = 0;
    LARGE_INTEGER firstFrame = {};
    LARGE_INTEGER lastFrame = {};

    static void OnFrame(BYTE* pBits, long nBytes, void* pUser) {
        Run* self = static_cast<Run*>(pUser);
        ::QueryPerformanceCounter(&self->lastFrame);
        if (self->nFrameCount == 0) self->firstFrame = self->lastFrame;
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

double MedianConversionMs(Rgb24Converter& converter, bool bSse2, const std::vector<uint8_t>& sample, int nRuns) {
    converter.UseSse2(bSse2);
    std::vector<uint8_t> out(converter.OutputSize());
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i) {
        LARGE_INTEGER from, to;
        ::QueryPerformanceCounter(&from);
        converter.ConvertInto(sample.data(), sample.size(), out.data());
        ::QueryPerformanceCounter(&to);
        times.push_back(Milliseconds(from, to));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int ConversionBench(int nWidth, int nHeight, int nRuns) {
    using Layout = Rgb24Converter::Layout;
    const struct {
        Layout layout;
        const wchar_t* pszName;
    } layouts[] = {{Layout::I420, L"I420"}, {Layout::NV12, L"NV12"}, {Layout::YUY2, L"YUY2"}};
    for (const auto& l : layouts) {
        Rgb24Converter converter;
        if (!converter.Start(l.layout, nWidth, nHeight) || nRuns < 1) return 1;
        std::vector<uint8_t> sample(converter.InputSize());
        uint32_t seed = 1;
        for (uint8_t& b : sample) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
        const double plain = MedianConversionMs(converter, false, sample, nRuns);
        const double sse2 = MedianConversionMs(converter, true, sample, nRuns);
        std::wprintf(L"conversion %dx%d %ls: plain %.2f ms, sse2 %.2f ms a frame\n", nWidth, nHeight, l.pszName, plain,
                     sse2);
    }
    return 0;
}

// Notes when the bar fills, which it does once the files are complete.
class TimedSnapDlg : public CSnap30Dlg {
public:
    LARGE_INTEGER complete = {};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SNAP_PROGRESS && wParam == 30) ::QueryPerformanceCounter(&complete);
        return CSnap30Dlg::WindowProc(message, wParam, lParam);
    }
};

int DialogBench(const wchar_t* pszVideo, LONGLONG llStart, const wchar_t* pszFolder, int nRuns) {
    ScopedLibrary crl(::LoadLibraryW(L"QVPreview.crl"));
    if (!crl.Get()) {
        std::fwprintf(stderr, L"no QVPreview.crl beside the program\n");
        return 1;
    }
    AfxSetResourceHandle(crl.Get());
    for (int i = 0; i < nRuns; ++i) {
        LARGE_INTEGER complete = {};
        {
            TimedSnapDlg dlg;
            dlg.m_strSource = pszVideo;
            dlg.m_strTarget = CString(pszFolder) + L"\\dialog.jpg";
            dlg.m_llStart = llStart;
            dlg.DoModal();
            complete = dlg.complete;
        }
        // The dialog object has ended, and with it whatever its starter waits for.
        LARGE_INTEGER ended;
        ::QueryPerformanceCounter(&ended);
        if (!complete.QuadPart) {
            std::fwprintf(stderr, L"run %d: the files were not completed\n", i);
            return 1;
        }
        PROCESS_MEMORY_COUNTERS memory = {};
        memory.cb = sizeof(memory);
        ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof(memory));
        std::wprintf(L"%.1f\t%.1f\n", Milliseconds(complete, ended), double(memory.WorkingSetSize) / 1048576.0);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 6 && std::wcscmp(argv[1], L"--dialog") == 0) {
        return DialogBench(argv[2], std::wcstoll(argv[3], nullptr, 10), argv[4], std::wcstol(argv[5], nullptr, 10));
    }
    if (argc == 5 && std::wcscmp(argv[1], L"--convert") == 0) {
        return ConversionBench(std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10),
                               std::wcstol(argv[4], nullptr, 10));
    }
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
        std::wprintf(L"%.1f\t%.1f\t%.1f\t%.2f\n", Milliseconds(from, to), double(memory.PeakWorkingSetSize) / 1048576.0,
                     double(memory.WorkingSetSize) / 1048576.0,
                     Milliseconds(run.firstFrame, run.lastFrame) / (run.nFrameCount - 1));
        std::fflush(stdout);
    }
    return 0;
}
