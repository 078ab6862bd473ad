// A photo file's bytes, read at once so that no file stays open while the photo is shown (the
// host may rename, delete or overwrite it), and its EXIF orientation.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

class PhotoFile {
public:
    // false for a missing, unreadable or absurdly large file; the old bytes are dropped anyway.
    bool Read(LPCWSTR pszPath);
    void Reset();
    // Writes bytes as the whole file, replacing one that is there.
    static bool Write(LPCWSTR pszPath, const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    // 1 to 8, as the EXIF tag defines them.
    int Orientation() const { return m_nOrientation; }

private:
    std::vector<uint8_t> m_bytes;
    int m_nOrientation = 1;
};
