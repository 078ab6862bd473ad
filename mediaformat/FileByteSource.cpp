/*
 * Puts a Win32 file handle behind ByteSource, with the size taken once at opening as the limit for
 * Seek.
 */
#include "FileByteSource.h"

FileByteSource::FileByteSource(LPCWSTR pszPath)
    : m_file(::CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr)) {
    LARGE_INTEGER size;
    if (!m_file.IsValid() || !::GetFileSizeEx(m_file.Get(), &size)) {
        // Without a size the handle is dropped too, so IsOpen alone tells whether the file can be
        // read.
        m_file.Reset();
        return;
    }
    m_nSize = uint64_t(size.QuadPart);
}

bool FileByteSource::Seek(uint64_t position) {
    if (!IsOpen() || position > m_nSize) return false;
    LARGE_INTEGER to;
    to.QuadPart = LONGLONG(position);
    return ::SetFilePointerEx(m_file.Get(), to, nullptr, FILE_BEGIN) != FALSE;
}

size_t FileByteSource::Read(void* buffer, size_t count) {
    if (!IsOpen()) return 0;
    size_t total = 0;
    while (total < count) {
        // ReadFile counts in a DWORD, so larger requests go in pieces of at most 0x10000000 bytes.
        const DWORD want = count - total > 0x10000000 ? 0x10000000 : DWORD(count - total);
        DWORD got = 0;
        if (!::ReadFile(m_file.Get(), static_cast<BYTE*>(buffer) + total, want, &got, nullptr) || got == 0) break;
        total += got;
    }
    return total;
}
