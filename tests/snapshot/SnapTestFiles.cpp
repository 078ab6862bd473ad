#include "SnapTestFiles.h"

#include <gdiplus.h>

#include <cstdlib>

#include "AviFixture.h"
#include "ScopedHandle.h"

std::wstring SnapTestFiles::Write(const std::wstring& name, const std::vector<uint8_t>& bytes) const {
    const std::wstring path = Path(name);
    ScopedHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file.IsValid() || !::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        std::abort();
    }
    return path;
}

std::vector<std::wstring> SnapTestFiles::FileNames() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE hFind = ::FindFirstFileW(Path(L"*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (::FindNextFileW(hFind, &data));
    ::FindClose(hFind);
    return names;
}

bool SnapTestFiles::Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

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
    if (ok && GdipBitmapLockBits(pBitmap, &rect, ImageLockModeRead, PixelFormat24bppRGB, &data) == Ok) {
        width = int(w);
        height = int(h);
        stride = (width * 3 + 3) & ~3;
        bgr.assign(size_t(stride) * height, 0);
        for (int y = 0; y < height; ++y) {
            memcpy(&bgr[size_t(y) * stride], static_cast<BYTE*>(data.Scan0) + y * data.Stride, size_t(width) * 3);
        }
        GdipBitmapUnlockBits(pBitmap, &data);
    } else {
        ok = false;
    }
    GdipDisposeImage(pImage);
    return ok;
}

double DecodedImage::MeanDifference(const std::vector<uint8_t>& bottomUpDib) const {
    double total = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = &bgr[size_t(y) * stride];
        const uint8_t* b = &bottomUpDib[size_t(height - 1 - y) * stride];
        for (int i = 0; i < width * 3; ++i) total += std::abs(int(a[i]) - int(b[i]));
    }
    return total / (double(width) * height * 3);
}

int DecodedImage::FrameNumber() const { return AviFixture::DecodeFrameNumber(bgr.data(), stride, width, height); }
