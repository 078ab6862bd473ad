/*
 * Loads a whole file into memory and takes the orientation from those bytes. Read resets first, so
 * that a failure leaves no bytes and orientation 1 rather than the previous photo's.
 */
#include "PhotoFile.h"

#include <new>

#include "ExifOrientation.h"
#include "ScopedHandle.h"

namespace {
// Beyond this a file is no photo worth a preview (and would not fit beside its decode).
const LONGLONG kMaxFileBytes = 256LL * 1024 * 1024;
}  // namespace

bool PhotoFile::Read(LPCWSTR pszPath) {
    Reset();
    ScopedHandle file(CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size;
    // The upper limit also keeps the size within the DWORD that ReadFile takes.
    if (!file.IsValid() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 || size.QuadPart > kMaxFileBytes)
        return false;
    try {
        m_bytes.resize(size_t(size.QuadPart));
    } catch (const std::bad_alloc&) {
        return false;
    }
    DWORD nRead = 0;
    // A file that shrank since its size was taken reads short, and the partly filled buffer is
    // dropped.
    if (!ReadFile(file.Get(), m_bytes.data(), DWORD(m_bytes.size()), &nRead, nullptr) || nRead != m_bytes.size()) {
        Reset();
        return false;
    }
    m_nOrientation = ExifOrientation::Read(m_bytes.data(), m_bytes.size());
    return true;
}

void PhotoFile::Reset() {
    // The swap gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(m_bytes);
    m_nOrientation = 1;
}

bool PhotoFile::Write(LPCWSTR pszPath, const std::vector<uint8_t>& bytes) {
    // Checked before CREATE_ALWAYS, which would empty an existing file.
    if (!pszPath || !*pszPath || bytes.empty()) return false;
    ScopedHandle file(CreateFileW(pszPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD nWritten = 0;
    return file.IsValid() && WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &nWritten, nullptr) &&
           nWritten == bytes.size();
}
