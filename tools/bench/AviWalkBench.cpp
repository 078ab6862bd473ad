// Times the AVI index reader on crafted files, made in the given folder as sparse files (no
// gigabytes written): a header followed by 1 GB and by 2 GB of zeros (empty chunks to the end,
// no index), and an index of one million key frames read with the trace lines going to
// OutputDebugStringW, as they do in the product. Prints the seconds of two reads of each file.
// Usage: avi_walk_bench.exe FOLDER
#include <windows.h>

#include <cstdio>
#include <string>

#include "AviFixture.h"
#include "ScopedHandle.h"
#include "snapshot/CQVFrameExtract.h"

namespace {

bool WriteFile(const std::wstring& path, const std::vector<uint8_t>& bytes, LONGLONG llSize) {
    ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD nWritten = 0;
    if (!file.IsValid() || !::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &nWritten, nullptr))
        return false;
    LARGE_INTEGER size;
    size.QuadPart = llSize > LONGLONG(bytes.size()) ? llSize : LONGLONG(bytes.size());
    return ::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) && ::SetEndOfFile(file.Get());
}

double SecondsToRead(const std::wstring& path, BOOL* pbRead) {
    LARGE_INTEGER from, to, frequency;
    ::QueryPerformanceFrequency(&frequency);
    CQVFrameExtract extract;
    ::QueryPerformanceCounter(&from);
    *pbRead = extract.ReadAviIndex(path.c_str());
    ::QueryPerformanceCounter(&to);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: avi_walk_bench FOLDER\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    AviFixture header;
    header.width = 8;
    header.height = 2;
    header.frames = 10;
    header.index = false;
    AviFixture keys = header;
    keys.frames = 1000000;
    keys.index = true;
    struct Row {
        const wchar_t* pszName;
        std::vector<uint8_t> bytes;
        LONGLONG llSize;
    } const rows[] = {
        {L"header, then 1 GB of zeros", header.Bytes(), 1024LL * 1024 * 1024},
        {L"header, then 2 GB of zeros", header.Bytes(), 2048LL * 1024 * 1024},
        {L"1,000,000 key frames", keys.Bytes(), 0},
    };
    for (const Row& row : rows) {
        const std::wstring path = folder + L"\\walk.avi";
        if (!WriteFile(path, row.bytes, row.llSize)) {
            std::fwprintf(stderr, L"cannot write %ls\n", path.c_str());
            return 1;
        }
        // The first read of a new sparse file also pays for the file system's first look at it.
        BOOL bRead = FALSE;
        const double first = SecondsToRead(path, &bRead);
        const double again = SecondsToRead(path, &bRead);
        std::wprintf(L"%-30ls first read %7.2f s, again %7.2f s  (index %ls)\n", row.pszName, first, again,
                     bRead ? L"read" : L"refused");
        std::fflush(stdout);
        ::DeleteFileW(path.c_str());
    }
    return 0;
}
