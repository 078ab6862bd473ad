/*
 * Builds AVI fixtures, puts them into the test's folder, decodes JPEG files back to pixels and
 * measures how far two pictures differ. MillionEmptyChunksAvi and ZeroRunAvis only make bytes in
 * memory; Write or WriteSparse turns them into files. A failed write aborts the process, while the
 * two Load methods return false and leave the verdict to the caller. DecodedImage keeps its rows
 * top-down and the reference frames are bottom-up, so BottomUp must turn a picture before Psnr
 * compares the two byte by byte.
 */
#include "SnapTestFiles.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "AviFixture.h"
#include "ScopedHandle.h"

std::wstring SnapTestFiles::Write(const std::wstring& name, const std::vector<uint8_t>& bytes) const {
    const std::wstring path = Path(name);
    // Share mode 0 refuses other opens while this handle lives, so WriteSparse can reopen the file
    // only after Write has returned.
    ScopedHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file.IsValid() || !::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        std::abort();
    }
    return path;
}

std::wstring SnapTestFiles::WriteSparse(const std::wstring& name, const std::vector<uint8_t>& head,
                                        uint64_t size) const {
    const std::wstring path = Write(name, head);
    // OPEN_EXISTING keeps the head that Write has just stored; CREATE_ALWAYS would empty the file
    // again.
    ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER end;
    end.QuadPart = LONGLONG(size);
    // The end of the file is set where the file pointer stands, so the move must come first. A
    // size below the head's length would cut the head off.
    if (!file.IsValid() || !::SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.Get())) {
        std::abort();
    }
    return path;
}

namespace {

std::vector<uint8_t> TenFramesWithoutIndex() {
    AviFixture video;
    video.frames = 10;
    video.index = false;
    return video.Bytes();
}

// The file up to its movie list's type: the list's size field is 8 bytes before its end.
std::vector<uint8_t> UpToTheMovieList(const std::vector<uint8_t>& file) {
    const std::string movi = "movi";
    // Copies what precedes the first "movi" and drops the frames after it. The search leaves the
    // marker itself out, so it is appended again below.
    std::vector<uint8_t> head(file.begin(), std::search(file.begin(), file.end(), movi.begin(), movi.end()));
    head.insert(head.end(), movi.begin(), movi.end());
    return head;
}

}  // namespace

std::vector<uint8_t> MillionEmptyChunksAvi() {
    constexpr uint32_t kChunks = 1000000;
    std::vector<uint8_t> file = UpToTheMovieList(TenFramesWithoutIndex());
    // Taken before the loop appends anything, because the offset is counted from the present end
    // of the file.
    const size_t listSizeAt = file.size() - 8;
    for (uint32_t i = 0; i < kChunks; ++i) file.insert(file.end(), {'J', 'U', 'N', 'K', 0, 0, 0, 0});
    // The list's size counts its 4-byte type and the 8-byte headers of the chunks, which have no
    // data: 4 + 8 * 1000000 = 8000004.
    AviFixture::StoreLe32(file, listSizeAt, 4 + 8 * kChunks);
    // The RIFF size at offset 4 leaves out the 8 bytes of the RIFF tag and the size field itself.
    AviFixture::StoreLe32(file, 4, uint32_t(file.size() - 8));
    return file;
}

std::vector<ZeroRunAvi> ZeroRunAvis() {
    constexpr uint64_t kGigabyte = 1024ULL * 1024 * 1024;
    const std::vector<uint8_t> frames = TenFramesWithoutIndex();
    std::vector<uint8_t> hugeRiff = frames;
    // Only the size field changes: it now claims 4294967280 bytes, far more than the gigabyte of
    // zeros that follows the frames.
    AviFixture::StoreLe32(hugeRiff, 4, 0xFFFFFFF0u);
    // The movie list's size (and the RIFF size) covering the zeros.
    std::vector<uint8_t> movieList = UpToTheMovieList(frames);
    // The type's 4 bytes plus the zeros make 1073741828, which still fits the 32-bit field. The
    // sum is made in 64 bits and narrowed afterwards.
    AviFixture::StoreLe32(movieList, movieList.size() - 8, uint32_t(4 + kGigabyte));
    AviFixture::StoreLe32(movieList, 4, uint32_t(movieList.size() - 8 + kGigabyte));
    return {
        {"header and frames, then zeros", frames, frames.size() + kGigabyte},
        {"the same with a RIFF size near 4 GB", hugeRiff, hugeRiff.size() + kGigabyte},
        {"a movie list over zeros", movieList, movieList.size() + kGigabyte},
    };
}

std::vector<std::wstring> SnapTestFiles::FileNames() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE hFind = ::FindFirstFileW(Path(L"*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) return names;
    do {
        // Skipping directories also drops the "." and ".." entries.
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (::FindNextFileW(hFind, &data));
    ::FindClose(hFind);
    return names;
}

bool SnapTestFiles::Exists(const std::wstring& path) {
    // True for a folder as well as for a file.
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Accepts JPEG files only, going by the format GDI+ detected and not by the file's extension. GDI+
// must have been started before. The fields are set only on success, so after a false return they
// hold what they held before.
bool DecodedImage::Load(const std::wstring& path) {
    using namespace Gdiplus;
    using namespace Gdiplus::DllExports;
    GpImage* pImage = nullptr;
    if (GdipLoadImageFromFile(path.c_str(), &pImage) != Ok) return false;
    UINT w = 0, h = 0;
    GdipGetImageWidth(pImage, &w);
    GdipGetImageHeight(pImage, &h);
    GUID format;
    GdipGetImageRawFormat(pImage, &format);
    bool ok = IsEqualGUID(format, ImageFormatJPEG) != 0;
    BitmapData data = {};
    GpRect rect(0, 0, INT(w), INT(h));
    GpBitmap* pBitmap = static_cast<GpBitmap*>(pImage);
    // The format test comes first, so other images are never locked. GDI+ converts the pixels to
    // 24 bits here, whatever the JPEG stores.
    if (ok && GdipBitmapLockBits(pBitmap, &rect, ImageLockModeRead, PixelFormat24bppRGB, &data) == Ok) {
        width = int(w);
        height = int(h);
        // Rounds up to a multiple of 4: a width of 5 gives 15 bytes of pixels and a stride of 16.
        stride = (width * 3 + 3) & ~3;
        bgr.assign(size_t(stride) * height, 0);
        for (int y = 0; y < height; ++y) {
            // Copies row by row because GDI+ chooses its own stride; the padding in bgr stays
            // zero.
            memcpy(&bgr[size_t(y) * stride], static_cast<BYTE*>(data.Scan0) + y * data.Stride, size_t(width) * 3);
        }
        GdipBitmapUnlockBits(pBitmap, &data);
    } else {
        ok = false;
    }
    // GDI+ keeps the file open until the image is disposed of, so this runs on the failure path
    // too.
    GdipDisposeImage(pImage);
    return ok;
}

double DecodedImage::MeanDifference(const std::vector<uint8_t>& bottomUpDib) const {
    double total = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = &bgr[size_t(y) * stride];
        // Row y from the top is row height - 1 - y in the DIB, which must hold at least stride *
        // height bytes.
        const uint8_t* b = &bottomUpDib[size_t(height - 1 - y) * stride];
        // Stops at width * 3, so padding bytes count neither here nor in the divisor below.
        for (int i = 0; i < width * 3; ++i) total += std::abs(int(a[i]) - int(b[i]));
    }
    return total / (double(width) * height * 3);
}

std::vector<uint8_t> DecodedImage::BottomUp() const {
    std::vector<uint8_t> dib(bgr.size());
    for (int y = 0; y < height; ++y) {
        memcpy(&dib[size_t(height - 1 - y) * stride], &bgr[size_t(y) * stride], size_t(stride));
    }
    return dib;
}

int DecodedImage::FrameNumber() const { return AviFixture::DecodeFrameNumber(bgr.data(), stride, width, height); }

bool ReferenceFrames::Load(const std::wstring& videoPath, size_t frameBytes) {
    // Cleared first, so that Count() is 0 when the file is missing or larger than 256 MB.
    m_bytes.clear();
    m_frameBytes = frameBytes;
    ScopedHandle file(::CreateFileW((videoPath + L".bgr").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    if (!file.IsValid() || !::GetFileSizeEx(file.Get(), &size) || size.QuadPart > 256LL * 1024 * 1024) return false;
    m_bytes.resize(size_t(size.QuadPart));
    DWORD read = 0;
    return ::ReadFile(file.Get(), m_bytes.data(), DWORD(m_bytes.size()), &read, nullptr) && read == m_bytes.size();
}

double Psnr(const uint8_t* a, const uint8_t* b, size_t n) {
    double squares = 0;
    for (size_t i = 0; i < n; ++i) squares += double(int(a[i]) - int(b[i])) * double(int(a[i]) - int(b[i]));
    // The formula is 10 * log10(255² / mean squared error). Equal bytes would divide by zero and
    // get 99 instead; a difference of 1 in every byte gives about 48.1 dB.
    return squares == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 * double(n) / squares);
}
