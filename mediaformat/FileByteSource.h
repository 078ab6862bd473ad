// The bytes of a file opened for reading (read sharing, existing files only).
#pragma once
#include <windows.h>

#include "ByteSource.h"
#include "ScopedHandle.h"

class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(LPCWSTR pszPath);

    bool IsOpen() const { return m_file.IsValid(); }
    uint64_t Size() const override { return m_nSize; }
    bool Seek(uint64_t position) override;
    size_t Read(void* buffer, size_t count) override;

private:
    ScopedHandle m_file;
    uint64_t m_nSize = 0;
};
