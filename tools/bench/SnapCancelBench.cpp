// Times the snapshot on crafted AVI files, made as sparse files in the given folder (no gigabytes
// written). One shape and one measure per process, since a graph build that does not come back
// can only be left by ending the process:
//   check   milliseconds of the layout check alone (the best of three), and its answer
//   open    milliseconds of the extractor's OpenFile (layout check, index, graph), and its result
//   render  milliseconds of the platform's bare RenderFile of the file (no layout check), and its
//           result
//   dialog  the frame-extraction dialog with Cancel pressed after CANCEL_MS: milliseconds from
//           Cancel to the dialog's close (its own 500 ms close delay included), or from the start
//           when it closed before Cancel; from the same moment to the worker's report of the
//           end; and whether it wrote files
// A measure still running after LIMIT_S seconds prints "> LIMIT_S s" and ends the process.
// Usage: snapshot_cancel_bench.exe FOLDER SHAPE check|open|render|dialog [CANCEL_MS [LIMIT_S]]
//        snapshot_cancel_bench.exe --shapes   (the shapes' names, one a line)
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <thread>

#include "AviFixture.h"
#include "CModuleState.h"
#include "ComApartment.h"
#include "ComPtr.h"
#include "ScopedHandle.h"
#include "ScopedLibrary.h"
// The dialog brings the extractor.
#include "snapshot/CSnap30Dlg.h"
#include "AviLayoutCheck.h"
#include "FileByteSource.h"

namespace {

constexpr uint64_t kGigabyte = 1024ULL * 1024 * 1024;

struct Shape {
    const wchar_t* pszName;
    std::vector<uint8_t> head;
    uint64_t llSize;                 // the file's size; beyond the head it is zeros
    std::vector<uint8_t> tail = {};  // the file's last bytes, after the zeros
};

AviFixture Video(uint32_t frames, bool bIndex) {
    AviFixture f;
    f.width = 64;
    f.height = 48;
    f.frames = frames;
    f.index = bIndex;
    return f;
}

size_t MoviOffset(const std::vector<uint8_t>& file) {
    const std::string movi = "movi";
    return size_t(std::search(file.begin(), file.end(), movi.begin(), movi.end()) - file.begin());
}

// The file up to its movie list's type, the list's size grown over the zeros that follow.
std::vector<uint8_t> MovieListOverZeros(uint64_t zeros) {
    std::vector<uint8_t> file = Video(10, false).Bytes();
    file.resize(MoviOffset(file) + 4);
    AviFixture::StoreLe32(file, file.size() - 8, uint32_t(4 + zeros));
    AviFixture::StoreLe32(file, 4, uint32_t(file.size() - 8 + zeros));
    return file;
}

// The same list holding a million named empty entries and nothing else: a layout the check
// passes.
std::vector<uint8_t> MovieListOfEmptyEntries() {
    const uint32_t kEntries = 1000000;
    std::vector<uint8_t> file = MovieListOverZeros(0);
    for (uint32_t i = 0; i < kEntries; ++i) file.insert(file.end(), {'J', 'U', 'N', 'K', 0, 0, 0, 0});
    AviFixture::StoreLe32(file, MoviOffset(file) - 4, 4 + 8 * kEntries);
    AviFixture::StoreLe32(file, 4, uint32_t(file.size() - 8));
    return file;
}

std::vector<uint8_t> WithRiffSize(std::vector<uint8_t> file, uint32_t size) {
    AviFixture::StoreLe32(file, 4, size);
    return file;
}

// The indexed video's chunks before its index, and its index.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> SplitAtIndex(const std::vector<uint8_t>& indexed) {
    const size_t at = size_t(AviFixture::FindTopLevelChunk(indexed, "idx1"));
    return {std::vector<uint8_t>(indexed.begin(), indexed.begin() + at),
            std::vector<uint8_t>(indexed.begin() + at, indexed.end())};
}

// A top-level chunk header of this id and size (its data the zeros that follow).
std::vector<uint8_t> ChunkHeader(const char* id, uint32_t size) {
    std::vector<uint8_t> header(id, id + 4);
    header.resize(8);
    AviFixture::StoreLe32(header, 4, size);
    return header;
}

std::vector<uint8_t> Joined(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The indexed video with so many zeros in a list of this type (or a JUNK chunk) before its frames.
Shape ZerosBeforeFrames(const wchar_t* pszName, const char* container, uint64_t zeros) {
    AviFixture::SparseFile file = AviFixture::ZerosBeforeMovieList(Video(100, true).Bytes(), container, zeros);
    return {pszName, file.head, file.head.size() + file.zeros, file.tail};
}

// 2 GB files with an index: after the zeros, where the platform does not look for it; before
// them, where it reads it; empty; or where it does not look for it.
std::vector<Shape> IndexAndZeros() {
    const auto parts = SplitAtIndex(Video(100, true).Bytes());
    const std::vector<uint8_t> indexed = Joined(parts.first, parts.second);
    const uint64_t size = 2 * kGigabyte;
    const uint64_t gap = size - parts.first.size() - parts.second.size();
    std::vector<uint8_t> riffCovering = WithRiffSize(parts.first, uint32_t(size - 8));
    std::vector<uint8_t> junk = Joined(riffCovering, ChunkHeader("JUNK", uint32_t(gap - 8)));
    const std::vector<uint8_t> emptyIndex = Joined(parts.first, ChunkHeader("idx1", 0));
    std::vector<uint8_t> junkThenIndex = Joined(Joined(parts.first, ChunkHeader("JUNK", 8)), std::vector<uint8_t>(8));
    junkThenIndex = Joined(junkThenIndex, parts.second);
    const size_t moviList = MoviOffset(indexed) - 8;
    std::vector<uint8_t> indexFirst(indexed.begin(), indexed.begin() + moviList);
    indexFirst = Joined(Joined(indexFirst, parts.second),
                        std::vector<uint8_t>(indexed.begin() + moviList, indexed.begin() + parts.first.size()));
    return {
        {L"d-frames-2GB-zeros-then-index", parts.first, size - parts.second.size(), parts.second},
        {L"e-same-with-riff-size-to-the-end", riffCovering, size - parts.second.size(), parts.second},
        {L"JUNK-over-2GB-zeros-then-index", junk, size - parts.second.size(), parts.second},
        {L"indexed-then-zeros-to-2GB", indexed, size},
        {L"empty-index-then-zeros-to-2GB", emptyIndex, size},
        {L"JUNK-then-index-then-zeros-to-2GB", junkThenIndex, size},
        {L"index-before-frames-then-zeros-to-2GB", indexFirst, size},
    };
}

std::vector<Shape> Shapes() {
    const std::vector<uint8_t> indexed = Video(100, true).Bytes(), indexless = Video(10, false).Bytes();
    AviFixture many = Video(1000000, true);
    many.width = 8;
    many.height = 2;
    many.keyInterval = 25;
    AviFixture manyIndexless = many;
    manyIndexless.frames = 100000;
    manyIndexless.index = false;
    const std::vector<uint8_t> movi = MovieListOverZeros(kGigabyte);
    std::vector<Shape> shapes = {
        {L"valid-indexed", indexed, indexed.size()},
        {L"valid-indexless", indexless, indexless.size()},
        {L"valid-1M-frames", many.Bytes(), 0},
        {L"a-frames-then-1GB-zeros", indexless, indexless.size() + kGigabyte},
        {L"b-same-with-large-riff-size", WithRiffSize(indexless, 0xFFFFFFF0u), indexless.size() + kGigabyte},
        {L"c-movi-list-over-1GB-zeros", movi, movi.size() + kGigabyte},
        {L"indexed-then-4KB-zeros", indexed, indexed.size() + 4096},
        {L"indexed-then-1GB-zeros", indexed, indexed.size() + kGigabyte},
        {L"indexless-then-4KB-zeros", indexless, indexless.size() + 4096},
        {L"indexless-then-16KB-zeros", indexless, indexless.size() + 16 * 1024},
        {L"indexless-then-64KB-zeros", indexless, indexless.size() + 64 * 1024},
        {L"indexless-then-1MB-zeros", indexless, indexless.size() + 1024 * 1024},
        {L"valid-indexless-100k-frames", manyIndexless.Bytes(), 0},
        {L"movi-list-of-1M-empty-entries", MovieListOfEmptyEntries(), 0},
    };
    for (Shape& shape : IndexAndZeros()) shapes.push_back(std::move(shape));
    shapes.push_back(ZerosBeforeFrames(L"header-list-over-16MB-zeros", "hdrl", 16 * 1024 * 1024 - 4096));
    shapes.push_back(ZerosBeforeFrames(L"header-list-over-256MB-zeros", "hdrl", 256 * 1024 * 1024));
    shapes.push_back(ZerosBeforeFrames(L"header-list-over-2GB-zeros", "hdrl", 2 * kGigabyte));
    shapes.push_back(ZerosBeforeFrames(L"tags-list-over-2GB-zeros", "INFO", 2 * kGigabyte));
    shapes.push_back(ZerosBeforeFrames(L"JUNK-chunk-over-2GB-zeros", "JUNK", 2 * kGigabyte));
    return shapes;
}

bool WriteSparse(const std::wstring& path, const Shape& shape) {
    ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD nWritten = 0;
    if (!file.IsValid() || !::WriteFile(file.Get(), shape.head.data(), DWORD(shape.head.size()), &nWritten, nullptr))
        return false;
    LARGE_INTEGER size;
    size.QuadPart = LONGLONG(shape.llSize > shape.head.size() ? shape.llSize : shape.head.size());
    if (!::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.Get())) return false;
    return shape.tail.empty() ||
           (::WriteFile(file.Get(), shape.tail.data(), DWORD(shape.tail.size()), &nWritten, nullptr) &&
            nWritten == shape.tail.size());
}

double MillisecondsSince(const LARGE_INTEGER& from) {
    LARGE_INTEGER to, frequency;
    ::QueryPerformanceCounter(&to);
    ::QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// Ends the process once the limit has passed without done being set.
void Watchdog(const std::atomic<bool>& bDone, int nLimitS, const wchar_t* pszWhat) {
    std::thread([&bDone, nLimitS, pszWhat] {
        for (int i = 0; i < nLimitS * 10 && !bDone; ++i) ::Sleep(100);
        if (bDone) return;
        std::wprintf(L"%ls\t> %d s\n", pszWhat, nLimitS);
        std::fflush(stdout);
        ::TerminateProcess(::GetCurrentProcess(), 3);
    }).detach();
}

int TimeCheck(const std::wstring& path) {
    double best = 0;
    bool bPlayable = false;
    for (int i = 0; i < 3; ++i) {
        FileByteSource file(path.c_str());
        LARGE_INTEGER from;
        ::QueryPerformanceCounter(&from);
        bPlayable = AviLayoutCheck(file).LooksPlayable();
        const double ms = MillisecondsSince(from);
        if (i == 0 || ms < best) best = ms;
    }
    std::wprintf(L"check_ms\t%.2f\t%ls\n", best, bPlayable ? L"playable" : L"refused");
    return 0;
}

int TimeOpen(const std::wstring& path, int nLimitS) {
    static std::atomic<bool> bDone{false};
    Watchdog(bDone, nLimitS, L"open_ms");
    CQVFrameExtract extract;
    LARGE_INTEGER from;
    ::QueryPerformanceCounter(&from);
    const HRESULT hr = extract.OpenFile(path.c_str());
    bDone = true;
    std::wprintf(L"open_ms\t%.1f\t0x%08lx\n", MillisecondsSince(from), static_cast<unsigned long>(hr));
    extract.Reset();
    return 0;
}

int TimeRender(const std::wstring& path, int nLimitS) {
    static std::atomic<bool> bDone{false};
    Watchdog(bDone, nLimitS, L"render_ms");
    ComApartment com(COINIT_MULTITHREADED);
    ComPtr<IGraphBuilder> graph;
    HRESULT hr =
        ::CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder, graph.AsVoid());
    LARGE_INTEGER from;
    ::QueryPerformanceCounter(&from);
    if (SUCCEEDED(hr)) hr = graph->RenderFile(path.c_str(), nullptr);
    bDone = true;
    std::wprintf(L"render_ms\t%.1f\t0x%08lx\n", MillisecondsSince(from), static_cast<unsigned long>(hr));
    return 0;
}

class TimedSnapDlg : public CSnap30Dlg {
public:
    std::atomic<HWND> hDialog{nullptr};
    LARGE_INTEGER finished = {};

protected:
    BOOL OnInitDialog() override {
        const BOOL bResult = CSnap30Dlg::OnInitDialog();
        hDialog = m_hWnd;
        return bResult;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SNAP_FINISHED) ::QueryPerformanceCounter(&finished);
        return CSnap30Dlg::WindowProc(message, wParam, lParam);
    }
};

int TimeDialog(const std::wstring& path, const std::wstring& folder, int nCancelMs, int nLimitS) {
    ScopedLibrary crl(::LoadLibraryW(L"QVPreview.crl"));
    if (!crl.Get()) {
        std::fwprintf(stderr, L"no QVPreview.crl beside the program\n");
        return 1;
    }
    AfxSetResourceHandle(crl.Get());
    static std::atomic<bool> bClosed{false};
    TimedSnapDlg dlg;
    dlg.m_strSource = path.c_str();
    dlg.m_strTarget = (folder + L"\\cancel.jpg").c_str();
    LARGE_INTEGER start, cancel = {};
    std::atomic<bool> bCancelled{false};
    std::thread driver([&] {
        while (!dlg.hDialog) ::Sleep(1);
        for (int i = 0; i < nCancelMs && !bClosed; ++i) ::Sleep(1);
        if (bClosed) return;
        ::QueryPerformanceCounter(&cancel);
        bCancelled = true;
        Watchdog(bClosed, nLimitS, L"cancel_to_close_ms");
        ::PostMessageW(dlg.hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(::GetDlgItem(dlg.hDialog, IDOK)));
    });
    ::QueryPerformanceCounter(&start);
    dlg.DoModal();
    bClosed = true;
    const LARGE_INTEGER& from = bCancelled ? cancel : start;
    const double ms = MillisecondsSince(from);
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    const double finishedMs = double(dlg.finished.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
    driver.join();
    const std::wstring first = folder + L"\\cancel.jpg";
    const bool bWrote = ::GetFileAttributesW(first.c_str()) != INVALID_FILE_ATTRIBUTES;
    std::wprintf(L"%ls\t%.1f\tworker_end_ms\t%.1f\t%ls\n",
                 bCancelled ? L"cancel_to_close_ms" : L"closed_before_cancel_ms", ms, finishedMs,
                 bWrote ? L"files written" : L"no file");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<Shape> shapes = Shapes();
    if (argc == 2 && std::wcscmp(argv[1], L"--shapes") == 0) {
        for (const Shape& shape : shapes) std::wprintf(L"%ls\n", shape.pszName);
        return 0;
    }
    if (argc < 4) {
        std::fwprintf(stderr,
                      L"usage: snapshot_cancel_bench FOLDER SHAPE check|open|render|dialog [CANCEL_MS [LIMIT_S]]\n");
        return 2;
    }
    const std::wstring folder = argv[1], mode = argv[3];
    const int nCancelMs = argc > 4 ? std::wcstol(argv[4], nullptr, 10) : 1000;
    const int nLimitS = argc > 5 ? std::wcstol(argv[5], nullptr, 10) : 60;
    for (const Shape& shape : shapes) {
        if (std::wcscmp(shape.pszName, argv[2]) != 0) continue;
        const std::wstring path = folder + L"\\" + shape.pszName + L".avi";
        if (!WriteSparse(path, shape)) {
            std::fwprintf(stderr, L"cannot write %ls\n", path.c_str());
            return 1;
        }
        if (mode == L"check") return TimeCheck(path);
        if (mode == L"open") return TimeOpen(path, nLimitS);
        if (mode == L"render") return TimeRender(path, nLimitS);
        if (mode == L"dialog") return TimeDialog(path, folder, nCancelMs, nLimitS);
    }
    std::fwprintf(stderr, L"unknown shape or measure\n");
    return 2;
}
