// Files for the snapshot tests in a fresh temporary folder per test: fixture AVIs written into it,
// and JPEG files decoded back into pixels.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StagingFolder.h"

class SnapTestFiles {
public:
    const std::wstring& Folder() const { return m_folder.Path(); }
    std::wstring Path(const std::wstring& name) const { return m_folder.PathOf(name); }
    // Writes the bytes to the named file in the folder and returns its path.
    std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) const;
    // The same, the file then grown to size with zeros that are not written (a sparse file).
    std::wstring WriteSparse(const std::wstring& name, const std::vector<uint8_t>& head, uint64_t size) const;
    std::vector<std::wstring> FileNames() const;

    static bool Exists(const std::wstring& path);

private:
    StagingFolder m_folder;
};

// AVI files that the platform's graph building grinds through for minutes: real bytes, then
// zeros up to the file's size (a gigabyte of them), for WriteSparse.
struct ZeroRunAvi {
    const char* pszName;
    std::vector<uint8_t> head;
    uint64_t size;
};
std::vector<ZeroRunAvi> ZeroRunAvis();

// An AVI without index whose movie list holds nothing but a million named empty chunks: its
// layout passes, and the platform's parser walks it for over a minute inside the graph building.
std::vector<uint8_t> MillionEmptyChunksAvi();

// A picture decoded by GDI+, rows top-down, blue-green-red, stride width * 3 rounded to 4.
struct DecodedImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<uint8_t> bgr;

    bool Load(const std::wstring& path);
    // Mean absolute difference per channel against a bottom-up RGB24 DIB of the same size.
    double MeanDifference(const std::vector<uint8_t>& bottomUpDib) const;
    // The picture as a bottom-up RGB24 DIB.
    std::vector<uint8_t> BottomUp() const;
    int FrameNumber() const;
};

// ffmpeg's decode of every frame of a video made at build time, in the file of the video's name
// with ".bgr" appended: frames of frameBytes each, bottom-up blue-green-red rows like the
// grabber's frames.
class ReferenceFrames {
public:
    bool Load(const std::wstring& videoPath, size_t frameBytes);
    size_t Count() const { return m_frameBytes ? m_bytes.size() / m_frameBytes : 0; }
    const uint8_t* Frame(size_t n) const { return &m_bytes[n * m_frameBytes]; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_frameBytes = 0;
};

// Peak signal-to-noise ratio of b against a, in dB (99 for equal bytes).
double Psnr(const uint8_t* a, const uint8_t* b, size_t n);
